// Numbers from a text line, and a digit from a text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shared/record.h"

namespace bravelt {

// Splits line(1:l) at commas and blanks and reads n reals into vals (each field under (G15.0)).
// ierr = 0 when n values were read, 1 otherwise.
void ParseNumbers(Units& io, std::string_view line, std::int32_t l, std::int32_t n,
                  std::span<float> vals, std::int32_t& ierr);
// The first character of str under (I1); ierr = 1 when it cannot be read.
void ReadDigit(Units& io, std::string_view str, std::int32_t& ival, std::int32_t& ierr);

}  // namespace bravelt
