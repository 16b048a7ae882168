#include "zantek/text_columns.h"

#include <cmath>
#include <limits>

#include "platform/checked.h"
#include "platform/stop.h"

namespace bravelt::zantek {

namespace {

void CheckColumns(const std::string& text, std::int64_t first, std::int64_t last) {
  if (first < 1 || last > static_cast<std::int64_t>(text.size()) || last < first) {
    CheckStop(kCheckSubstring, "substring range " + std::to_string(first) + ":" +
                                   std::to_string(last) + " of a text of length " +
                                   std::to_string(text.size()));
  }
}

}  // namespace

char At(const std::string& text, std::int32_t column) {
  CheckColumns(text, column, column);
  return text[static_cast<std::size_t>(column - 1)];
}

void Put(std::string& text, std::int32_t first, std::string_view part) {
  if (part.empty())
    return;
  CheckColumns(text, first, std::int64_t{first} + static_cast<std::int64_t>(part.size()) - 1);
  text.replace(static_cast<std::size_t>(first - 1), part.size(), part);
}

std::int32_t LastNonBlank(const std::string& text, std::int32_t last) {
  for (std::int32_t k = last; k >= 1; --k) {
    if (At(text, k) != ' ')
      return k;
  }
  return 0;
}

std::int32_t Nint32(double value) {
  const double r = std::round(value);
  if (!(r >= std::numeric_limits<std::int32_t>::min() &&
        r <= std::numeric_limits<std::int32_t>::max())) {
    OverflowStop();
  }
  return static_cast<std::int32_t>(r);
}

}  // namespace bravelt::zantek
