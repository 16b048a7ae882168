#include "platform/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "platform/standard_output.h"
#include "platform/write_all.h"

namespace bravelt::terminal {

namespace {

constexpr int kKeyboard = STDIN_FILENO;
constexpr int kScreen = STDOUT_FILENO;

constexpr std::string_view kPlainColours = "\x1b[0m";
constexpr std::string_view kCursorShown = "\x1b[?25h";
constexpr std::string_view kCursorHidden = "\x1b[?25l";

// A colour layer that the program has not set since the start or the last reset.
constexpr int kNoColour = -1;

// The signals that end the program and give the terminal back first.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the program has changed on the terminal. The signal handlers read it, so it is kept in
// objects that a handler may read at any moment; the routines below mark a change before they
// make it and clear the mark only after undoing it, so that a handler never leaves a change
// behind (at worst it undoes one that was not yet made).
struct KeyboardModes {
  termios own{};       // the mode the terminal had before the first switch
  termios oneByOne{};  // the single-key mode derived from it
};
KeyboardModes modes;
volatile std::sig_atomic_t ownModeSaved = 0;
volatile std::sig_atomic_t keysOneByOne = 0;
volatile std::sig_atomic_t cursorHidden = 0;
volatile std::sig_atomic_t textColour = kNoColour;
volatile std::sig_atomic_t backgroundColour = kNoColour;

// A short escape sequence put together without allocating, so that a handler may form it.
class Sequence {
 public:
  void Add(std::string_view text) {
    for (char c : text)
      if (size_ < sizeof bytes_)
        bytes_[size_++] = c;
  }
  void AddNumber(int value) {
    char digits[12];
    std::size_t count = 0;
    unsigned magnitude = value < 0 ? 0u : static_cast<unsigned>(value);
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0 && count < sizeof digits);
    while (count > 0) Add(std::string_view(&digits[--count], 1));
  }
  std::string_view View() const { return std::string_view(bytes_, size_); }

