// Writing a whole byte string to a file descriptor, as one call where the system takes it.
#pragma once

#include <string_view>

namespace bravelt {

// Writes every byte, going on after a partial write or an interrupted call; false when the
// system refuses a write (a full disk, a closed descriptor, ...).
bool WriteAll(int fd, std::string_view bytes);

}  // namespace bravelt
