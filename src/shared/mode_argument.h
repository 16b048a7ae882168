// The mode number that CONGRID and EDDY take from their command line.
#pragma once

#include <cstdint>

#include "platform/command_line.h"
#include "shared/record.h"

namespace bravelt {

// The first argument, cut or blank-padded to two characters, read under (I2): without an
// argument the text is blank and reads as 0. A text that is no number stops the program as a
// failed read does.
std::int32_t ReadModeArgument(Units& io, const CommandLine& args);

}  // namespace bravelt
