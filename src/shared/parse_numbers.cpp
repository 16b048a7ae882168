// Numbers from a text line: fields cut at commas and blanks, each read under (G15.0).
#include "shared/parse_numbers.h"

#include <algorithm>
#include <string>

namespace bravelt {

void ParseNumbers(Units& io, std::string_view line, std::int32_t l, std::int32_t n,
                  std::span<float> vals, std::int32_t& ierr) {
  ierr = 0;
  // Positions count from 1 as in LINE(1:L).
  std::int32_t last = std::min<std::int32_t>(l, static_cast<std::int32_t>(line.size()));
  std::int32_t p = 1;
  for (std::int32_t i = 1; i <= n; ++i) {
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
      if (c == 0) {
        ierr = 1;
        return;
      }
    }
    std::string_view field =
        line.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(e - p + 1));
    if (io.ReadTextStatus(field, "(G15.0)", vals[static_cast<std::size_t>(i - 1)]) != 0) {
      ierr = 1;
      return;
    }
    p = e + 1;
  }
}

void ReadDigit(Units& io, std::string_view str, std::int32_t& ival, std::int32_t& ierr) {
  ierr = 0;
  if (io.ReadTextStatus(str, "(I1)", ival) != 0)
    ierr = 1;
}

}  // namespace bravelt
