// Values to text under a format: the walk of the format over the items, field by field.
#include <cstdint>
#include <string>

#include "shared/record_internal.h"

namespace bravelt::detail {

namespace {

// Significant digits shown of a single-precision and of a double-precision value.
constexpr int kSingleDigitsCap = 7;
constexpr int kDoubleDigitsCap = 16;

void AppendField(std::string& record, const FormatElement& e, const Item& item, std::size_t i) {
  switch (e.kind) {
    case ElementKind::I:
      if (!IsInteger(item.kind))
        Fail(ErrDescriptorMismatch);
      AppendIntegerText(record, GetInteger(item, i), e.w);
      return;
    case ElementKind::F:
    case ElementKind::E: {
      if (!IsReal(item.kind))
        Fail(ErrDescriptorMismatch);
      int cap = item.kind == ItemKind::Real32 ? kSingleDigitsCap : kDoubleDigitsCap;
      double v = GetReal(item, i);
      if (e.kind == ElementKind::F)
        AppendFixedText(record, v, e.w, e.d, cap);
      else
        AppendExponentText(record, v, e.w, e.d, cap);
      return;
    }
    case ElementKind::A: {
      if (item.kind != ItemKind::Text)
        Fail(ErrDescriptorMismatch);
      std::string_view text = GetText(item, i);
      // Aw: a wider field is the text behind blanks, a narrower one its first w characters.
      if (e.hasWidth) {
        std::size_t w = static_cast<std::size_t>(e.w);
        if (w >= text.size())
          record.append(w - text.size(), ' ');
        else
          text = text.substr(0, w);
      }
      record += text;
      return;
    }
    default:  // G is for input only
      Fail(ErrDescriptorMismatch);
  }
}

// Integer elements one after another under the same Iw.
template <class Integer>
void AppendIntegers(std::string& record, const Integer* values, std::size_t count, int w) {
  record.reserve(record.size() + count * static_cast<std::size_t>(w));
  for (std::size_t k = 0; k < count; ++k) {
    const Integer v = values[k];
    if (w == 1 && v >= 0 && v <= 9)  // a row of one-digit codes, as a grid's cells are written
      record += static_cast<char>('0' + v);
    else
      AppendIntegerText(record, v, w);
  }
}

// The output side of the walk: fields and literals go into the current record.
class RecordWriter {
 public:
  explicit RecordWriter(OutputRecords& out) : out_(out) {}

  std::size_t Fields(const FormatElement& e, const Item& item, std::size_t i, std::size_t most) {
    std::string& record = out_.Current();
    if (e.kind == ElementKind::I && IsInteger(item.kind)) {
      switch (item.kind) {
        case ItemKind::Int8:
          AppendIntegers(record, static_cast<const std::int8_t*>(item.data) + i, most, e.w);
          break;
        case ItemKind::Int16:
          AppendIntegers(record, static_cast<const std::int16_t*>(item.data) + i, most, e.w);
          break;
        default:
          AppendIntegers(record, static_cast<const std::int32_t*>(item.data) + i, most, e.w);
          break;
      }
    } else {
      for (std::size_t k = 0; k < most; ++k) AppendField(record, e, item, i + k);
    }
    backslash_ = false;
    return most;
  }
  void Control(const FormatElement& e) {
    backslash_ = e.kind == ElementKind::Backslash;
    if (e.kind == ElementKind::Literal)
      out_.Current() += e.text;
    else if (e.kind == ElementKind::X)
      out_.Current().append(static_cast<std::size_t>(e.w), ' ');
    else if (e.kind == ElementKind::Slash)
      out_.EndRecord();
  }
  void Reversion() { out_.EndRecord(); }
  bool EndsWithBackslash() const { return backslash_; }

 private:
  OutputRecords& out_;
  bool backslash_ = false;
};

}  // namespace

bool LoneTextRecord(const Format& format, std::span<const Item> items, std::string_view& record) {
  if (format.elements.size() != 1 || items.size() != 1)
    return false;
  const FormatElement& e = format.elements[0];
  const Item& item = items[0];
  if (e.kind != ElementKind::A || e.hasWidth || item.kind != ItemKind::Text || item.count != 1)
    return false;
  record = GetText(item, 0);
  return true;
}

void FormatOutput(const Format& format, std::span<const Item> items, OutputRecords& out) {
  out.Clear();
  RecordWriter writer(out);
  WalkFormat(format, items, writer);
  out.EndRecord();
  out.SetEndsWithBackslash(writer.EndsWithBackslash());
}

}  // namespace bravelt::detail
