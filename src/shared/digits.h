// The digit text: character K (1..10) is the digit of K, character 10 is "0".
#pragma once

#include <string_view>

namespace bravelt {

inline constexpr std::string_view DIGITS = "1234567890";
// DIGITS(K:K) for K = 1 .. 10.
char Digit(int k);

}  // namespace bravelt
