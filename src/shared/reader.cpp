// Text to values under a format: each statement begins a new record; numeric fields end early
// at a comma or at the end of the record.
#include <string>

#include "shared/record_internal.h"

namespace bravelt::detail {

namespace {

class RecordCursor {
 public:
  RecordCursor(RecordSource& source, std::string& record) : source_(source), record_(record) {}

  void Next() {
    if (!source_.NextRecord(record_))
      Fail(ErrEndOfFile);
    pos_ = 0;
  }

  // The next w characters, stopping early at the end of the record or at a comma, which is
  // consumed; the line end is not.
  std::string_view NumericField(int w) {
    std::string_view rest = Remaining();
    std::size_t n = std::min(rest.size(), static_cast<std::size_t>(w));
    std::size_t comma = rest.substr(0, n).find(',');
    if (comma != std::string_view::npos) {
      pos_ += comma + 1;
      return rest.substr(0, comma);
    }
    pos_ += n;
    return rest.substr(0, n);
  }

  // The next w characters; fewer where the record ends early (the rest counts as blanks).
  std::string_view TextField(std::size_t w) {
    std::string_view field = Remaining().substr(0, w);
    pos_ += field.size();
    return field;
  }

  // The value of the next character when it is a digit, which is then taken; -1 otherwise.
  int TakeDigit() {
    if (pos_ >= record_.size() || record_[pos_] < '0' || record_[pos_] > '9')
      return -1;
    return record_[pos_++] - '0';
  }

  void Skip(int n) { pos_ += static_cast<std::size_t>(n); }

 private:
  std::string_view Remaining() const {
    std::string_view r(record_);
    return pos_ < r.size() ? r.substr(pos_) : std::string_view();
  }
  RecordSource& source_;
  std::string& record_;
  std::size_t pos_ = 0;
};

// One field into one element. Inline in each loop that reads fields: the call would cost as
// much as a short field.
[[gnu::always_inline]] inline void ReadField(RecordCursor& rec, const FormatElement& e,
                                             const Item& item, std::size_t i) {
  switch (e.kind) {
    case ElementKind::I:
      if (!IsInteger(item.kind))
        Fail(ErrDescriptorMismatch);
      StoreInteger(item, i, ParseIntegerText(rec.NumericField(e.w)));
      return;
    case ElementKind::F:
    case ElementKind::E:
    case ElementKind::G:
      if (!IsReal(item.kind))
        Fail(ErrDescriptorMismatch);
      StoreReal(item, i, ParseRealText(rec.NumericField(e.w), e.d, item.kind == ItemKind::Real32));
      return;
    case ElementKind::A: {
      if (item.kind != ItemKind::Text)
        Fail(ErrDescriptorMismatch);
      std::size_t length = TextLength(item, i);
      std::size_t w = e.hasWidth ? static_cast<std::size_t>(e.w) : length;
      std::string_view field = rec.TextField(w);
      // w up to L fills the first w characters; a wider field keeps its last L characters
      // (StoreText blanks what the field does not cover).
      if (w > length)
        field = field.size() > w - length ? field.substr(w - length) : std::string_view();
      StoreText(item, i, field);
      return;
    }
    default:
      Fail(ErrDescriptorMismatch);
  }
}

// A row of one-digit codes under I1: a digit is its value; any other character is read as
// every field is.
[[gnu::noinline]] void ReadDigitRow(RecordCursor& rec, const FormatElement& e, const Item& item,
                                    std::size_t i, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    const int digit = rec.TakeDigit();
    if (digit >= 0)
      StoreInteger(item, i + k, digit);
    else
      ReadField(rec, e, item, i + k);
  }
}

// The input side of the walk: fields come from the current record.
class FieldReader {
 public:
  explicit FieldReader(RecordCursor& rec) : rec_(rec) {}
  std::size_t Fields(const FormatElement& e, const Item& item, std::size_t i, std::size_t most) {
    if (e.kind == ElementKind::I && e.w == 1 && IsInteger(item.kind))
      ReadDigitRow(rec_, e, item, i, most);
    else
      for (std::size_t k = 0; k < most; ++k) ReadField(rec_, e, item, i + k);
    return most;
  }
  void Control(const FormatElement& e) {
    if (e.kind == ElementKind::X)
      rec_.Skip(e.w);
    else if (e.kind == ElementKind::Slash)
      rec_.Next();
    else if (e.kind == ElementKind::Literal)
      Fail(ErrDescriptorMismatch);
  }
  void Reversion() { rec_.Next(); }

 private:
  RecordCursor& rec_;
};

}  // namespace

void FormattedRead(RecordSource& source, const Format& format, std::span<const Item> items) {
  // The record's room is kept from one statement to the next: reads take no allocation.
  static std::string record;
  RecordCursor rec(source, record);
  rec.Next();
  FieldReader reader(rec);
  WalkFormat(format, items, reader);
}

}  // namespace bravelt::detail
