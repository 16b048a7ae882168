// Test helpers: a fresh temporary work directory, running a built program in it with given
// standard input, arguments and environment, and reading files byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/stop.h"

namespace bravelt::test {

// A fresh temporary directory, removed afterwards (kept when BRAVELT_KEEP_TMP is set).
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(std::string_view name) const;  // path of a file in the directory
  void Write(std::string_view name, std::string_view bytes) const;  // creates sub-directories
  std::string Read(std::string_view name) const;  // the whole file; fails the test if missing
  bool Exists(std::string_view name) const;
  void Remove(std::string_view name) const;
  // Copies a file or a whole directory from tests/<relative> into the work directory.
  void CopyFixture(std::string_view relative, std::string_view name = {}) const;
  // The names of the regular files directly in the directory, sorted.
  std::vector<std::string> Files() const;

 private:
  std::string path_;
};

// How a child program is held back, as a full disk or a user without rights of its own would
// hold it back.
struct ChildLimits {
  long long fileSize = -1;  // bytes a file may grow to (-1: no limit); SIGXFSZ is ignored, so
                            // that a write beyond it fails instead of ending the program
  bool otherUser = false;   // runs as the user "nobody", who owns none of the files
};

struct RunResult {
  int status = -1;  // exit status; 128 + signal when killed by a signal
  std::string out;  // standard output
  std::string err;  // standard error
};

// The path of a built program in build/bin ("trivo", "command.com", ...).
std::string BinPath(std::string_view program);

// Runs a program (a name in build/bin, or a path) in the directory with the given standard
// input, arguments and extra environment (name, value; an empty value unsets the name). The
// program is killed after timeoutSeconds.
RunResult Run(std::string_view program, const WorkDir& dir, std::string_view input = {},
              const std::vector<std::string>& args = {},
              const std::vector<std::pair<std::string, std::string>>& env = {},
              int timeoutSeconds = 60, const ChildLimits& limits = {});

// Whether a user without rights of its own can run the program: every directory on its path
// searchable by others, the program executable by them (needed for ChildLimits::otherUser).
bool OthersCanRun(const std::string& program);

// The names in the directory that begin with "." (temporary files left behind), sorted.
std::vector<std::string> HiddenNames(const WorkDir& dir);

// Lines joined with CR LF after each: Crlf({"a", "b"}) == "a\r\nb\r\n".
std::string Crlf(const std::vector<std::string>& lines);

// The text filled with blanks, or cut, to the width: Pad("ab", 4) == "ab  ".
std::string Pad(std::string_view text, std::size_t width);

// The text written `times` times over: Repeat("ab", 3) == "ababab".
std::string Repeat(std::string_view text, int times);

// The elements of a, then those of b.
template <class T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The lines of all the parts, one part after the other.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts);

// The records of a file whose every line ends with CR LF, the inverse of Crlf. A last piece
// without CR LF fails the test and is kept with "<no CR LF>" after it, so that a comparison of
// the records shows it.
std::vector<std::string> Records(std::string_view bytes);

// A file, whole; a test failure when it cannot be read.
std::string ReadBytes(const std::string& path);

// A file of the tests' fixture tree (tests/<relative>), whole.
std::string ReadFixture(std::string_view relative);

// A file of the example basin (examples/<relative>), whole.
std::string ReadExample(std::string_view relative);

// Writes an executable shell script (for stand-in programs in a test's directory).
void WriteScript(const std::string& path, std::string_view body);

// The script of a stand-in program: writes the arguments it received, each in <>, to the file
// <tag>.args in the current directory, and ends with the status.
std::string StandIn(const std::string& tag, int status);

// The script of a command processor that logs: it appends each command line it is given, in
// [], to t/commands.log in the current directory and hands it on to the built command.com.
std::string LoggingComspec();

// A case's description as a test name: every character that is not a letter or a digit
// turned into "_".
std::string TestName(std::string_view description);

// Names each case of a parameterised test after its `name` field, made a test name.
struct ByName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return TestName(info.param.name);
  }
};

// How many times a piece of text stands in a text (overlapping occurrences counted).
std::size_t CountOf(std::string_view text, std::string_view piece);

// Runs an action that must end the run with a stop and returns that stop; a test failure (and a
// stop with status -1) when the action returns.
template <class Action>
Stop CaughtStop(Action&& action) {
  try {
    action();
  } catch (const Stop& stop) {
    return stop;
  }
  ADD_FAILURE() << "the action ended without a stop";
  return Stop{-1, ""};
}

}  // namespace bravelt::test
