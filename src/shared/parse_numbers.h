// Numbers from a text line, and a digit from a text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "shared/record.h"

namespace bravelt {

// Splits the first `length` characters of the line at commas and blanks and reads `count` reals
// into values (each field under (G15.0)). False when a field is missing or cannot be read; the
// values read before it are kept.
[[nodiscard]] bool ParseNumbers(Units& io, std::string_view line, std::int32_t length,
                                std::int32_t count, std::span<float> values);
// The first character of the text under (I1); nothing when it cannot be read.
[[nodiscard]] std::optional<std::int32_t> ReadDigit(Units& io, std::string_view text);

}  // namespace bravelt
