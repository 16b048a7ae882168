#include "platform/run_command.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_names.h"
#include "platform/standard_output.h"
#include "platform/write_all.h"

extern char** environ;

namespace bravelt {

namespace {

constexpr int kNotStarted = -1;
// The status of a child that a signal ended: this plus the signal's number, as shells give it.
constexpr int kSignalStatusBase = 128;
constexpr std::string_view kCommandProcessor = "command.com";

bool IsExecutableFile(const std::string& path) {
  return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

// The directory that holds the running program.
std::string OwnDirectory() {
  std::vector<char> buffer(PATH_MAX);
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0)
    return std::string();
  std::string path(buffer.data(), static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The program that COMSPEC names: a path as given (DOS separators allowed), a bare name searched
// like command.com.
std::string ComspecProgram(std::string_view comspec) {
  if (comspec.find('/') != std::string_view::npos || comspec.find('\\') != std::string_view::npos)
    return HostPath(comspec);
  return FindProgram(ProgramSearchPath(), {std::string(comspec)});
}

// Starts the command processor with "/c" and the command and waits for it.
ChildEnd StartCommandProcessor(const std::string& program, const std::string& command) {
  if (program.empty())
    return ChildEnd{kNotStarted, ENOENT};
  return StartAndWait(program, {program, "/c", command});
}

// Only a COMSPEC program that is missing or may not be run gives way to command.com.
bool GivesWayToCommandCom(int startError) {
  return startError == ENOENT || startError == EACCES || startError == ENOTDIR ||
         startError == ELOOP || startError == ENAMETOOLONG;
}

std::string Joined(const std::vector<std::string>& dirs) {
  std::string list;
  for (const std::string& dir : dirs) list += (list.empty() ? "" : ", ") + dir;
  return list.empty() ? "no directory" : list;
}

// One line on standard error when no command processor could be started: what was looked for
// and where. The caller goes on as if the command had failed.
void TellNothingStarted(const std::string& what) {
  FlushOutput();
  WriteAll(STDERR_FILENO, "No command processor could be started: " + what + "\r\n");
}

}  // namespace

std::vector<std::string> ProgramSearchPath() {
  std::vector<std::string> dirs;
  if (const char* path = std::getenv("PATH")) {
    std::string list = path;
    std::size_t start = 0;
    for (;;) {
      std::size_t end = list.find(':', start);
      std::string dir = list.substr(start, end == std::string::npos ? end : end - start);
      dirs.push_back(dir.empty() ? "." : dir);
      if (end == std::string::npos)
        break;
      start = end + 1;
    }
  }
  std::string own = OwnDirectory();
  if (!own.empty())
    dirs.push_back(own);
  return dirs;
}

std::string FindProgram(const std::vector<std::string>& dirs,
                        const std::vector<std::string>& names) {
  for (const std::string& dir : dirs) {
    for (const std::string& name : names) {
      std::string candidate = HostPath(dir.empty() ? name : dir + "/" + name);
      if (IsExecutableFile(candidate))
        return candidate;
    }
  }
  return std::string();
}

ChildEnd StartAndWait(const std::string& program, std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  FlushOutput();  // everything shown so far comes before what the program shows
  pid_t pid;
  int rc = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0)
    return ChildEnd{kNotStarted, rc};
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return ChildEnd{kNotStarted, 0};
  }
  if (WIFEXITED(status))
    return ChildEnd{WEXITSTATUS(status), 0};
  if (WIFSIGNALED(status))
    return ChildEnd{kSignalStatusBase + WTERMSIG(status), 0};
  return ChildEnd{kNotStarted, 0};
}

int RunCommandLine(std::string_view field) {
  std::string command(field.substr(0, field.find('\0')));
  // What was tried, for the message when nothing could be started.
  std::string tried = "COMSPEC not set";
  const char* comspec = std::getenv("COMSPEC");
  if (comspec != nullptr && *comspec != '\0') {
    ChildEnd end = StartCommandProcessor(ComspecProgram(comspec), command);
    if (end.status != kNotStarted || end.startError == 0)
      return end.status;
    tried = "COMSPEC " + std::string(comspec) + ": " + std::strerror(end.startError);
    if (!GivesWayToCommandCom(end.startError)) {
      TellNothingStarted(tried);
      return kNotStarted;
    }
  }
  std::vector<std::string> dirs = ProgramSearchPath();
  std::string program = FindProgram(dirs, {std::string(kCommandProcessor)});
  if (program.empty()) {
    TellNothingStarted(tried + "; " + std::string(kCommandProcessor) + " not found in " +
                       Joined(dirs));
    return kNotStarted;
  }
  ChildEnd end = StartCommandProcessor(program, command);
  if (end.status == kNotStarted && end.startError != 0)
    TellNothingStarted(tried + "; " + program + ": " + std::strerror(end.startError));
  return end.status;
}

}  // namespace bravelt
