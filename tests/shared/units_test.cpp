// Units and files: OPEN with OLD, NEW and UNKNOWN, the same-name reopen, CLOSE with delete,
// Exists, the bytes of written records, writes after reads, closing at the end, stop messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "in_dir.h"
#include "platform/stop.h"
#include "shared/io_errors.h"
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
  EXPECT_EQ(io.open_status(1, "MISSING.AUX", FileStatus::Old), IoErrorBase + ErrFileNotFound);
  EXPECT_FALSE(dir_.exists("MISSING.AUX"));
  EXPECT_EQ(io.open_status(1, "NEW.AUX", FileStatus::New), 0);
  EXPECT_TRUE(dir_.exists("NEW.AUX"));
  io.close(1);
  EXPECT_EQ(io.open_status(2, "NEW.AUX", FileStatus::New), IoErrorBase + ErrFileExists);
  EXPECT_EQ(io.open_status(2, "NEW.AUX", FileStatus::Old), 0);
  EXPECT_EQ(io.open_status(3, "UNK.AUX", FileStatus::Unknown), 0);
  EXPECT_TRUE(dir_.exists("UNK.AUX"));
  EXPECT_EQ(io.open_status(4, "DOC\\GULF.BAY", FileStatus::New), IoErrorBase + ErrOpenFailed);
}

TEST_F(UnitsTest, OpenFailuresStopWithTheNameGiven) {
  Units io;
  try {
    io.open(7, "DRAGA1.AUX  ", FileStatus::Old);
    ADD_FAILURE();
  } catch (const Stop& s) {
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.message, StopMessage(6301, "OPEN", "DRAGA1.AUX"));
  }
  dir_.write("OPBOUN.AUX", "");
  try {
    io.open(8, "OPBOUN.AUX", FileStatus::New);
    ADD_FAILURE();
  } catch (const Stop& s) {
    EXPECT_EQ(s.message, StopMessage(6302, "OPEN", "OPBOUN.AUX"));
  }
}

TEST_F(UnitsTest, ReadAndWriteFailuresNameTheStatementAndTheUnit) {
  dir_.write("A.AUX", Crlf({"  1x"}));
  Units io;
  io.open(5, "a.aux", FileStatus::Old);  // the existing file, found without regard to case
  std::int32_t i = 0;
  try {
    io.read(5, "(I4)", i);
    ADD_FAILURE();
  } catch (const Stop& s) {
    EXPECT_EQ(s.message, StopMessage(6202, "READ", "a.aux"));
  }
  try {
    io.read(5, "(I4)", i);
    ADD_FAILURE();
  } catch (const Stop& s) {
    EXPECT_EQ(s.message, StopMessage(6201, "READ", "a.aux"));
  }
  try {
    io.write(9, "(I4)", i);
    ADD_FAILURE();
  } catch (const Stop& s) {
    EXPECT_EQ(s.message, StopMessage(6304, "WRITE", "9"));
  }
  try {
    io.read_text("ab", "(I2)", i);
    ADD_FAILURE();
  } catch (const Stop& s) {
    EXPECT_EQ(s.message, StopMessage(6202, "READ", "internal"));
  }
  EXPECT_EQ(io.write_status(9, "(I4)", i), IoErrorBase + ErrUnitNotConnected);
}

TEST_F(UnitsTest, WrittenRecordsEndWithCrLf) {
  {
    Units io;
    io.open(77, "IZVOR.AUX", FileStatus::New);
    std::int32_t nr = 3, nc = 4, iout = 1;
    float x0 = 0.5f, x1 = 12.25f, y0 = -3;
    io.write(77, "(3I4,3E15.6)", nr, nc, iout, x0, x1, y0);
    io.write(77, "()");
    io.write(77, "(' end',\\)");
  }  // the unit table closes the file
  EXPECT_EQ(dir_.read("IZVOR.AUX"),
            "   3   4   1    .500000E+00    .122500E+02   -.300000E+01\r\n\r\n end\r\n");
}

