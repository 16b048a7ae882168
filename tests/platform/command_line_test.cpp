/*
 * Builds argument vectors like those of main and checks that the first argument comes back as
 * exactly two characters, padded with blanks or cut.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace bravelt {
namespace {

std::string FirstArgument(std::vector<const char*> args) {
  std::vector<char*> argv;
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  // The closing null pointer is not counted in argc, as in main.
  argv.push_back(nullptr);
  return CommandLine{static_cast<int>(args.size()), argv.data()}.FirstArgument2();
}

TEST(CommandLine, FirstArgumentAsTwoCharacters) {
  EXPECT_EQ(FirstArgument({"eddy"}), "  ");
  EXPECT_EQ(FirstArgument({"eddy", "2"}), "2 ");
  EXPECT_EQ(FirstArgument({"eddy", "10"}), "10");
  EXPECT_EQ(FirstArgument({"eddy", "123", "4"}), "12");
  EXPECT_EQ(FirstArgument({"eddy", ""}), "  ");
}

}  // namespace
}  // namespace bravelt
