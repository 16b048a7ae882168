#include "platform/checked.h"

#include <cmath>
#include <string>

namespace bravelt {

namespace {

// The open bounds of the doubles whose truncation fits a 32-bit integer.
constexpr double kBelowInt32 = -2147483649.0;
constexpr double kAboveInt32 = 2147483648.0;

}  // namespace

void SubscriptStop(std::int64_t, std::int64_t, std::int64_t) {
  CheckStop(kCheckSubscript, "subscript out of range");
}

void OverflowStop() {
  CheckStop(kCheckOverflow, "integer overflow");
}

std::int32_t Trunc32(double v) {
  // NaN and values whose truncation lies outside the 32-bit range cannot be converted.
  if (!(v > kBelowInt32 && v < kAboveInt32))
    OverflowStop();
  return static_cast<std::int32_t>(std::trunc(v));
}

std::int32_t NearestInteger32(double v) {
  return Trunc32(std::round(v));
}

std::string Substring(const std::string& text, std::int32_t first, std::int32_t last) {
  // An empty range (last < first) is a text of length zero wherever it lies.
  if (last < first)
    return std::string();
  if (first < 1 || static_cast<std::int64_t>(last) > static_cast<std::int64_t>(text.size()))
    CheckStop(kCheckSubstring, "substring out of range");
  return text.substr(static_cast<std::size_t>(first - 1),
                     static_cast<std::size_t>(last - first + 1));
}

}  // namespace bravelt
