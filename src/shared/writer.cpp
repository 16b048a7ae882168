// Values to text under a format: the walk of the format over the items, field by field.
#include <string>

#include "shared/record_internal.h"

namespace bravelt::detail {

namespace {

// Significant digits shown of a single-precision and of a double-precision value.
constexpr int kSingleDigitsCap = 7;
constexpr int kDoubleDigitsCap = 16;

std::string FieldText(const FormatElement& e, const Item& item, std::size_t i) {
  switch (e.kind) {
    case ElementKind::I:
      if (!IsInteger(item.kind))
        Fail(ErrDescriptorMismatch);
      return IntegerText(GetInteger(item, i), e.w);
    case ElementKind::F:
    case ElementKind::E: {
      if (!IsReal(item.kind))
        Fail(ErrDescriptorMismatch);
      int cap = item.kind == ItemKind::Real32 ? kSingleDigitsCap : kDoubleDigitsCap;
      double v = GetReal(item, i);
      return e.kind == ElementKind::F ? FixedText(v, e.w, e.d, cap)
                                      : ExponentText(v, e.w, e.d, cap);
    }
    case ElementKind::A: {
      if (item.kind != ItemKind::Text)
        Fail(ErrDescriptorMismatch);
      std::string_view text = GetText(item, i);
      if (!e.hasWidth)
        return std::string(text);
      std::size_t w = static_cast<std::size_t>(e.w);
      if (w >= text.size())
        return std::string(w - text.size(), ' ') + std::string(text);
      return std::string(text.substr(0, w));
    }
    default:  // G is for input only
      Fail(ErrDescriptorMismatch);
  }
}

}  // namespace

OutputRecords FormatOutput(const Format& format, std::span<const Item> items) {
  OutputRecords out;
  ElementCursor cursor(items);
  std::string record;
  std::size_t pos = 0;
  bool backslash = false;
  const auto& elements = format.elements;
  while (true) {
    if (pos == elements.size()) {
      if (cursor.Done())
        break;
      if (!format.hasData)
        Fail(ErrNoDataDescriptor);
      out.records.push_back(std::move(record));  // reversion: a new record, the format again
      record.clear();
      pos = 0;
      continue;
    }
    const FormatElement& e = elements[pos];
    if (IsData(e.kind)) {
      if (cursor.Done())
        break;
      record += FieldText(e, cursor.CurrentItem(), cursor.Index());
      cursor.Advance();
      backslash = false;
    } else if (e.kind == ElementKind::Literal) {
      record += e.text;
      backslash = false;
    } else if (e.kind == ElementKind::X) {
      record.append(static_cast<std::size_t>(e.w), ' ');
      backslash = false;
    } else if (e.kind == ElementKind::Slash) {
      out.records.push_back(std::move(record));
      record.clear();
      backslash = false;
    } else {
      backslash = true;
    }
    ++pos;
  }
  out.records.push_back(std::move(record));
  out.endsWithBackslash = backslash;
  return out;
}

}  // namespace bravelt::detail
