// One key at a time from standard input, as the BIOS keyboard service gave it: the character
// code and the scan code. On a terminal the keys are read without waiting for Enter and without
// echo while a key is awaited; the terminal's own mode is back after each key and at every end
// of the program; the escape sequences of the arrow and function keys become
// extended keys (character 0 and the PC scan code, e.g. 72 for up). End of input ends the
// program as an end of file on the console does. Only the bytes of one key are taken from the
// input: an escape alone (nothing following within a moment, or the end of the input) is the
// Esc key, an escape with one other character is Alt with that key (character 0 and the key's
// scan code), as terminals send them.
#pragma once

#include <cstdint>

namespace bravelt {

struct BiosKey {
  std::uint8_t character;  // 0 for an extended key
  std::uint8_t scan;       // the PC scan code
};

// Waits for one key.
BiosKey BiosKeyWait();

}  // namespace bravelt
