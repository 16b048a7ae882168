// Units and files: OPEN with OLD, NEW and UNKNOWN, the same-name reopen, CLOSE with delete,
// Exists, the bytes of written records, writes after reads, closing at the end, stop messages.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "in_dir.h"
#include "platform/io_errors.h"
#include "platform/stop.h"
#include "shared/program.h"
#include "shared/record.h"

namespace bravelt {
namespace {

using test::Crlf;
using UnitsTest = test::InWorkDir;

std::string StopMessage(int number, const char* statement, const char* unit) {
  return "\r\nrun-time error F" + std::to_string(number) + ": " + statement + "(" + unit +
         ")\r\n\r\n";
}

TEST_F(UnitsTest, OpenStatuses) {
  Units io;
  EXPECT_EQ(io.OpenStatus(1, "MISSING.AUX", FileStatus::Old), kIoErrorBase + ErrFileNotFound);
  EXPECT_FALSE(dir_.Exists("MISSING.AUX"));
  EXPECT_EQ(io.OpenStatus(1, "NEW.AUX", FileStatus::New), 0);
  EXPECT_TRUE(dir_.Exists("NEW.AUX"));
  io.Close(1);
  EXPECT_EQ(io.OpenStatus(2, "NEW.AUX", FileStatus::New), kIoErrorBase + ErrFileExists);
  EXPECT_EQ(io.OpenStatus(2, "NEW.AUX", FileStatus::Old), 0);
  EXPECT_EQ(io.OpenStatus(3, "UNK.AUX", FileStatus::Unknown), 0);
  EXPECT_TRUE(dir_.Exists("UNK.AUX"));
  EXPECT_EQ(io.OpenStatus(4, "DOC\\GULF.BAY", FileStatus::New), kIoErrorBase + ErrOpenFailed);
}

TEST_F(UnitsTest, OpenFailuresStopWithTheNameGiven) {
  Units io;
  Stop missing = test::CaughtStop([&] { io.Open(7, "DRAGA1.AUX  ", FileStatus::Old); });
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.message, StopMessage(6301, "OPEN", "DRAGA1.AUX"));
  dir_.Write("OPBOUN.AUX", "");
  EXPECT_EQ(test::CaughtStop([&] { io.Open(8, "OPBOUN.AUX", FileStatus::New); }).message,
            StopMessage(6302, "OPEN", "OPBOUN.AUX"));
}

TEST_F(UnitsTest, ReadAndWriteFailuresNameTheStatementAndTheUnit) {
  dir_.Write("A.AUX", Crlf({"  1x"}));
  Units io;
  io.Open(5, "a.aux", FileStatus::Old);  // the existing file, found without regard to case
  std::int32_t i = 0;
  struct Case {
    std::function<void()> statement;
    std::string message;
  };
  const Case cases[] = {
      {[&] { io.Read(5, "(I4)", i); }, StopMessage(6202, "READ", "a.aux")},
      {[&] { io.Read(5, "(I4)", i); }, StopMessage(6201, "READ", "a.aux")},
      {[&] { io.Write(9, "(I4)", i); }, StopMessage(6304, "WRITE", "9")},
      {[&] { io.Write(9, "(A)", "text"); }, StopMessage(6304, "WRITE", "9")},
      {[&] { io.ReadText("ab", "(I2)", i); }, StopMessage(6202, "READ", "internal")},
  };
  for (const Case& c : cases) {
    Stop stop = test::CaughtStop(c.statement);
    EXPECT_EQ(stop.status, 1);
    EXPECT_EQ(stop.message, c.message);
  }
  EXPECT_EQ(io.WriteStatus(9, "(I4)", i), kIoErrorBase + ErrUnitNotConnected);
}

TEST_F(UnitsTest, WrittenRecordsEndWithCrLf) {
  {
    Units io;
    io.Open(77, "IZVOR.AUX", FileStatus::New);
    std::int32_t nr = 3, nc = 4, iout = 1;
    float x0 = 0.5f, x1 = 12.25f, y0 = -3;
    io.Write(77, "(3I4,3E15.6)", nr, nc, iout, x0, x1, y0);
    io.Write(77, "()");
    io.Write(77, "(' end',\\)");
    io.Write(77, "(A)", std::string(" as it is "));
    io.Write(77, "(A)", "");
  }  // the unit table closes the file
  EXPECT_EQ(dir_.Read("IZVOR.AUX"),
            "   3   4   1    .500000E+00    .122500E+02   -.300000E+01\r\n\r\n end\r\n"
            " as it is \r\n\r\n");
}

TEST_F(UnitsTest, AWriteAfterReadsReplacesTheRestOfTheFile) {
  dir_.Write("DOMAIN.AUX", Crlf({"r1", "r2", "r3", "old r4", "old r5"}));
  Units io;
  io.Open(39, "DOMAIN.AUX", FileStatus::Old);
  std::string r(2, ' ');
  for (int k = 0; k < 3; ++k) io.Read(39, "(A2)", r);
  io.Write(39, "(' new r4')");
  io.Close(39);
  EXPECT_EQ(dir_.Read("DOMAIN.AUX"), Crlf({"r1", "r2", "r3", " new r4"}));
  // Written from its start, an older and longer content is not kept.
  io.Open(39, "DOMAIN.AUX", FileStatus::Unknown);
  io.Write(39, "('x')");
  io.Close(39);
  EXPECT_EQ(dir_.Read("DOMAIN.AUX"), Crlf({"x"}));
}

TEST_F(UnitsTest, ARecordWrittenBehindALastRecordWithoutLineEndIsARecordOfItsOwn) {
  dir_.Write("DOMAIN.AUX", "r1\r\nr2\r\n1. 2. 3. 4. 5.");
  Units io;
  io.Open(39, "DOMAIN.AUX");
  std::string r(2, ' ');
  io.Read(39, "(A2)", r);
  io.Read(39, "(A2)", r);
  float v[5] = {};
  io.Read(39, kFree, std::span<float>(v));
  EXPECT_EQ(v[4], 5.0f);
  io.Write(39, "(2E15.5)", 0.5f, -2.0f);
  io.Close(39);
  EXPECT_EQ(dir_.Read("DOMAIN.AUX"),
            "r1\r\nr2\r\n1. 2. 3. 4. 5.\r\n     .50000E+00    -.20000E+01\r\n");
}

TEST_F(UnitsTest, ReopenOfTheSameNameKeepsTheConnection) {
  dir_.Write("PAIR.AUX", Crlf({"1", "2", "3"}));
  Units io;
  io.Open(20, "PAIR.AUX", FileStatus::Old);
  std::int32_t v = 0;
  io.Read(20, "(I1)", v);
  // Same name in other letters, and a status that would fail for a new connection.
  EXPECT_EQ(io.OpenStatus(20, "pair.aux", FileStatus::New), 0);
  io.Read(20, "(I1)", v);
  EXPECT_EQ(v, 2);
  // Another name on the unit: the old connection is closed, the new one starts at its start.
  dir_.Write("OTHER.AUX", Crlf({"9"}));
  io.Open(20, "OTHER.AUX", FileStatus::Old);
  io.Read(20, "(I1)", v);
  EXPECT_EQ(v, 9);
}

TEST_F(UnitsTest, CloseKeepOrDeleteAndExists) {
  Units io;
  EXPECT_FALSE(io.Exists("REST.AUX"));
  io.Open(1, "REST.AUX", FileStatus::New);
  io.Write(1, "('a')");
  io.Close(1, CloseStatus::Keep);
  EXPECT_TRUE(io.Exists("REST.AUX"));
  EXPECT_TRUE(io.Exists("rest.aux"));
  io.Open(1, "REST.AUX", FileStatus::Old);
  io.Close(1, CloseStatus::Delete);
  EXPECT_FALSE(dir_.Exists("REST.AUX"));
  EXPECT_FALSE(io.Exists("REST.AUX"));
  io.Close(1);  // an unconnected unit: nothing happens
  dir_.Write("DOC/GULF.BAY", "x\r\n");
  EXPECT_TRUE(io.Exists("DOC\\GULF.BAY"));
  EXPECT_FALSE(io.Exists("DOC"));
}

TEST_F(UnitsTest, CloseAllFlushesEveryUnit) {
  Units io;
  io.Open(1, "ONE.AUX", FileStatus::New);
  io.Open(2, "TWO.AUX", FileStatus::New);
  io.Write(1, "(I2)", 1);
  io.Write(2, "(I2)", 2);
  io.CloseAll();
  EXPECT_EQ(dir_.Read("ONE.AUX"), " 1\r\n");
  EXPECT_EQ(dir_.Read("TWO.AUX"), " 2\r\n");
  EXPECT_EQ(io.WriteStatus(1, "(I2)", 1), kIoErrorBase + ErrUnitNotConnected);
}

// A replacement is written beside the user's file; how the unit ends decides whether it takes
// the file's place. No temporary file is left behind in any case.
TEST_F(UnitsTest, AReplacementTakesThePlaceOfTheFileOnlyWhenComplete) {
  enum class End { Close, CloseDelete, NormalEnd, FailedEnd };
  struct Case {
    End end;
    bool replaced;
  };
  const Case cases[] = {{End::Close, true},
                        {End::CloseDelete, false},
                        {End::NormalEnd, true},
                        {End::FailedEnd, false}};
  for (const Case& c : cases) {
    dir_.Write("PLOT.WPG", "old\r\n");
    {
      Units io;
      io.OpenReplacement(4, "plot.wpg");
      io.Write(4, "(A3)", "new");
      EXPECT_EQ(dir_.Read("PLOT.WPG"), "old\r\n");  // untouched while the new one is written
      if (c.end == End::Close)
        io.Close(4);
      else if (c.end == End::CloseDelete)
        io.Close(4, CloseStatus::Delete);
      else
        io.CloseAll(c.end == End::NormalEnd ? Units::RunEnd::Normal : Units::RunEnd::Failed);
    }
    EXPECT_EQ(dir_.Read("PLOT.WPG"), c.replaced ? "new\r\n" : "old\r\n");
    EXPECT_EQ(dir_.Files(), std::vector<std::string>{"PLOT.WPG"});
  }
}

TEST_F(UnitsTest, AReplacementOfANewFileCreatesItWhenComplete) {
  {
    Units io;
    io.OpenReplacement(4, "NOVI.AUX");
    io.Write(4, "(I2)", 7);
    EXPECT_FALSE(dir_.Exists("NOVI.AUX"));
  }  // a table nobody closed belongs to a failed run: nothing is created
  EXPECT_TRUE(dir_.Files().empty());
  Units io;
  io.OpenReplacement(4, "NOVI.AUX");
  io.Write(4, "(I2)", 7);
  io.Close(4);
  EXPECT_EQ(dir_.Read("NOVI.AUX"), " 7\r\n");
}

TEST_F(UnitsTest, AReplacementCannotStandInPlaceOfADirectory) {
  ASSERT_EQ(::mkdir(dir_.File("REST.AUX").c_str(), 0777), 0);
  Units io;
  EXPECT_EQ(test::CaughtStop([&] { io.OpenReplacement(5, "REST.AUX"); }).message,
            StopMessage(6303, "OPEN", "REST.AUX"));
  EXPECT_TRUE(dir_.Files().empty());
}

TEST_F(UnitsTest, ReadingBackWhatWasWritten) {
  Units io;
  io.Open(1, "BACK.AUX", FileStatus::New);
  for (std::int32_t k = 1; k <= 5000; ++k) io.Write(1, "(I6)", k);
  io.Close(1);
  io.Open(1, "BACK.AUX", FileStatus::Old);
  std::int32_t v = 0, count = 0;
  while (io.ReadOrEof(1, "(I6)", v)) ASSERT_EQ(v, ++count);
  EXPECT_EQ(count, 5000);
}

// Files beyond this size cannot be written in the child runs below: a write that would make a
// file longer fails as on a full disk.
constexpr rlim_t kFileSizeLimit = 1000;

struct ChildEnd {
  int status = -1;
  std::string err;  // standard error
};

// Runs the body as a program in a child process whose files cannot grow beyond kFileSizeLimit
// (the signal for it ignored, so that the write fails instead), in the current directory.
ChildEnd RunWithFileSizeLimit(ProgramBody body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    ::dup2(pipeFds[1], 2);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{kFileSizeLimit, kFileSizeLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    char name[] = "limited";
    char* argv[] = {name, nullptr};
    ::_exit(RunMain(1, argv, body));
  }
  ::close(pipeFds[1]);
  ChildEnd end;
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
    end.err.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int wstatus = 0;
  ::waitpid(child, &wstatus, 0);
  end.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return end;
}

// Records of 40 characters: 50 of them are more than the limit lets a file take.
void WriteRecords(Units& io, int unit, int count) {
  const std::string record(40, 'r');
  for (int k = 0; k < count; ++k) io.Write(unit, "(A)", record);
}

// A file whose data cannot all be written fails the run where it is closed, whichever close it
// is: the explicit one, the one at the end of the run, or the one of an open on another file.
TEST_F(UnitsTest, AFileThatCannotBeCompletedFailsTheRunAtItsClose) {
  struct Case {
    const char* what;
    ProgramBody body;
  };
  const Case cases[] = {
      {"explicit close",
       [](Units& io, const CommandLine&) {
         io.Open(3, "RESULT.AUX", FileStatus::New);
         WriteRecords(io, 3, 50);
         io.Close(3);
         return 0;
       }},
      {"end of the run",
       [](Units& io, const CommandLine&) {
         io.Open(3, "RESULT.AUX", FileStatus::New);
         WriteRecords(io, 3, 50);
         return 0;
       }},
      {"open on another file",
       [](Units& io, const CommandLine&) {
         io.Open(3, "RESULT.AUX", FileStatus::New);
         WriteRecords(io, 3, 50);
         io.Open(3, "OTHER.AUX", FileStatus::New);
         return 0;
       }},
      {"writes whose status is not looked at",
       [](Units& io, const CommandLine&) {
         io.Open(3, "RESULT.AUX", FileStatus::New);
         const std::string record(40, 'r');
         for (int k = 0; k < 5000; ++k) (void)io.WriteStatus(3, "(A)", record);
         io.Close(3);
         return 0;
       }},
      {"open on another file with a status",
       [](Units& io, const CommandLine&) {
         io.Open(3, "RESULT.AUX", FileStatus::New);
         WriteRecords(io, 3, 50);
         return io.OpenStatus(3, "OTHER.AUX", FileStatus::New);
       }},
  };
  for (const Case& c : cases) {
    test::WorkDir dir;
    test::CurrentDir in(dir);
    ChildEnd end = RunWithFileSizeLimit(c.body);
    EXPECT_EQ(end.status, 1) << c.what;
    EXPECT_EQ(end.err, StopMessage(6307, "CLOSE", "RESULT.AUX")) << c.what;
    EXPECT_FALSE(dir.Exists("OTHER.AUX")) << c.what;
  }
}

// A replacement that cannot be written whole leaves the file it was to replace byte for byte,
// and no temporary file, whether the failure shows at a write or at the close.
TEST_F(UnitsTest, AReplacementOnAFullDiskLeavesTheOldFile) {
  struct Case {
    const char* what;
    ProgramBody body;
    std::string message;
  };
  const Case cases[] = {
      {"close",
       [](Units& io, const CommandLine&) {
         io.OpenReplacement(4, "PLOT.WPG");
         WriteRecords(io, 4, 50);
         io.Close(4);
         return 0;
       },
       StopMessage(6307, "CLOSE", "PLOT.WPG")},
      {"end of the run",
       [](Units& io, const CommandLine&) {
         io.OpenReplacement(4, "PLOT.WPG");
         WriteRecords(io, 4, 50);
         return 0;
       },
       StopMessage(6307, "CLOSE", "PLOT.WPG")},
      // Enough records that the data goes out before the close.
      {"write",
       [](Units& io, const CommandLine&) {
         io.OpenReplacement(4, "PLOT.WPG");
         WriteRecords(io, 4, 5000);
         return 0;
       },
       StopMessage(6306, "WRITE", "PLOT.WPG")},
      // Closed together with a smaller file that is complete, which must not take its place
      // either.
      {"close together",
       [](Units& io, const CommandLine&) {
         io.OpenReplacement(5, "REST.AUX");
         WriteRecords(io, 5, 1);
         io.OpenReplacement(4, "PLOT.WPG");
         WriteRecords(io, 4, 50);
         io.CloseTogether({5, 4});
         return 0;
       },
       StopMessage(6307, "CLOSE", "PLOT.WPG")},
  };
  const std::string old = Crlf({"old", std::string(500, 'o')});
  for (const Case& c : cases) {
    test::WorkDir dir;
    test::CurrentDir in(dir);
    dir.Write("PLOT.WPG", old);
    dir.Write("REST.AUX", "rest\r\n");
    ChildEnd end = RunWithFileSizeLimit(c.body);
    EXPECT_EQ(end.status, 1) << c.what;
    EXPECT_EQ(end.err, c.message) << c.what;
    EXPECT_EQ(dir.Read("PLOT.WPG"), old) << c.what;
    EXPECT_EQ(dir.Read("REST.AUX"), "rest\r\n") << c.what;
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"PLOT.WPG", "REST.AUX"})) << c.what;
  }
}

}  // namespace
}  // namespace bravelt
