// The frame of every program's main:
//   int main(int argc, char** argv) { return bravelt::RunMain(argc, argv, TrivoMain); }
// RunMain runs the body with a fresh unit table, catches a Stop, closes every unit, writes the
// stop message on standard error and returns the exit status. At every end, and on the signals
// that end or stop the program, the terminal is given back as the user had it (keyboard mode,
// colours, cursor); programs need no handler of their own.
#pragma once

#include "platform/command_line.h"
#include "shared/record.h"

namespace bravelt {

using ProgramBody = int (*)(Units& io, const CommandLine& args);
int RunMain(int argc, char** argv, ProgramBody body);

}  // namespace bravelt
