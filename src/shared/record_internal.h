// The inner parts of the record facility shared by its source files: the failure value, item
// element access, number texts, and the record sources that readers take records from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_errors.h"
#include "shared/format.h"
#include "shared/record.h"

namespace bravelt::detail {

// Element access, inline: the walk of a format calls these for every field.
inline bool IsInteger(ItemKind k) {
  return k == ItemKind::Int8 || k == ItemKind::Int16 || k == ItemKind::Int32;
}
inline bool IsReal(ItemKind k) {
  return k == ItemKind::Real32 || k == ItemKind::Real64;
}

inline std::int64_t GetInteger(const Item& item, std::size_t i) {
  switch (item.kind) {
    case ItemKind::Int8:
      return static_cast<const std::int8_t*>(item.data)[i];
    case ItemKind::Int16:
      return static_cast<const std::int16_t*>(item.data)[i];
    default:
      return static_cast<const std::int32_t*>(item.data)[i];
  }
}

// A float is widened exactly.
inline double GetReal(const Item& item, std::size_t i) {
  if (item.kind == ItemKind::Real32)
    return static_cast<const float*>(item.data)[i];
  return static_cast<const double*>(item.data)[i];
}

inline std::size_t TextLength(const Item& item, std::size_t i) {
  if (item.isString)
    return static_cast<const std::string*>(item.data)[i].size();
  return item.length;
}

inline std::string_view GetText(const Item& item, std::size_t i) {
  if (item.isString)
    return static_cast<const std::string*>(item.data)[i];
  return std::string_view(static_cast<const char*>(item.data) + i * item.length, item.length);
}

// Range-checked against the element's type.
inline void StoreInteger(const Item& item, std::size_t i, std::int64_t v) {
  switch (item.kind) {
    case ItemKind::Int8:
      if (v < INT8_MIN || v > INT8_MAX)
        Fail(ErrIntegerOverflow);
      static_cast<std::int8_t*>(item.target)[i] = static_cast<std::int8_t>(v);
      return;
    case ItemKind::Int16:
      if (v < INT16_MIN || v > INT16_MAX)
        Fail(ErrIntegerOverflow);
      static_cast<std::int16_t*>(item.target)[i] = static_cast<std::int16_t>(v);
      return;
    default:
      if (v < INT32_MIN || v > INT32_MAX)
        Fail(ErrIntegerOverflow);
      static_cast<std::int32_t*>(item.target)[i] = static_cast<std::int32_t>(v);
      return;
  }
}

// The value is already in the element's range.
inline void StoreReal(const Item& item, std::size_t i, double v) {
  if (item.kind == ItemKind::Real32)
    static_cast<float*>(item.target)[i] = static_cast<float>(v);
  else
    static_cast<double*>(item.target)[i] = v;
}

// Blank-padded or cut to the element's length.
void StoreText(const Item& item, std::size_t i, std::string_view chars);

// Output texts of one field appended to a record (right-aligned in w, asterisks when too long).
void AppendIntegerText(std::string& out, std::int64_t v, int w);
// cap: 7 significant digits for a single-precision item, 16 for a double.
void AppendFixedText(std::string& out, double v, int w, int d, int cap);
void AppendExponentText(std::string& out, double v, int w, int d, int cap);

// Input: the text of one numeric field (blanks and tabs are ignored here).
std::int64_t ParseIntegerText(std::string_view field);
// d implied decimals when there is no point; single-precision items are rounded once from the
// decimal text (no double rounding) and checked against the single-precision range.
double ParseRealText(std::string_view field, int d, bool single);

// Output: the records that a format gives for the items, their characters one after another
// in one text, so that a statement's records need no allocation of their own.
class OutputRecords {
 public:
  std::size_t Count() const { return ends_.size(); }
  std::string_view Record(std::size_t i) const {
    std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(chars_).substr(start, ends_[i] - start);
  }
  bool EndsWithBackslash() const { return endsWithBackslash_; }

  // For the walk of the format: the record being built, and its end.
  std::string& Current() { return chars_; }
  void EndRecord() { ends_.push_back(chars_.size()); }
  void SetEndsWithBackslash(bool b) { endsWithBackslash_ = b; }
  void Clear() {
    chars_.clear();
    ends_.clear();
    endsWithBackslash_ = false;
  }

 private:
  std::string chars_;
  std::vector<std::size_t> ends_;   // where each record ends in chars_
  bool endsWithBackslash_ = false;  // the walk ended right after a "\"
};
// Fills the records (cleared first; their room is kept for the next statement).
void FormatOutput(const Format& format, std::span<const Item> items, OutputRecords& out);
// A statement that writes one text under "(A)" makes one record, the text itself: true with it
// then, so that a file can take it as it is (false for any other statement).
bool LoneTextRecord(const Format& format, std::span<const Item> items, std::string_view& record);

// Where a read takes its records from.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // The next record without its line end; false at end of file.
  virtual bool NextRecord(std::string& record) = 0;
};

// One read statement; throws IoError (ErrEndOfFile at end of file).
void FormattedRead(RecordSource& source, const Format& format, std::span<const Item> items);
void FreeListRead(RecordSource& source, std::span<const Item> items);

}  // namespace bravelt::detail
