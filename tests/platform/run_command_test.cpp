/*
 * Runs command lines through small scripts that stand in for the command processor, and learns
 * from their exit status and the .args file they leave which one was started and with what
 * arguments. The fixture puts a command.com on PATH and unsets COMSPEC, and each test changes that
 * setting to steer the search. CurrentDir makes the work directory current, so relative files land
 * where the test looks for them.
 */
#include "platform/run_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "in_dir.h"
#include "redirect.h"
#include "testlib.h"

namespace bravelt {
namespace {

using test::CurrentDir;
using test::EnvironmentScope;
using test::StandIn;
using test::WorkDir;
using test::WriteScript;

class RunCommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("bin/.keep", "");
    // Status 7 and the file path.args mark this script as the one that ran.
    WriteScript(dir_.File("bin/command.com"), StandIn("path", 7));
    env_.Set("PATH", dir_.File("bin"));
    // A COMSPEC inherited from the machine would otherwise take the place of the script on PATH.
    env_.Set("COMSPEC", std::nullopt);
  }
  WorkDir dir_;
  // Declared after dir_ and so destroyed first: the old PATH is back before the directory object
  // goes.
  EnvironmentScope env_;
};

TEST_F(RunCommandLineTest, WithoutComspecCommandComIsFoundAlongThePath) {
  CurrentDir here(dir_);
  EXPECT_EQ(RunCommandLine("DIR X   "), 7);
  EXPECT_EQ(dir_.Read("path.args"), "</c><DIR X   >");  // trailing blanks handed over
}

TEST_F(RunCommandLineTest, ComspecNamesTheCommandProcessor) {
  WriteScript(dir_.File("shell.exe"), StandIn("comspec", 3));
  env_.Set("COMSPEC", dir_.File("shell.exe"));
  CurrentDir here(dir_);
  EXPECT_EQ(RunCommandLine("REN A B"), 3);
  EXPECT_EQ(dir_.Read("comspec.args"), "</c><REN A B>");
  EXPECT_FALSE(dir_.Exists("path.args"));
}

TEST_F(RunCommandLineTest, MissingOrForbiddenComspecGivesWayToCommandCom) {
  dir_.Write("plain.txt", "not a program");
  chmod(dir_.File("plain.txt").c_str(), 0644);
  // In turn: no such file, a file without execute permission, a missing directory, and a bare
  // name.
  for (const std::string& comspec : {dir_.File("missing.exe"), dir_.File("plain.txt"),
                                     dir_.File("nodir/x.exe"), std::string("nosuch.exe")}) {
    env_.Set("COMSPEC", comspec);
    CurrentDir here(dir_);
    EXPECT_EQ(RunCommandLine("DEL A"), 7) << comspec;
    EXPECT_EQ(dir_.Read("path.args"), "</c><DEL A>") << comspec;
    // Otherwise the next round could pass on the file left by this one.
    dir_.Remove("path.args");
  }
}

// A program that exists and may be run but cannot be started: nothing is started at all, and
// one line tells which program failed and why.
TEST_F(RunCommandLineTest, ComspecThatCannotBeStartedGivesMinusOne) {
  dir_.Write("broken.exe", "no interpreter line, no binary");
  // With execute permission but no recognisable format, the start fails with ENOEXEC, which unlike
  // the cases above does not fall back to command.com.
  chmod(dir_.File("broken.exe").c_str(), 0755);
  env_.Set("COMSPEC", dir_.File("broken.exe"));
  CurrentDir here(dir_);
  int status = 0;
  std::string told = test::CaptureStderr([&] { status = RunCommandLine("DEL A"); });
  EXPECT_EQ(status, -1);
  EXPECT_EQ(told, "No command processor could be started: COMSPEC " + dir_.File("broken.exe") +
                      ": " + std::strerror(ENOEXEC) + "\r\n");
  EXPECT_FALSE(dir_.Exists("path.args"));
}

TEST_F(RunCommandLineTest, TheCommandEndsAtTheFirstNul) {
  CurrentDir here(dir_);
  // The explicit length keeps the NUL and the four blanks after it in the string. The blank before
  // the NUL must survive.
  RunCommandLine(std::string("PENTO2.EXE \0    ", 16));
  EXPECT_EQ(dir_.Read("path.args"), "</c><PENTO2.EXE >");
}

TEST_F(RunCommandLineTest, TheChildWorksInTheCurrentDirectoryAndGetsTheEnvironment) {
  // Replaces the fixture's script. The relative name probe.txt shows the child's directory, its
  // content the child's environment.
  WriteScript(dir_.File("bin/command.com"),
              "#!/bin/sh\nprintf '%s' \"$BRAVELT_PROBE\" > probe.txt\n");
  env_.Set("BRAVELT_PROBE", "inherited");
  CurrentDir here(dir_);
  EXPECT_EQ(RunCommandLine("X"), 0);
  EXPECT_EQ(dir_.Read("probe.txt"), "inherited");
}

// With no command.com along the path, the one beside the running program is used: the suite's
// own command processor, built into the same directory.
TEST_F(RunCommandLineTest, CommandComBesideTheRunningProgram) {
  env_.Set("PATH", "/nonexistent");
  dir_.Write("LOSE.AUX", "x");
  CurrentDir here(dir_);
  EXPECT_EQ(RunCommandLine("IF EXIST LOSE.AUX     DEL LOSE.AUX    "), 0);
  EXPECT_FALSE(dir_.Exists("LOSE.AUX"));
}

}  // namespace
}  // namespace bravelt
