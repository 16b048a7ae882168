// command.com: runs one DOS command line ("command.com /c COMMAND") with the meaning of the DOS
// commands that the suite uses (IF EXIST, DEL, REN, DIR with its output sent to a file) and
// starts programs by their program files. No command line is ever handed to a shell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_line.h"
#include "shared/record.h"

namespace bravelt::command {

// The status of a command that failed in the command processor itself.
inline constexpr int kFailure = 1;

int CommandMain(Units& io, const CommandLine& args);

// One command line: its status (0 after success, 1 after a failure of the command processor,
// else the status of the program started).
int RunLine(std::string_view line);

// The words of a command line, split at blanks and tabs.
std::vector<std::string> SplitWords(std::string_view line);
// Tells a failure of a command on standard error, as one line.
void Tell(std::string_view message);
// Tells "Bad command or file name: " and the command's first word: status 1.
int BadCommand(std::string_view word);

// --- Names and wildcards -------------------------------------------------------------------

// A file that a DOS name or pattern such as "DOC\*.BAY" matches.
struct MatchedFile {
  std::string dir;   // host path of its directory ("." for the current one)
  std::string name;  // its name in that directory, as on disk
  std::string Path() const { return dir + "/" + name; }
};

// Base name and extension of a name, split at the last "." (no extension without one).
struct NameParts {
  std::string_view base, ext;
};
NameParts SplitName(std::string_view name);
// Whether a name matches a DOS 8.3 pattern, without regard to case: base name and extension
// (split at the last ".") are matched separately; "?" matches one character or none at the
// end, "*" the rest of the part, so "*.AUX" is every name with the extension AUX.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);
// The directory part (up to the last "\" or "/", without it) and the name part of a pattern.
struct DosPath {
  std::string dir, name;
};
DosPath SplitDosPath(std::string_view dosPath);
// The host directory of a pattern's directory part ("." when there is none).
std::string HostDirectory(std::string_view dosDir);
// The entries of a directory that match the name pattern, in name order (regular files, and
// directories too when asked); names that begin with "." are hidden.
std::vector<MatchedFile> MatchingEntries(const std::string& hostDir, std::string_view pattern,
                                         bool withDirectories);
// The regular files that a DOS pattern with an optional directory matches.
std::vector<MatchedFile> MatchingFiles(std::string_view dosPattern);
// The new name of a file under a REN template ("*" and "?" take the old name's characters).
std::string RenamedName(std::string_view nameTemplate, std::string_view oldName);
// The name in the upper case in which DOS shows it.
std::string UpperName(std::string_view name);

// --- Commands ------------------------------------------------------------------------------

int DeleteCommand(const std::vector<std::string>& words);
int RenameCommand(const std::vector<std::string>& words);
int DirCommand(const std::vector<std::string>& words);
// The listing of DIR for a pattern, CR LF lines, and whether any entry matched.
struct DirectoryListing {
  std::string text;
  bool found = false;
};
DirectoryListing ListDirectory(std::string_view dosPattern);
// Starts the program that the first word names, with the other words as its arguments.
int StartProgram(const std::vector<std::string>& words);
// The program file that a command's first word names ("" when there is none).
std::string FindProgramFile(std::string_view word);

}  // namespace bravelt::command
