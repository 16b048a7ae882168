// The mode number read from the first command-line argument, as CONGRID and EDDY take it.
#include "shared/mode_argument.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/stop.h"
#include "testlib.h"

namespace bravelt {
namespace {

// The added null pointer ends the list but is not counted: {"eddy", "5"} becomes three pointers
// with a count of 2. The result is built on the storage of args, so args must outlive it
// unchanged.
CommandLine LineOf(std::vector<const char*>& args) {
  args.push_back(nullptr);
  return CommandLine{static_cast<int>(args.size() - 1), const_cast<char**>(args.data())};
}

TEST(ModeArgument, TwoCharactersUnderI2) {
  struct Case {
    std::vector<const char*> args;
    std::int32_t mode;
  };
  // At most two characters count, so "123" gives 12. A missing or empty argument gives 0, and a
  // second one changes nothing.
  const Case cases[] = {
      {{"eddy"}, 0},       {{"eddy", ""}, 0},       {{"eddy", "0"}, 0},   {{"eddy", "1"}, 1},
      {{"eddy", "2"}, 2},  {{"eddy", "10"}, 10},    {{"eddy", "-3"}, -3}, {{"eddy", "123"}, 12},
      {{"eddy", " 7"}, 7}, {{"eddy", "5", "9"}, 5},
  };
  // Taken by value because LineOf appends to the list.
  for (Case c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "(none)");
    Units io;
    EXPECT_EQ(ReadModeArgument(io, LineOf(c.args)), c.mode);
  }
}

TEST(ModeArgument, TextThatIsNoNumberStops) {
  std::vector<const char*> args = {"congrid", "x"};
  Units io;
  const Stop stop = test::CaughtStop([&] { ReadModeArgument(io, LineOf(args)); });
  EXPECT_EQ(stop.status, kExitIoError);
  EXPECT_NE(stop.message.find("run-time error F6"), std::string::npos) << stop.message;
}

}  // namespace
}  // namespace bravelt
