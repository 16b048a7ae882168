#include <string>
#include <utility>
#include <vector>

#include "command/command.h"
#include "platform/dos_names.h"
#include "platform/run_command.h"

namespace bravelt::command {

namespace {

constexpr std::string_view kProgramExtension = ".EXE";

// The places a program is looked for: the current directory, PATH, command.com's directory.
std::vector<std::string> SearchDirectories() {
  std::vector<std::string> dirs{"."};
  for (std::string& dir : ProgramSearchPath()) dirs.push_back(std::move(dir));
  return dirs;
}

// The names a program file may bear on Linux: as spelt (or in another case, which HostPath
// finds), and the lower-case name without ".EXE" ("TRIVO.EXE" is also "trivo").
std::vector<std::string> CandidateNames(std::string_view name) {
  std::vector<std::string> names{std::string(name)};
  std::string upper = UpperName(name);
  if (upper.size() > kProgramExtension.size() &&
      upper.compare(upper.size() - kProgramExtension.size(), std::string::npos,
                    kProgramExtension) == 0) {
    std::string bare(name.substr(0, name.size() - kProgramExtension.size()));
    for (char& c : bare) c = LowerCase(c);
    names.push_back(bare);
  }
  return names;
}

}  // namespace

std::string FindProgramFile(std::string_view word) {
  DosPath path = SplitDosPath(word);
  if (path.name.empty())
    return std::string();
  std::vector<std::string> names = CandidateNames(path.name);
  // A word with a directory names that directory alone.
  if (!path.dir.empty())
    return FindProgram({path.dir}, names);
  return FindProgram(SearchDirectories(), names);
}

int StartProgram(const std::vector<std::string>& words) {
  std::string program = FindProgramFile(words[0]);
  if (program.empty())
    return BadCommand(words[0]);
  std::vector<std::string> arguments(words);
  arguments[0] = program;
  // The program file is started itself, never through a shell.
  ChildEnd end = StartAndWait(program, arguments);
  if (end.status >= 0)
    return end.status;
  return end.startError != 0 ? BadCommand(words[0]) : kFailure;
}

}  // namespace bravelt::command