 private:
  char bytes_[24];
  std::size_t size_ = 0;
};

// Set while a signal handler runs: it writes at once, since the buffer of standard output may
// be half-way through a change.
volatile std::sig_atomic_t inHandler = 0;

// A screen that cannot be written to shows nothing. In the run's own course the bytes join the
// buffer of standard output, so that they keep their order with the text around them.
void Send(std::string_view bytes) {
  if (inHandler)
    WriteAll(kScreen, bytes);
  else
    BufferOutput(bytes);
}

void SendColour(int sgrParameter) {
  Sequence sequence;
  sequence.Add("\x1b[");
  sequence.AddNumber(sgrParameter);
  sequence.Add("m");
  Send(sequence.View());
}

bool ColoursSet() {
  return textColour != kNoColour || backgroundColour != kNoColour;
}

// The reset of what is changed on the screen; the record stays as it is.
void SendScreenReset() {
  if (ColoursSet())
    Send(kPlainColours);
  if (cursorHidden)
    Send(kCursorShown);
}

// The program's screen settings sent again after a stop.
void SendScreenAgain() {
  if (cursorHidden)
    Send(kCursorHidden);
  if (backgroundColour != kNoColour)
    SendColour(backgroundColour);
  if (textColour != kNoColour)
    SendColour(textColour);
}

void ForgetScreen() {
  textColour = kNoColour;
  backgroundColour = kNoColour;
  cursorHidden = 0;
}

// The keyboard in its own mode; the record stays as it is.
void SendKeyboardReset() {
  if (keysOneByOne)
    ::tcsetattr(kKeyboard, TCSANOW, &modes.own);
}

// Keys one by one without echo; the input is taken as typed (no CR to LF, no XON/XOFF).
termios SingleKeyMode(const termios& own) {
  termios mode = own;
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

// Whether the program's process group owns the terminal (or the keyboard is no terminal): a
// program in the background leaves the terminal's settings to the one in the foreground.
bool InForeground() {
  pid_t owner = ::tcgetpgrp(kKeyboard);
  return owner < 0 || owner == ::getpgrp();
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  ::sigemptyset(&action.sa_mask);
  // No other of these handlers in between, and no stop for touching the terminal from the
  // background while one runs.
  for (int other : kEndingSignals) ::sigaddset(&action.sa_mask, other);
  ::sigaddset(&action.sa_mask, SIGTSTP);
  ::sigaddset(&action.sa_mask, SIGTTOU);
  ::sigaction(sig, &action, nullptr);
}

void InstallWhereDefault(int sig, void (*handler)(int)) {
  struct sigaction old {};
  if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
    Install(sig, handler);
}

void BlockSignal(int sig, int how) {
  sigset_t set;
  ::sigemptyset(&set);
  ::sigaddset(&set, sig);
  ::sigprocmask(how, &set, nullptr);
}

// The signal raised again with its default action: the process ends (or stops) as it would
// have without the handler, so the shell sees the usual status.
void RaiseAsDefault(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  ::sigemptyset(&action.sa_mask);
  ::sigaction(sig, &action, nullptr);
  BlockSignal(sig, SIG_UNBLOCK);
  ::raise(sig);
}

extern "C" void EndBySignal(int sig) {
  inHandler = 1;
  SendScreenReset();
  SendKeyboardReset();
  RaiseAsDefault(sig);
}

extern "C" void StopBySignal(int sig) {
  int savedErrno = errno;
  inHandler = 1;
  if (InForeground()) {
    SendScreenReset();
    SendKeyboardReset();
  }
  RaiseAsDefault(sig);  // the process stops here; SIGCONT sets the program's settings again
  BlockSignal(sig, SIG_BLOCK);
  Install(sig, StopBySignal);
  inHandler = 0;
  errno = savedErrno;
}

extern "C" void ContinueAfterStop(int) {
  int savedErrno = errno;
  inHandler = 1;
  if (InForeground()) {
    if (keysOneByOne)
      ::tcsetattr(kKeyboard, TCSANOW, &modes.oneByOne);
    SendScreenAgain();
  }
  inHandler = 0;
  errno = savedErrno;
}

extern "C" void GiveBackAtExit() {
  GiveBack();
  FlushOutput();
}

}  // namespace

void KeysOneByOne() {
  if (!::isatty(kKeyboard))
    return;
  if (!ownModeSaved) {
    if (::tcgetattr(kKeyboard, &modes.own) != 0)
      return;
    modes.oneByOne = SingleKeyMode(modes.own);
    ownModeSaved = 1;
  }
  keysOneByOne = 1;
  if (::tcsetattr(kKeyboard, TCSANOW, &modes.oneByOne) != 0)
    keysOneByOne = 0;
}

void KeysAsBefore() {
  SendKeyboardReset();
  keysOneByOne = 0;
}

void ShowCursor(bool visible) {
  if (visible) {
    Send(kCursorShown);
    cursorHidden = 0;
  } else {
    cursorHidden = 1;
    Send(kCursorHidden);
  }
}

void SetColour(ColourLayer layer, int sgrParameter) {
  (layer == ColourLayer::Text ? textColour : backgroundColour) = sgrParameter;
  SendColour(sgrParameter);
}

void ScreenReset() {
  ForgetScreen();
}

void GiveScreenBack() {
  SendScreenReset();
  ForgetScreen();
}

void GiveBack() {
  GiveScreenBack();
  KeysAsBefore();
}

void GuardEnds() {
  static bool guarded = false;
  if (guarded)
    return;
  guarded = true;
  std::atexit(GiveBackAtExit);
  for (int sig : kEndingSignals) InstallWhereDefault(sig, EndBySignal);
  InstallWhereDefault(SIGTSTP, StopBySignal);
  InstallWhereDefault(SIGCONT, ContinueAfterStop);
}

}  // namespace bravelt::terminal