TEST_F(UnitsTest, AWriteAfterReadsReplacesTheRestOfTheFile) {
  dir_.write("DOMAIN.AUX", Crlf({"r1", "r2", "r3", "old r4", "old r5"}));
  Units io;
  io.open(39, "DOMAIN.AUX", FileStatus::Old);
  std::string r(2, ' ');
  for (int k = 0; k < 3; ++k) io.read(39, "(A2)", r);
  io.write(39, "(' new r4')");
  io.close(39);
  EXPECT_EQ(dir_.read("DOMAIN.AUX"), Crlf({"r1", "r2", "r3", " new r4"}));
  // Written from its start, an older and longer content is not kept.
  io.open(39, "DOMAIN.AUX", FileStatus::Unknown);
  io.write(39, "('x')");
  io.close(39);
  EXPECT_EQ(dir_.read("DOMAIN.AUX"), Crlf({"x"}));
}

TEST_F(UnitsTest, ARecordWrittenBehindALastRecordWithoutLineEndIsARecordOfItsOwn) {
  dir_.write("DOMAIN.AUX", "r1\r\nr2\r\n1. 2. 3. 4. 5.");
  Units io;
  io.open(39, "DOMAIN.AUX");
  std::string r(2, ' ');
  io.read(39, "(A2)", r);
  io.read(39, "(A2)", r);
  float v[5] = {};
  io.read(39, Free, std::span<float>(v));
  EXPECT_EQ(v[4], 5.0f);
  io.write(39, "(2E15.5)", 0.5f, -2.0f);
  io.close(39);
  EXPECT_EQ(dir_.read("DOMAIN.AUX"),
            "r1\r\nr2\r\n1. 2. 3. 4. 5.\r\n     .50000E+00    -.20000E+01\r\n");
}

TEST_F(UnitsTest, ReopenOfTheSameNameKeepsTheConnection) {
  dir_.write("PAIR.AUX", Crlf({"1", "2", "3"}));
  Units io;
  io.open(20, "PAIR.AUX", FileStatus::Old);
  std::int32_t v = 0;
  io.read(20, "(I1)", v);
  // Same name in other letters, and a status that would fail for a new connection.
  EXPECT_EQ(io.open_status(20, "pair.aux", FileStatus::New), 0);
  io.read(20, "(I1)", v);
  EXPECT_EQ(v, 2);
  // Another name on the unit: the old connection is closed, the new one starts at its start.
  dir_.write("OTHER.AUX", Crlf({"9"}));
  io.open(20, "OTHER.AUX", FileStatus::Old);
  io.read(20, "(I1)", v);
  EXPECT_EQ(v, 9);
}

TEST_F(UnitsTest, CloseKeepOrDeleteAndExists) {
  Units io;
  EXPECT_FALSE(io.exists("REST.AUX"));
  io.open(1, "REST.AUX", FileStatus::New);
  io.write(1, "('a')");
  io.close(1, CloseStatus::Keep);
  EXPECT_TRUE(io.exists("REST.AUX"));
  EXPECT_TRUE(io.exists("rest.aux"));
  io.open(1, "REST.AUX", FileStatus::Old);
  io.close(1, CloseStatus::Delete);
  EXPECT_FALSE(dir_.exists("REST.AUX"));
  EXPECT_FALSE(io.exists("REST.AUX"));
  io.close(1);  // an unconnected unit: nothing happens
  dir_.write("DOC/GULF.BAY", "x\r\n");
  EXPECT_TRUE(io.exists("DOC\\GULF.BAY"));
  EXPECT_FALSE(io.exists("DOC"));
}

TEST_F(UnitsTest, CloseAllFlushesEveryUnit) {
  Units io;
  io.open(1, "ONE.AUX", FileStatus::New);
  io.open(2, "TWO.AUX", FileStatus::New);
  io.write(1, "(I2)", 1);
  io.write(2, "(I2)", 2);
  io.close_all();
  EXPECT_EQ(dir_.read("ONE.AUX"), " 1\r\n");
  EXPECT_EQ(dir_.read("TWO.AUX"), " 2\r\n");
  EXPECT_EQ(io.write_status(1, "(I2)", 1), IoErrorBase + ErrUnitNotConnected);
}

TEST_F(UnitsTest, ReadingBackWhatWasWritten) {
  Units io;
  io.open(1, "BACK.AUX", FileStatus::New);
  for (std::int32_t k = 1; k <= 5000; ++k) io.write(1, "(I6)", k);
  io.close(1);
  io.open(1, "BACK.AUX", FileStatus::Old);
  std::int32_t v = 0, count = 0;
  while (io.read_or_eof(1, "(I6)", v)) ASSERT_EQ(v, ++count);
  EXPECT_EQ(count, 5000);
}

}  // namespace
}  // namespace bravelt
