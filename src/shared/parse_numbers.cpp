// Numbers from a text line: fields cut at commas and blanks, each read under (G15.0).
#include "shared/parse_numbers.h"

#include <algorithm>
#include <string>

namespace bravelt {

bool ParseNumbers(Units& io, std::string_view line, std::int32_t length, std::int32_t count,
                  std::span<float> values) {
  // Positions count from 1, the first character of the line being position 1.
  std::int32_t last = std::min<std::int32_t>(length, static_cast<std::int32_t>(line.size()));
  std::int32_t p = 1;
  for (std::int32_t i = 1; i <= count; ++i) {
    std::int32_t c = 0;
    std::int32_t k = p;
    std::int32_t e = 0;
    for (; k <= last; ++k) {
      char ch = line[static_cast<std::size_t>(k - 1)];
      bool separator = ch == ' ' || ch == ',';
      if (c == 0 && ch == ',') {
        p = k + 1;  // an empty field consumes no value
      } else if (c > 0 && separator) {
        e = k;  // the separator belongs to the field
        break;
      } else if (!separator) {
        ++c;
      }
    }
    if (k > last) {
      e = last;
      if (c == 0)
        return false;
    }
    std::string_view field =
        line.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(e - p + 1));
    if (io.ReadTextStatus(field, "(G15.0)", values[static_cast<std::size_t>(i - 1)]) != 0)
      return false;
    p = e + 1;
  }
  return true;
}

std::optional<std::int32_t> ReadDigit(Units& io, std::string_view text) {
  std::int32_t digit = 0;
  if (io.ReadTextStatus(text, "(I1)", digit) != 0)
    return std::nullopt;
  return digit;
}

}  // namespace bravelt
