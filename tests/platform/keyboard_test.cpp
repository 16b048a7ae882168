#include "platform/keyboard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/io_errors.h"
#include "platform/stop.h"
#include "redirect.h"
#include "testlib.h"

namespace bravelt {
namespace {

using test::StdinFrom;

struct KeyCase {
  const char* bytes;
  int character;
  int scan;
};

// Each key's bytes are followed by "#" on the input, which must still be there as the next key.
template <std::size_t N>
void ExpectKeys(const KeyCase (&cases)[N]) {
  for (const KeyCase& c : cases) {
    StdinFrom input(std::string(c.bytes) + "#");
    BiosKey key = BiosKeyWait();
    std::string shown = ::testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(key.character, c.character) << "bytes " << shown;
    EXPECT_EQ(key.scan, c.scan) << "bytes " << shown;
    EXPECT_EQ(input.Rest(), "#") << "bytes " << shown;
  }
}

TEST(Keyboard, EscapeSequencesBecomeExtendedKeys) {
  const KeyCase cases[] = {
      {"\x1b[A", 0, 72},    {"\x1b[B", 0, 80},   {"\x1b[D", 0, 75},  {"\x1b[C", 0, 77},
      {"\x1bOA", 0, 72},    {"\x1b[H", 0, 71},   {"\x1b[F", 0, 79},  {"\x1b[1~", 0, 71},
      {"\x1b[4~", 0, 79},   {"\x1b[5~", 0, 73},  {"\x1b[6~", 0, 81}, {"\x1b[2~", 0, 82},
      {"\x1b[3~", 0, 83},   {"\x1bOP", 0, 59},   {"\x1bOS", 0, 62},  {"\x1b[15~", 0, 63},
      {"\x1b[17~", 0, 64},  {"\x1b[21~", 0, 68}, {"\x1b[[A", 0, 59}, {"\x1b[[E", 0, 63},
      {"\x1b[1;5A", 0, 72},  // Ctrl-Up: the arrow
  };
  ExpectKeys(cases);
}

TEST(Keyboard, PlainCharactersGiveTheirCodeAndScanCode) {
  const KeyCase cases[] = {
      {"y", 'y', 21}, {"Y", 'Y', 21}, {"n", 'n', 49}, {"N", 'N', 49},
      {"a", 'a', 30}, {"1", '1', 2},  {"0", '0', 11}, {"\r", 13, 28},
      {"\n", 10, 28}, {" ", ' ', 57}, {"\t", 9, 15},  {"?", '?', 53},
  };
  ExpectKeys(cases);
}

// Keys read one at a time from the input: nothing beyond a key is taken, and an escape not
// followed by a sequence is a key of its own or Alt with the next character.
TEST(Keyboard, SequencesAreReadOneKeyAtATime) {
  struct Key {
    int character;
    int scan;
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Key> keys;
    std::string rest;  // left on the input
  };
  const Case cases[] = {
      // The dialog's edge case: an arrow key, then "y", are two keys.
      {"arrow then letter", "\x1b[Ay\r\n", {{0, 72}, {'y', 21}}, "\r\n"},
      {"escape alone is the Esc key", "\x1b", {{27, 1}}, ""},
      {"escape with a character is Alt with that key",
       "\x1bx\x1b"  // split: "1" would join the escape as a hex digit
       "1",
       {{0, 45}, {0, 120}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StdinFrom input(c.bytes);
    for (const Key& expected : c.keys) {
      const BiosKey key = BiosKeyWait();
      EXPECT_EQ(key.character, expected.character);
      EXPECT_EQ(key.scan, expected.scan);
    }
    EXPECT_EQ(input.Rest(), c.rest);
  }
}

TEST(Keyboard, EndOfInputStopsLikeAnEndOfFileOnTheConsole) {
  StdinFrom input("y");
  EXPECT_EQ(BiosKeyWait().character, 'y');
  Stop stop = test::CaughtStop([] { BiosKeyWait(); });
  EXPECT_EQ(stop.status, 1);
  EXPECT_EQ(stop.message, "\r\nrun-time error F" + std::to_string(kIoErrorBase + ErrEndOfFile) +
                              ": READ(CON)\r\n\r\n");
}

// On a terminal: keys come without Enter and without echo, an escape alone is Esc, and the
// terminal's settings are as before once the key is read.
TEST(Keyboard, OnATerminalKeysComeOneByOneAndTheSettingsAreRestored) {
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    termios before{}, after{};
    tcgetattr(0, &before);
    if (::write(1, "S\n", 2) != 2)
      _exit(3);
    BiosKey up = BiosKeyWait();
    BiosKey esc = BiosKeyWait();
    BiosKey y = BiosKeyWait();
    tcgetattr(0, &after);
    bool restored = before.c_lflag == after.c_lflag && before.c_iflag == after.c_iflag;
    char report[64];
    int n = std::snprintf(report, sizeof report, "K%d,%d;%d,%d;%d,%d;%s\n", up.character, up.scan,
                          esc.character, esc.scan, y.character, y.scan,
                          restored ? "restored" : "changed");
    if (::write(1, report, static_cast<std::size_t>(n)) != n)
      _exit(3);
    _exit(0);
  }
  std::string seen;
  auto readUntil = [&](const std::string& what) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen.find(what) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0)
        continue;
      char buffer[256];
      ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0)
        break;
      seen.append(buffer, static_cast<std::size_t>(n));
    }
  };
  readUntil("S");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_EQ(::write(master, "\x1b[A", 3), 3);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_EQ(::write(master, "\x1b", 1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(::write(master, "y", 1), 1);
  readUntil("\x04");  // that is: until the child has ended and closed the terminal
  int status = 0;
  waitpid(pid, &status, 0);
  ::close(master);
  EXPECT_NE(seen.find("K0,72;27,1;121,21;restored"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("y"), std::string::npos) << "echoed: " << seen;
}

}  // namespace
}  // namespace bravelt
