/*
 * Runs a program on a pseudo-terminal under a minimal job-control shell, so that a test can type
 * keys, read the screen output and follow stops and ends. The constructor forks the shell, which
 * forks the program and makes it the foreground job. The shell reports each change of state as an
 * Event on one pipe and, after a stop, waits on a second pipe for a byte from Continue(). The test
 * side collects output whenever it waits, and the destructor kills whatever is left.
 */
#include "terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace bravelt::test {

namespace {

// How long the program may take to show a text or to change its state.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr int kPollMs = 20;
constexpr unsigned short kRows = 25, kColumns = 80;

// What the shell tells the test.
struct Event {
  JobState state;
  // The program is the shell's child, so the test learns its process id only from here.
  pid_t program = 0;
};

void Send(int fd, const Event& event) {
  if (::write(fd, &event, sizeof event) != static_cast<ssize_t>(sizeof event))
    _exit(1);
}

// Never negative, because poll would take that as waiting without limit. Less than a whole
// millisecond left counts as 0, that is, as expired.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// The program itself, in its own process group, started once the shell has given it the
// terminal; no core file for the signals that would leave one.
[[noreturn]] void StartProgram(
    int slave, int go, const std::string& exe, const std::string& dir,
    const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& env) {
  ::setpgid(0, 0);
  // Blocks until the shell has made this group the foreground one, since a background job reading
  // the terminal would be stopped. End of file means that the shell has gone.
  char ready;
  if (::read(go, &ready, 1) != 1)
    _exit(126);
  ::signal(SIGTTOU, SIG_DFL);
  for (int fd = 0; fd <= 2; ++fd) ::dup2(slave, fd);
  rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  if (::chdir(dir.c_str()) != 0)
    _exit(126);
  for (const auto& [name, value] : env) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  std::vector<char*> argv{const_cast<char*>(exe.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(exe.c_str(), argv.data());
  _exit(127);
}

// The shell: a session of its own on the terminal, the program as its one job in the
// foreground; on a stop it takes the terminal back and waits for the test's word to continue.
[[noreturn]] void RunShell(
    int slave, int events, int commands, const std::string& exe, const std::string& dir,
    const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& env) {
  ::setsid();
  ::ioctl(slave, TIOCSCTTY, 0);
  ::signal(SIGTTOU, SIG_IGN);
  int go[2];
  if (::pipe(go) != 0)
    _exit(1);
  // Both sides call setpgid for the program, so its group exists before tcsetpgrp whichever of
  // them runs first.
  pid_t program = ::fork();
  if (program == 0) {
    ::close(go[1]);
    ::close(events);
    ::close(commands);
    StartProgram(slave, go[0], exe, dir, args, env);
  }
  ::close(go[0]);
  ::setpgid(program, program);
  ::tcsetpgrp(slave, program);
  if (::write(go[1], "g", 1) != 1)
    _exit(1);
  ::close(go[1]);
  Send(events, Event{JobState{JobState::Running, 0}, program});
  for (;;) {
    int status = 0;
    // WUNTRACED makes waitpid report stops as well as ends.
    if (::waitpid(program, &status, WUNTRACED) < 0) {
      if (errno == EINTR)
        continue;
      _exit(1);
    }
    // The shell is in the background at this moment. Its tcsetpgrp works because it ignores
    // SIGTTOU, which would otherwise stop it too.
    if (WIFSTOPPED(status)) {
      ::tcsetpgrp(slave, ::getpgrp());
      Send(events, Event{JobState{JobState::Stopped, WSTOPSIG(status)}, program});
      char word;
      // The terminal is handed over before SIGCONT, so the program wakes up as the foreground job.
      // If the test closes the pipe, the shell ends.
      if (::read(commands, &word, 1) != 1)
        _exit(1);
      ::tcsetpgrp(slave, program);
      ::kill(-program, SIGCONT);
      continue;
    }
    // Stops are handled above, so what is not an exit is a death by signal: exit(3) gives Exited
    // with 3, SIGKILL gives Signalled with 9.
    JobState end = WIFEXITED(status) ? JobState{JobState::Exited, WEXITSTATUS(status)}
                                     : JobState{JobState::Signalled, WTERMSIG(status)};
    Send(events, Event{end, program});
    _exit(0);
  }
}

}  // namespace

TerminalSession::TerminalSession(
    std::string_view program, const WorkDir& dir, const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& env) {
  winsize size{kRows, kColumns, 0, 0};
  if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return;
  }
  // Taken before the fork, while no program can have changed the settings yet.
  atStart_ = Modes();
  int events[2], commands[2];
  if (::pipe(events) != 0 || ::pipe(commands) != 0) {
    ADD_FAILURE() << "no pipes";
    return;
  }
  std::string exe = BinPath(program);
  shell_ = ::fork();
  if (shell_ == 0) {
    ::close(master_);
    ::close(events[0]);
    ::close(commands[1]);
    RunShell(slave_, events[1], commands[0], exe, dir.Path(), args, env);
  }
  ::close(events[1]);
  ::close(commands[0]);
  events_ = events[0];
  commands_ = commands[1];
  // The shell's first event also fills in program_, which the destructor needs.
  JobState started = WaitForChange();
  EXPECT_EQ(started.kind, JobState::Running) << "the program did not start";
}

TerminalSession::~TerminalSession() {
  // The negative id reaches the program's whole group. Only the shell is waited for, as the
  // program is not a child of the test.
  if (program_ > 0)
    ::kill(-program_, SIGKILL);
  if (shell_ > 0) {
    ::kill(shell_, SIGKILL);
    ::waitpid(shell_, nullptr, 0);
  }
  // A constructor that returned early leaves some of these negative.
  for (int fd : {master_, slave_, events_, commands_})
    if (fd >= 0)
      ::close(fd);
}

void TerminalSession::Type(std::string_view keys) {
  ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

void TerminalSession::ReadFor(int milliseconds) {
  pollfd p{master_, POLLIN, 0};
  if (::poll(&p, 1, milliseconds) <= 0 || !(p.revents & POLLIN))
    return;
  char buffer[4096];
  ssize_t n = ::read(master_, buffer, sizeof buffer);
  if (n > 0)
    output_.append(buffer, static_cast<std::size_t>(n));
}

// The search starts at mark, so text shown before that position does not count. It is repeated
// over the collected output after each read, so a text split between two reads is still found.
bool TerminalSession::WaitFor(std::string_view text, std::size_t mark) {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (output_.find(text, mark) == std::string::npos) {
    if (MillisecondsUntil(deadline) == 0)
      return false;
    ReadFor(kPollMs);
  }
  return true;
}

// Asked through the slave side, which the test keeps open for its own use.
termios TerminalSession::Modes() const {
  termios modes{};
  ::tcgetattr(slave_, &modes);
  return modes;
}

void TerminalSession::Signal(int sig) const {
  ::kill(program_, sig);
}

JobState TerminalSession::WaitForChange() {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (MillisecondsUntil(deadline) > 0) {
    pollfd p{events_, POLLIN, 0};
    // Only looks, without waiting. The waiting is done in ReadFor below, which keeps emptying the
    // terminal so that a program with much output is not held up.
    if (::poll(&p, 1, 0) > 0) {
      Event event;
      if (::read(events_, &event, sizeof event) != static_cast<ssize_t>(sizeof event))
        break;
      program_ = event.program;
      // Whatever the program showed before the change is read too.
      for (std::size_t before = output_.size() + 1; before != output_.size();) {
        // Repeats until one slice of kPollMs adds nothing. Starting from size + 1 ensures at least
        // one read.
        before = output_.size();
        ReadFor(kPollMs);
      }
      // After the end the id may be given to another process, so the destructor must not signal
      // it.
      if (event.state.kind != JobState::Running && event.state.kind != JobState::Stopped)
        program_ = -1;
      return event.state;
    }
    ReadFor(kPollMs);
  }
  ADD_FAILURE() << "the program neither stopped nor ended in time; it showed:\n" << output_;
  return JobState{};
}

void TerminalSession::Continue() {
  // The shell reads this byte only after a stop. Sent earlier, it would stay in the pipe and
  // answer the next stop at once.
  ASSERT_EQ(::write(commands_, "c", 1), 1);
}

// Compares the four flag words and the control characters, but not the line speeds.
bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace bravelt::test
