// Parsing a format text into its elements, kept per text so that each format is parsed once.
#include "shared/format.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "shared/record_internal.h"

namespace bravelt::detail {

namespace {

// Repeat counts and widths beyond this are taken as a malformed format.
constexpr int kMaxFormatNumber = 32767;

class FormatParser {
 public:
  explicit FormatParser(std::string_view text) : s_(text) {}

  Format Parse() {
    SkipBlanks();
    Expect('(');
    SkipBlanks();
    if (Peek() == ')') {
      ++pos_;
    } else {
      bool needSeparator = false;
      while (true) {
        SkipBlanks();
        char c = Peek();
        if (c == ')') {
          if (afterComma_)
            Fail(ErrFormatSyntax);
          ++pos_;
          break;
        }
        if (c == ',') {
          if (!needSeparator)
            Fail(ErrFormatSyntax);  // ",," or "(,"
          ++pos_;
          needSeparator = false;
          afterComma_ = true;
          continue;
        }
        // A comma may be left out around "/" and "\" and next to a literal.
        bool loose = c == '/' || c == '\\' || c == '\'' || lastLoose_;
        if (needSeparator && !loose)
          Fail(ErrFormatSyntax);
        Element();
        needSeparator = true;
        afterComma_ = false;
      }
    }
    SkipBlanks();
    if (pos_ != s_.size())
      Fail(ErrFormatSyntax);
    for (const auto& e : format_.elements)
      if (IsData(e.kind))
        format_.hasData = true;
    std::vector<FormatElement>& elements = format_.elements;
    for (std::size_t i = elements.size(); i-- > 1;) {
      const FormatElement& next = elements[i];
      FormatElement& e = elements[i - 1];
      if (IsData(e.kind) && next.kind == e.kind && next.w == e.w && next.d == e.d &&
          next.hasWidth == e.hasWidth)
        e.run = next.run + 1;
    }
    return format_;
  }

 private:
  char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
  void SkipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  void Expect(char c) {
    if (Peek() != c)
      Fail(ErrFormatSyntax);
    ++pos_;
  }
  bool HasNumber() const { return std::isdigit(static_cast<unsigned char>(Peek())) != 0; }
  int Number() {
    if (!HasNumber())
      Fail(ErrFormatSyntax);
    long v = 0;
    while (HasNumber()) {
      v = v * 10 + (s_[pos_++] - '0');
      if (v > kMaxFormatNumber)
        Fail(ErrFormatSyntax);
    }
    return static_cast<int>(v);
  }
  void Add(const FormatElement& e, int repeat) {
    for (int i = 0; i < repeat; ++i) format_.elements.push_back(e);
  }

  void Element() {
    lastLoose_ = false;
    int repeat = 1;
    bool hasRepeat = HasNumber();
    if (hasRepeat) {
      repeat = Number();
      if (repeat == 0)
        Fail(ErrFormatSyntax);
    }
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(Peek())));
    if (c == '\0')
      Fail(ErrFormatSyntax);
    ++pos_;
    FormatElement e;
    switch (c) {
      case '\'':
        if (hasRepeat)
          Fail(ErrFormatSyntax);
        e.kind = ElementKind::Literal;
        e.text = Literal();
        lastLoose_ = true;
        Add(e, 1);
        return;
      case '/':
        lastLoose_ = true;
        Add(e, repeat);
        return;
      case '\\':
        if (hasRepeat)
          Fail(ErrFormatSyntax);
        e.kind = ElementKind::Backslash;
        lastLoose_ = true;
        Add(e, 1);
        return;
      case 'X':
        e.kind = ElementKind::X;
        e.w = repeat;
        Add(e, 1);
        return;
      case 'I':
        e.kind = ElementKind::I;
        e.w = Width();
        Add(e, repeat);
        return;
      case 'F':
      case 'E':
      case 'G':
        e.kind = c == 'F' ? ElementKind::F : c == 'E' ? ElementKind::E : ElementKind::G;
        e.w = Width();
        Expect('.');
        e.d = Number();
        Add(e, repeat);
        return;
      case 'A':
        e.kind = ElementKind::A;
        if (HasNumber()) {
          e.w = Width();
          e.hasWidth = true;
        }
        Add(e, repeat);
        return;
      default:
        Fail(ErrFormatSyntax);
    }
  }

  int Width() {
    int w = Number();
    if (w == 0)
      Fail(ErrFormatSyntax);
    return w;
  }

  // The characters of a literal up to its closing apostrophe; '' stands for one apostrophe.
  std::string Literal() {
    std::string text;
    while (true) {
      if (pos_ >= s_.size())
        Fail(ErrFormatSyntax);
      char c = s_[pos_++];
      if (c == '\'') {
        if (Peek() == '\'') {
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
  bool afterComma_ = false;
  bool lastLoose_ = false;
  Format format_;
};

}  // namespace

namespace {

// Looks a format up by its text without making a string of it first.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A format recently looked up, by where its text lay: most format texts are literals, so the
// same statement passes the same address each time. The text is still compared, since a text
// made at run time may hold another format at the same address later.
struct RecentFormat {
  const char* address = nullptr;
  const std::string* text = nullptr;  // the key in the cache, which stays where it is
  const Format* format = nullptr;
};
constexpr std::size_t kRecentFormats = 64;  // a power of two

std::size_t RecentSlot(std::string_view text) {
  const auto address = reinterpret_cast<std::uintptr_t>(text.data());
  return (address >> 3 ^ address >> 9 ^ text.size()) & (kRecentFormats - 1);
}

// A format in the cache of every format seen, and its text there.
struct CachedEntry {
  const std::string* text;  // the key, which stays where it is
  const Format* format;
};

// The format for a text from the cache, parsed when it is new. Kept out of GetFormat, so that a
// format found among the recent ones costs only the comparison.
[[gnu::noinline]] CachedEntry CachedFormat(std::string_view text) {
  static std::unordered_map<std::string, std::unique_ptr<const Format>, TextHash, std::equal_to<>>
      cache;
  auto found = cache.find(text);
  if (found == cache.end()) {
    auto parsed = std::make_unique<const Format>(FormatParser(text).Parse());
    found = cache.emplace(std::string(text), std::move(parsed)).first;
  }
  return {&found->first, found->second.get()};
}

}  // namespace

const Format& GetFormat(std::string_view text) {
  static std::array<RecentFormat, kRecentFormats> recent;
  RecentFormat& slot = recent[RecentSlot(text)];
  if (slot.text != nullptr && slot.address == text.data() && *slot.text == text)
    return *slot.format;
  const CachedEntry entry = CachedFormat(text);
  slot = {text.data(), entry.text, entry.format};
  return *entry.format;
}

}  // namespace bravelt::detail
