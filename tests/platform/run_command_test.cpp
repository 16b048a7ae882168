#include "platform/run_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "redirect.h"
#include "testlib.h"

namespace bravelt {
namespace {

using test::EnvironmentScope;
using test::InDirectory;
using test::StandIn;
using test::WorkDir;
using test::WriteScript;

class RunCommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("bin/.keep", "");
    WriteScript(dir_.file("bin/command.com"), StandIn("path", 7));
    env_.set("PATH", dir_.file("bin"));
    env_.set("COMSPEC", std::nullopt);
  }
  WorkDir dir_;
  EnvironmentScope env_;
};

TEST_F(RunCommandLineTest, WithoutComspecCommandComIsFoundAlongThePath) {
  InDirectory here(dir_.path());
  EXPECT_EQ(RunCommandLine("DIR X   "), 7);
  EXPECT_EQ(dir_.read("path.args"), "</c><DIR X   >");  // trailing blanks handed over
}

TEST_F(RunCommandLineTest, ComspecNamesTheCommandProcessor) {
  WriteScript(dir_.file("shell.exe"), StandIn("comspec", 3));
  env_.set("COMSPEC", dir_.file("shell.exe"));
  InDirectory here(dir_.path());
  EXPECT_EQ(RunCommandLine("REN A B"), 3);
  EXPECT_EQ(dir_.read("comspec.args"), "</c><REN A B>");
  EXPECT_FALSE(dir_.exists("path.args"));
}

TEST_F(RunCommandLineTest, MissingOrForbiddenComspecGivesWayToCommandCom) {
  dir_.write("plain.txt", "not a program");
  chmod(dir_.file("plain.txt").c_str(), 0644);
  for (const std::string& comspec : {dir_.file("missing.exe"), dir_.file("plain.txt"),
                                     dir_.file("nodir/x.exe"), std::string("nosuch.exe")}) {
    env_.set("COMSPEC", comspec);
    InDirectory here(dir_.path());
    EXPECT_EQ(RunCommandLine("DEL A"), 7) << comspec;
    EXPECT_EQ(dir_.read("path.args"), "</c><DEL A>") << comspec;
    dir_.remove("path.args");
  }
}

// A program that exists and may be run but cannot be started: nothing is started at all.
TEST_F(RunCommandLineTest, ComspecThatCannotBeStartedGivesMinusOne) {
  dir_.write("broken.exe", "no interpreter line, no binary");
  chmod(dir_.file("broken.exe").c_str(), 0755);
  env_.set("COMSPEC", dir_.file("broken.exe"));
  InDirectory here(dir_.path());
  EXPECT_EQ(RunCommandLine("DEL A"), -1);
  EXPECT_FALSE(dir_.exists("path.args"));
}

TEST_F(RunCommandLineTest, TheCommandEndsAtTheFirstNul) {
  InDirectory here(dir_.path());
  RunCommandLine(std::string("PENTO2.EXE \0    ", 16));
  EXPECT_EQ(dir_.read("path.args"), "</c><PENTO2.EXE >");
}

TEST_F(RunCommandLineTest, TheChildWorksInTheCurrentDirectoryAndGetsTheEnvironment) {
  WriteScript(dir_.file("bin/command.com"),
              "#!/bin/sh\nprintf '%s' \"$BRAVELT_PROBE\" > probe.txt\n");
  env_.set("BRAVELT_PROBE", "inherited");
  InDirectory here(dir_.path());
  EXPECT_EQ(RunCommandLine("X"), 0);
  EXPECT_EQ(dir_.read("probe.txt"), "inherited");
}

// With no command.com along the path, the one beside the running program is used: the suite's
// own command processor, built into the same directory.
TEST_F(RunCommandLineTest, CommandComBesideTheRunningProgram) {
  env_.set("PATH", "/nonexistent");
  dir_.write("LOSE.AUX", "x");
  InDirectory here(dir_.path());
  EXPECT_EQ(RunCommandLine("IF EXIST LOSE.AUX     DEL LOSE.AUX    "), 0);
  EXPECT_FALSE(dir_.exists("LOSE.AUX"));
}

}  // namespace
}  // namespace bravelt
