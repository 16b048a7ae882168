// Running one command line through the command processor: the program named by COMSPEC, else
// "command.com", started with the arguments "/c" and the command, waited for.
#pragma once

#include <string_view>

namespace bravelt {

// The command is the field up to its length or its first NUL character (trailing blanks kept).
// Returns the command processor's exit status, -1 when nothing could be started.
int RunCommandLine(std::string_view field);

}  // namespace bravelt
