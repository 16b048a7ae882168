/*
 * Reads and overwrites fixed-width text by columns counted from 1, passing column ranges through
 * Substring.
 */
#include "zantek/text_columns.h"

#include <cmath>
#include <limits>

#include "platform/checked.h"
#include "platform/stop.h"
#include "shared/digits.h"

namespace bravelt::zantek {

char At(const std::string& text, std::int32_t column) {
  return Substring(text, column, column).front();
}

// Overwrites in place, so the text keeps its length: 20 characters at column 21 fill 21 to 40.
void Put(std::string& text, std::int32_t first, std::string_view piece) {
  if (piece.empty())
    return;
  // The columns are checked as a substring of the text before they are replaced.
  const std::int32_t last =
      Checked32(std::int64_t{first} + static_cast<std::int64_t>(piece.size()) - 1);
  Substring(text, first, last);
  text.replace(static_cast<std::size_t>(first - 1), piece.size(), piece);
}

// Scans backwards from `last`; 0 means all blank.
std::int32_t LastNonBlank(const std::string& text, std::int32_t last) {
  for (std::int32_t k = last; k >= 1; --k) {
    if (At(text, k) != ' ')
      return k;
  }
  return 0;
}

char DecimalDigit(std::int32_t digit) {
  // 0 is looked up as 10, so both give the same character.
  return Digit(digit == 0 ? 10 : digit);
}

}  // namespace bravelt::zantek
