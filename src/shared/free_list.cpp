// Free-list input: values separated by commas, blanks or both, over as many records as needed;
// nulls keep the item, r*c repeats, "/" ends the list, text in apostrophes.
#include <optional>
#include <string>

#include "shared/record_internal.h"

namespace bravelt::detail {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool EndsValue(char c) {
  return IsBlank(c) || c == ',' || c == '/';
}

class FreeScanner {
 public:
  explicit FreeScanner(RecordSource& source) : source_(source) { NextRecord(); }

  // Passes blanks; the end of a record counts as a blank and the list goes on in the next one.
  char SkipBlanks() {
    while (true) {
      while (pos_ < record_.size() && IsBlank(record_[pos_])) ++pos_;
      if (pos_ < record_.size())
        return record_[pos_];
      NextRecord();
    }
  }
  void Consume() { ++pos_; }

  // A value's characters up to a blank, comma, slash, apostrophe or the end of the record; valid
  // until the next record is read.
  std::string_view Token() {
    std::size_t start = pos_;
    while (pos_ < record_.size() && !EndsValue(record_[pos_])) {
      if (record_[pos_] == '\'')
        break;
      ++pos_;
    }
    return std::string_view(record_).substr(start, pos_ - start);
  }
  bool AtQuote() const { return pos_ < record_.size() && record_[pos_] == '\''; }
  // After a value: the end of the record or a separator must follow.
  bool AtValueEnd() const { return pos_ >= record_.size() || EndsValue(record_[pos_]); }

  // A text in apostrophes ('' inside stands for one); it may go on over a record end.
  void Quoted(std::string& text) {
    text.clear();
    ++pos_;
    while (true) {
      if (pos_ >= record_.size()) {
        NextRecord();
        continue;
      }
      char c = record_[pos_++];
      if (c == '\'') {
        if (pos_ < record_.size() && record_[pos_] == '\'') {
          text += '\'';
          ++pos_;
          continue;
        }
        return;
      }
      text += c;
    }
  }

 private:
  void NextRecord() {
    if (!source_.NextRecord(record_))
      Fail(ErrEndOfFile);
    pos_ = 0;
  }
  RecordSource& source_;
  std::string record_;
  std::size_t pos_ = 0;
};

// One value for the item: a number text (a view into the record) or a quoted text.
struct FreeValue {
  bool quoted = false;
  std::string_view text;
  std::string quotedText;  // the characters of a quoted value, that text views

  void ReadQuoted(FreeScanner& scan) {
    quoted = true;
    scan.Quoted(quotedText);
    text = quotedText;
  }
};

void Assign(const Item& item, std::size_t i, const FreeValue& v) {
  if (item.kind == ItemKind::Text) {
    if (!v.quoted)
      Fail(ErrFreeListText);
    StoreText(item, i, v.text);
    return;
  }
  if (v.quoted)
    Fail(ErrFreeListText);
  if (IsInteger(item.kind)) {
    StoreInteger(item, i, ParseIntegerText(v.text));
  } else {
    StoreReal(item, i, ParseRealText(v.text, 0, item.kind == ItemKind::Real32));
  }
}

// "r*" at the start of a token: the repeat count r, or nothing when the token is no repeat.
std::optional<long> RepeatCount(std::string_view token, std::size_t& star) {
  star = token.find('*');
  if (star == std::string_view::npos)
    return std::nullopt;
  long r = 0;
  for (std::size_t k = 0; k < star; ++k) {
    char c = token[k];
    if (c < '0' || c > '9')
      Fail(ErrFreeListRepeat);
    if (r < 1000000000L)
      r = r * 10 + (c - '0');
  }
  if (star == 0 || r == 0)
    Fail(ErrFreeListRepeat);
  return r;
}

}  // namespace

void FreeListRead(RecordSource& source, std::span<const Item> items) {
  FreeScanner scan(source);  // reads the first record: an empty list skips one record
  ElementCursor cursor(items);
  bool afterValue = false;  // a value (or null) was just ended; one comma may follow
  while (!cursor.Done()) {
    char c = scan.SkipBlanks();
    if (c == ',') {
      scan.Consume();
      if (!afterValue)
        cursor.Advance();  // two commas, or a leading comma: a null value
      afterValue = false;
      continue;
    }
    if (c == '/')
      return;
    FreeValue value;
    long repeat = 1;
    bool nullValues = false;
    if (scan.AtQuote()) {
      value.ReadQuoted(scan);
    } else {
      std::string_view token = scan.Token();
      std::size_t star;
      if (auto r = RepeatCount(token, star)) {
        repeat = *r;
        value.text = token.substr(star + 1);
        if (value.text.empty()) {
          if (scan.AtQuote()) {
            value.ReadQuoted(scan);
          } else {
            nullValues = true;  // r* alone: r nulls
          }
        }
      } else {
        value.text = token;
      }
    }
    if (!scan.AtValueEnd())
      Fail(ErrInvalidCharacter);
    for (long k = 0; k < repeat && !cursor.Done(); ++k) {
      if (!nullValues)
        Assign(cursor.CurrentItem(), cursor.Index(), value);
      cursor.Advance();
    }
    afterValue = true;
  }
}

}  // namespace bravelt::detail
