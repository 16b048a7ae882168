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

// A failure inside a statement; the unit table turns it into a status or a stop.
struct IoError {
  int code;
};
[[noreturn]] inline void Fail(int code) {
  throw IoError{code};
}

// Walks the elements of a statement's items in order (arrays element by element).
class ElementCursor {
 public:
  explicit ElementCursor(std::span<const Item> items) : items_(items) { SkipEmpty(); }
  bool Done() const { return item_ >= items_.size(); }
  const Item& CurrentItem() const { return items_[item_]; }
  std::size_t Index() const { return element_; }
  void Advance() {
    if (++element_ >= items_[item_].count) {
      ++item_;
      element_ = 0;
      SkipEmpty();
    }
  }

 private:
  void SkipEmpty() {
    while (item_ < items_.size() && items_[item_].count == 0) ++item_;
  }
  std::span<const Item> items_;
  std::size_t item_ = 0;
  std::size_t element_ = 0;
};

bool IsInteger(ItemKind k);
bool IsReal(ItemKind k);

// Element access.
std::int64_t GetInteger(const Item& item, std::size_t i);
double GetReal(const Item& item, std::size_t i);  // a float widened exactly
std::string_view GetText(const Item& item, std::size_t i);
void StoreInteger(const Item& item, std::size_t i, std::int64_t v);       // range-checked
void StoreReal(const Item& item, std::size_t i, double v);                // already in range
void StoreText(const Item& item, std::size_t i, std::string_view chars);  // blank-padded or cut
std::size_t TextLength(const Item& item, std::size_t i);

// Output texts of one field (right-aligned in w, asterisks when too long).
std::string IntegerText(std::int64_t v, int w);
// cap: 7 significant digits for a single-precision item, 16 for a double.
std::string FixedText(double v, int w, int d, int cap);
std::string ExponentText(double v, int w, int d, int cap);

// Input: the text of one numeric field (blanks and tabs are ignored here).
std::int64_t ParseIntegerText(std::string_view field);
// d implied decimals when there is no point; single-precision items are rounded once from the
// decimal text (no double rounding) and checked against the single-precision range.
double ParseRealText(std::string_view field, int d, bool single);

// Output: the records that a format gives for the items.
struct OutputRecords {
  std::vector<std::string> records;
  bool endsWithBackslash = false;  // the walk ended right after a "\"
};
OutputRecords FormatOutput(const Format& format, std::span<const Item> items);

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
