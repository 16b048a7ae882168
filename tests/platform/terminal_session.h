// A built program run on a pseudo-terminal as an interactive shell runs it: a small job-control
// shell of the test's own makes the program's process group the terminal's foreground, sees it
// stop (Ctrl-Z) and continues it (fg) when told. The test types keys, reads what the terminal
// shows and looks at the terminal's settings.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testlib.h"

namespace bravelt::test {

// How the program's run came to an end (or a stop).
struct JobState {
  enum Kind { Running, Exited, Signalled, Stopped } kind = Running;
  int number = 0;  // the exit status or the signal's number
};

class TerminalSession {
 public:
  // Starts the program (a name in build/bin, or a path) in the directory with the arguments and
  // the environment changes (a value sets the name, nullopt unsets it).
  TerminalSession(std::string_view program, const WorkDir& dir,
                  const std::vector<std::string>& args,
                  const std::vector<std::pair<std::string, std::optional<std::string>>>& env);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Types the bytes on the keyboard.
  void Type(std::string_view keys);
  // Reads what the terminal shows until the text stands in it after the mark (an offset in
  // Output()); false after the timeout.
  bool WaitFor(std::string_view text, std::size_t mark = 0);
  // Everything the terminal has shown so far.
  const std::string& Output() const { return output_; }
  // The terminal's settings now, and as they were before the program started.
  termios Modes() const;
  const termios& ModesAtStart() const { return atStart_; }
  // Sends a signal to the program's process.
  void Signal(int sig) const;
  // Waits until the program stops or ends (reading what it shows meanwhile).
  JobState WaitForChange();
  // Continues a stopped program in the foreground, as "fg" does.
  void Continue();

 private:
  void ReadFor(int milliseconds);
  int master_ = -1;
  int slave_ = -1;
  int events_ = -1;    // from the shell: stops and the end
  int commands_ = -1;  // to the shell: continue
  pid_t shell_ = -1;
  pid_t program_ = -1;
  std::string output_;
  termios atStart_{};
};

// Whether two settings of a terminal agree in their modes and control characters.
bool SameModes(const termios& a, const termios& b);

}  // namespace bravelt::test
