/*
 * Reduces the program's first argument to fixed-width text.
 */
#include "platform/command_line.h"

namespace bravelt {

std::string CommandLine::FirstArgument2() const {
  std::string text = (argc > 1 && argv != nullptr && argv[1] != nullptr) ? argv[1] : "";
  // "7" becomes "7 ", "123" becomes "12".
  text.resize(2, ' ');
  return text;
}

}  // namespace bravelt
