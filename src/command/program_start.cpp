#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "command/command.h"
#include "platform/dos_names.h"

extern char** environ;

namespace bravelt::command {

namespace {

constexpr int kFailure = 1;
constexpr std::string_view kProgramExtension = ".EXE";

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The directory that holds command.com itself.
std::string OwnDirectory() {
  std::vector<char> buffer(4096);
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0)
    return std::string();
  std::string path(buffer.data(), static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The places a program is looked for: the current directory, PATH, command.com's directory.
std::vector<std::string> SearchDirectories() {
  std::vector<std::string> dirs{"."};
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

// The names a program file may bear on Linux: as spelt (or in another case, which HostPath
// finds), and the lower-case name without ".EXE" ("TRIVO.EXE" is also "trivo").
std::vector<std::string> CandidateNames(std::string_view name) {
  std::vector<std::string> names{std::string(name)};
  std::string upper = UpperName(name);
  if (upper.size() > kProgramExtension.size() &&
      upper.compare(upper.size() - kProgramExtension.size(), std::string::npos,
                    kProgramExtension) == 0) {
    std::string bare(name.substr(0, name.size() - kProgramExtension.size()));
    for (char& c : bare)
      if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    names.push_back(bare);
  }
  return names;
}

std::string FindIn(const std::string& dir, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::string candidate = HostPath(dir.empty() ? name : dir + "/" + name);
    if (IsExecutableFile(candidate))
      return candidate;
  }
  return std::string();
}

}  // namespace

std::string FindProgramFile(std::string_view word) {
  std::string dir, name;
  SplitDosPath(word, dir, name);
  if (name.empty())
    return std::string();
  std::vector<std::string> names = CandidateNames(name);
  // A word with a directory names that directory alone.
  if (!dir.empty())
    return FindIn(dir, names);
  for (const std::string& place : SearchDirectories()) {
    std::string found = FindIn(place, names);
    if (!found.empty())
      return found;
  }
  return std::string();
}

int StartProgram(const std::vector<std::string>& words) {
  std::string program = FindProgramFile(words[0]);
  if (program.empty())
    return BadCommand();
  std::vector<std::string> arguments(words);
  arguments[0] = program;
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  // The program file is started itself, never through a shell.
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return BadCommand();
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return kFailure;
  }
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    return 128 + WTERMSIG(status);
  return kFailure;
}

}  // namespace bravelt::command
