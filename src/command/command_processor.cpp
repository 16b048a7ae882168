#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "command/command.h"
#include "platform/dos_names.h"
#include "platform/standard_output.h"
#include "platform/write_all.h"

namespace bravelt::command {

namespace {

// A redirected output file may be read and written by everyone, as far as the umask lets it.
constexpr mode_t kNewFileMode = 0666;
// The words of the condition of an IF: IF EXIST name; the command follows them.
constexpr std::size_t kConditionWords = 3;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool SameWord(std::string_view word, std::string_view verb) {
  return UpperName(word) == verb;
}

// Where the command's standard output goes: ">" creates or replaces the file.
struct Redirection {
  bool present = false;
  std::string target;
};

// Takes every ">name" out of the line (a blank takes its place); the last one counts. Nothing
// when a ">" names no file.
std::optional<Redirection> TakeRedirection(std::string& line) {
  Redirection redirection;
  std::size_t at;
  while ((at = line.find('>')) != std::string::npos) {
    std::size_t i = at + 1;
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != '>') ++i;
    if (i == start)
      return std::nullopt;
    redirection = Redirection{true, line.substr(start, i - start)};
    line = line.substr(0, at) + " " + line.substr(i);
  }
  return redirection;
}

// Sends standard output to the file; false when it cannot be created.
bool Redirect(const Redirection& redirection) {
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  const int file = ::open(HostPath(redirection.target).c_str(), flags, kNewFileMode);
  if (file < 0)
    return false;
  const bool ok = ::dup2(file, STDOUT_FILENO) == STDOUT_FILENO;
  ::close(file);
  return ok;
}

int RunWords(const std::vector<std::string>& words);

// IF EXIST name command: the command runs when a file matches the name.
int IfCommand(const std::vector<std::string>& words) {
  if (words.size() <= kConditionWords || !SameWord(words[1], "EXIST"))
    return BadCommand(words[0]);
  if (MatchingFiles(words[2]).empty())
    return 0;
  return RunWords(std::vector<std::string>(words.begin() + kConditionWords, words.end()));
}

int RunWords(const std::vector<std::string>& words) {
  if (words.empty())
    return 0;
  const std::string& verb = words[0];
  if (SameWord(verb, "IF"))
    return IfCommand(words);
  if (SameWord(verb, "DEL"))
    return DeleteCommand(words);
  if (SameWord(verb, "REN"))
    return RenameCommand(words);
  if (SameWord(verb, "DIR"))
    return DirCommand(words);
  return StartProgram(words);
}

}  // namespace

void Tell(std::string_view message) {
  FlushOutput();
  std::string line(message);
  line += "\r\n";
  WriteAll(STDERR_FILENO, line);
}

int BadCommand(std::string_view word) {
  std::string message = "Bad command or file name: ";
  message += word;
  Tell(message);
  return kFailure;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start)
      words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

int RunLine(std::string_view commandLine) {
  std::string line(commandLine);
  std::optional<Redirection> redirection = TakeRedirection(line);
  if (!redirection)
    return BadCommand(SplitWords(line).front());  // the line still holds the ">"
  if (redirection->present && !Redirect(*redirection)) {
    Tell("File creation error");
    return kFailure;
  }
  return RunWords(SplitWords(line));
}

int CommandMain(Units&, const CommandLine& args) {
  if (args.argc < 2 || !SameWord(args.argv[1], "/C")) {
    Tell("Usage: command.com /c COMMAND");
    return kFailure;
  }
  // The command normally comes as one argument; several are joined again by blanks.
  std::string line = args.argc > 2 ? args.argv[2] : "";
  for (int k = 3; k < args.argc; ++k) {
    line += ' ';
    line += args.argv[k];
  }
  return RunLine(line);
}

}  // namespace bravelt::command
