// Fixed-length texts as the programs hold them: blank-padded to their length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bravelt {

// The text as a field of the width: cut to it, or filled up with blanks.
std::string Padded(std::string_view text, std::size_t width);

// The text without its trailing blanks (a blank-padded file name as the system takes it).
std::string WithoutTrailingBlanks(std::string_view text);

}  // namespace bravelt
