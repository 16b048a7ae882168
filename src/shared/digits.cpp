// The digit text.
#include "shared/digits.h"

#include <string>

#include "platform/checked.h"

namespace bravelt {

char Digit(int k) {
  return Substring(std::string(DIGITS), k, k)[0];
}

}  // namespace bravelt
