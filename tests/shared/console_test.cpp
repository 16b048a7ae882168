// The console's exact bytes: carriage control, the "\" rules, answers on the same line, the
// ENTER pause, long records, code page 437, end of input and stop messages.
#include <gtest/gtest.h>

#include <string>

#include "testlib.h"

namespace bravelt {
namespace {

using test::Run;
using test::RunResult;
using test::WorkDir;

RunResult Scenario(const std::string& name, const std::string& input = "") {
  WorkDir dir;
  return Run(CONSOLE_HELPER, dir, input, {name});
}

struct ConsoleCase {
  const char* scenario;
  const char* input;
  std::string out;
};

TEST(ConsoleBytes, CarriageControlAndTheBackslash) {
  const ConsoleCase cases[] = {
      // The answer is typed on the line of the question; after the answer a blank moves nothing.
      {"question", "y\n", "Continue? (Y/N):You said y\r\n\r\nZero\rPlus\r\nlast\r\n"},
      // Without "\" the answer goes on a new line.
      {"new-line-answer", "abc\r\n", "Name\r\nGot abc  \r\n"},
      {"controls", "\n", "\r\nFirst\r\n\f\b \rPage\r\n\r\n\r\nAfter\rOver\r\n"},
      {"pause", "anything typed\n", "Message\r\n\r\nPress ENTER to continue \r\n\r\nAfter\r\n"},
      {"pause-first", "\n", "\r\nPress ENTER to continue \r\n\r\n"},
      // After "\" the next record's first character is plain text.
      {"backslash-write", "", "Value:  5\r\nx\r\n"},
      // A "\" that the walk did not reach changes nothing.
      {"backslash-not-reached", "", "N=\r\nx\r\n"},
      {"long", "", std::string(300, 'a') + "\r\n"},
      {"cp437", "", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\r\n"},
      {"close", "", "a\r\nb\r\n"},
      {"free-lines", "1\n 2 3\nskipped\nabcdefg\n", "  1  2 abcde\r\n"},
      {"eof-branch", "", "eof\r\n"},
  };
  for (const ConsoleCase& c : cases) {
    RunResult r = Scenario(c.scenario, c.input);
    EXPECT_EQ(r.status, 0) << c.scenario;
    EXPECT_EQ(r.out, c.out) << c.scenario;
    EXPECT_EQ(r.err, "") << c.scenario;
  }
}

TEST(ConsoleBytes, NothingIsReadAheadOfAChildProgram) {
  RunResult r = Scenario("child", "one\ntwo\nthree\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "parent:one  child:two  \r\n\r\nparent:three\r\n");
}

TEST(ConsoleStops, EndOfInputAndBadDataStopWithTheirMessage) {
  struct StopCase {
    const char* scenario;
    const char* input;
    const char* out;
    const char* err;
  };
  const StopCase cases[] = {
      {"eof", "", "", "\r\nrun-time error F6201: READ(CON)\r\n\r\n"},
      {"bad-number", "abc\n", "Number:\r\n", "\r\nrun-time error F6202: READ(CON)\r\n\r\n"},
  };
  for (const StopCase& c : cases) {
    RunResult r = Scenario(c.scenario, c.input);
    EXPECT_EQ(r.status, 1) << c.scenario;
    EXPECT_EQ(r.out, c.out) << c.scenario;
    EXPECT_EQ(r.err, c.err) << c.scenario;
  }
}

TEST(ConsoleStops, ANormalEndDeepInTheProgramClosesTheConsole) {
  RunResult r = Scenario("end-program");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "bye\r\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace bravelt
