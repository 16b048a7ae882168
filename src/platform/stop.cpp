#include "platform/stop.h"

#include <cmath>
#include <string>

#include "platform/checked.h"
#include "platform/io_errors.h"

namespace bravelt {

void CheckStop(int number, std::string_view what) {
  std::string message = "\r\nrun-time error R" + std::to_string(number) + ": ";
  message += what;
  message += "\r\n\r\n";
  throw Stop{kExitCheckFailure, message};
}

void IoStop(int code, std::string_view statement, std::string_view unit) {
  std::string message = "\r\nrun-time error F" + std::to_string(kIoErrorBase + code) + ": ";
  message += statement;
  message += "(";
  message += unit;
  message += ")\r\n\r\n";
  throw Stop{kExitIoError, message};
}

void EndProgram(int status) {
  throw Stop{status, ""};
}

void SubscriptStop(std::int64_t, std::int64_t, std::int64_t) {
  CheckStop(kCheckSubscript, "subscript out of range");
}

void OverflowStop() {
  CheckStop(kCheckOverflow, "integer overflow");
}

std::int32_t Trunc32(double v) {
  // NaN and values whose truncation lies outside the 32-bit range cannot be converted.
  if (!(v > -2147483649.0 && v < 2147483648.0))
    OverflowStop();
  return static_cast<std::int32_t>(std::trunc(v));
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
