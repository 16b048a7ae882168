// Parsing a format text into its elements, kept per text so that each format is parsed once.
#include "shared/format.h"

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "shared/record_internal.h"

namespace bravelt::detail {

namespace {

// Repeat counts and widths beyond this are taken as a malformed format.
constexpr int MaxFormatNumber = 32767;

class FormatParser {
 public:
  explicit FormatParser(std::string_view text) : s_(text) {}

  Format parse() {
    skip_blanks();
    expect('(');
    skip_blanks();
    if (peek() == ')') {
      ++pos_;
    } else {
      bool need_separator = false;
      while (true) {
        skip_blanks();
        char c = peek();
        if (c == ')') {
          if (after_comma_)
            Fail(ErrFormatSyntax);
          ++pos_;
          break;
        }
        if (c == ',') {
          if (!need_separator)
            Fail(ErrFormatSyntax);  // ",," or "(,"
          ++pos_;
          need_separator = false;
          after_comma_ = true;
          continue;
        }
        // A comma may be left out around "/" and "\" and next to a literal.
        bool loose = c == '/' || c == '\\' || c == '\'' || last_loose_;
        if (need_separator && !loose)
          Fail(ErrFormatSyntax);
        element();
        need_separator = true;
        after_comma_ = false;
      }
    }
    skip_blanks();
    if (pos_ != s_.size())
      Fail(ErrFormatSyntax);
    for (const auto& e : format_.elements)
      if (IsData(e.kind))
        format_.has_data = true;
    return format_;
  }

 private:
  char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
  void skip_blanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  void expect(char c) {
    if (peek() != c)
      Fail(ErrFormatSyntax);
    ++pos_;
  }
  bool has_number() const { return std::isdigit(static_cast<unsigned char>(peek())) != 0; }
  int number() {
    if (!has_number())
      Fail(ErrFormatSyntax);
    long v = 0;
    while (has_number()) {
      v = v * 10 + (s_[pos_++] - '0');
      if (v > MaxFormatNumber)
        Fail(ErrFormatSyntax);
    }
    return static_cast<int>(v);
  }
  void add(const FormatElement& e, int repeat) {
    for (int i = 0; i < repeat; ++i) format_.elements.push_back(e);
  }

  void element() {
    last_loose_ = false;
    int repeat = 1;
    bool has_repeat = has_number();
    if (has_repeat) {
      repeat = number();
      if (repeat == 0)
        Fail(ErrFormatSyntax);
    }
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(peek())));
    if (c == '\0')
      Fail(ErrFormatSyntax);
    ++pos_;
    FormatElement e;
    switch (c) {
      case '\'':
        if (has_repeat)
          Fail(ErrFormatSyntax);
        e.kind = ElementKind::Literal;
        e.text = literal();
        last_loose_ = true;
        add(e, 1);
        return;
      case '/':
        last_loose_ = true;
        add(e, repeat);
        return;
      case '\\':
        if (has_repeat)
          Fail(ErrFormatSyntax);
        e.kind = ElementKind::Backslash;
        last_loose_ = true;
        add(e, 1);
        return;
      case 'X':
        e.kind = ElementKind::X;
        e.w = repeat;
        add(e, 1);
        return;
      case 'I':
        e.kind = ElementKind::I;
        e.w = width();
        add(e, repeat);
        return;
      case 'F':
      case 'E':
      case 'G':
        e.kind = c == 'F' ? ElementKind::F : c == 'E' ? ElementKind::E : ElementKind::G;
        e.w = width();
        expect('.');
        e.d = number();
        add(e, repeat);
        return;
      case 'A':
        e.kind = ElementKind::A;
        if (has_number()) {
          e.w = width();
          e.has_width = true;
        }
        add(e, repeat);
        return;
      default:
        Fail(ErrFormatSyntax);
    }
  }

  int width() {
    int w = number();
    if (w == 0)
      Fail(ErrFormatSyntax);
    return w;
  }

  // The characters of a literal up to its closing apostrophe; '' stands for one apostrophe.
  std::string literal() {
    std::string text;
    while (true) {
      if (pos_ >= s_.size())
        Fail(ErrFormatSyntax);
      char c = s_[pos_++];
      if (c == '\'') {
        if (peek() == '\'') {
          text += '\'';
          ++pos_;
          continue;
        }
        return text;
      }
      text += c;
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  bool after_comma_ = false;
  bool last_loose_ = false;
  Format format_;
};

}  // namespace

namespace {

// Looks a format up by its text without making a string of it first.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

const Format& GetFormat(std::string_view text) {
  static std::unordered_map<std::string, std::unique_ptr<const Format>, TextHash, std::equal_to<>>
      cache;
  auto found = cache.find(text);
  if (found != cache.end())
    return *found->second;
  auto parsed = std::make_unique<const Format>(FormatParser(text).parse());
  const Format& result = *parsed;
  cache.emplace(std::string(text), std::move(parsed));
  return result;
}

}  // namespace bravelt::detail
