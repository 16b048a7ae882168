// Running one command line through the command processor: the program named by COMSPEC, else
// "command.com", started with the arguments "/c" and the command, waited for. Also the finding
// and starting of a program file that the command processor uses for its program starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bravelt {

// The command is the field up to its length or its first NUL character (trailing blanks kept).
// Returns the command processor's exit status, -1 when nothing could be started; then one line
// on standard error tells what was looked for and where.
int RunCommandLine(std::string_view field);

// The directories a program named without a directory is looked for in: the entries of PATH in
// their order (an empty entry is the current directory), then the directory that holds the
// running program.
std::vector<std::string> ProgramSearchPath();

// The first executable regular file among dir/name, the directories taken in order and in each
// the names in order; a name that does not exist as spelt matches an entry without regard to
// case. "" when there is none.
std::string FindProgram(const std::vector<std::string>& dirs,
                        const std::vector<std::string>& names);

// How a started program ended: its exit status (128 + the signal number when a signal ended
// it), or -1 when it could not be started (startError then tells why) or could not be waited
// for (startError 0).
struct ChildEnd {
  int status = -1;
  int startError = 0;
};

// Starts the program file itself (never through a shell) with the arguments, the first of them
// its name, in the environment and the current directory of the caller, and waits for it.
ChildEnd StartAndWait(const std::string& program, std::vector<std::string> arguments);

}  // namespace bravelt
