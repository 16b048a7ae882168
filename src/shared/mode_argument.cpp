/*
 * Reads a two-character command-line field as an integer, from -9 to 99.
 */
#include "shared/mode_argument.h"

namespace bravelt {

std::int32_t ReadModeArgument(Units& io, const CommandLine& args) {
  std::int32_t mode = 0;
  io.ReadText(args.FirstArgument2(), "(I2)", mode);
  return mode;
}

}  // namespace bravelt
