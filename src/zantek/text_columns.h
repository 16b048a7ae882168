// Columns of fixed-length texts, counted from 1 and checked against the text's length as
// substrings are (a column beyond the text stops the run).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bravelt::zantek {

// The character at the column.
char At(const std::string& text, std::int32_t column);
// The piece written over the text's columns from `first` on.
void Put(std::string& text, std::int32_t first, std::string_view piece);
// The last non-blank column among columns 1 to last (0 when they are all blank).
std::int32_t LastNonBlank(const std::string& text, std::int32_t last);
// The DIGITS character of a digit: entry 1..10 gives "1".."9", "0"; 0 gives "0" as 10 does.
char DecimalDigit(std::int32_t digit);

}  // namespace bravelt::zantek
