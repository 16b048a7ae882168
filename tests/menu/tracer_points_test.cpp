// The tracer-point conversion: measurement records, the window's frame, the grid test and
// TRACON.AUX.
#include "menu/tracer_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "in_dir.h"
#include "platform/stop.h"
#include "testlib.h"

namespace bravelt::menu {
namespace {

using test::Crlf;
using test::WorkDir;

std::string Line80(std::string text) {
  text.resize(80, ' ');
  return text;
}

struct LineCase {
  std::string line;
  LineKind kind;
  TracerPoint point;
};

TEST(MeasurementLine, RecordsAndTheirForms) {
  const LineCase cases[] = {
      {"S,1.5,2.5,10", LineKind::Point, {1.5f, 2.5f, 10.0f}},
      {"S, 1.5 2.5  10", LineKind::Point, {1.5f, 2.5f, 10.0f}},
      {"S 1.5,2.5,10", LineKind::Bad, {}},
      {"S,1.5,2.5", LineKind::Bad, {}},
      {"S,1.5,2.5,X", LineKind::Bad, {}},
      {"B1,1,2,3", LineKind::Point, {1.0f, 2.0f, 3.0f}},
      {"BX,1,2,3", LineKind::Point, {1.0f, 2.0f, 3.0f}},
      {"BC,1,2,3", LineKind::Other, {}},
      {"BC", LineKind::Other, {}},
      {"B,1,2,3", LineKind::Bad, {}},
      {"B1 1,2,3", LineKind::Bad, {}},
      {"M1,10.5,20.0", LineKind::Other, {}},
      {"s,1,2,3", LineKind::Other, {}},
      {"", LineKind::Other, {}},
      {"S,1.5E2,-2,.5", LineKind::Point, {150.0f, -2.0f, 0.5f}},
  };
  Units io;
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const MeasurementLine read = ReadMeasurementLine(io, Line80(c.line));
    const TracerPoint& point = read.point;
    EXPECT_EQ(read.kind, c.kind);
    if (c.kind == LineKind::Point) {
      EXPECT_EQ(point.x, c.point.x);
      EXPECT_EQ(point.y, c.point.y);
      EXPECT_EQ(point.concentration, c.point.concentration);
    }
  }
}

TEST(MeasurementLine, NumbersReachingTheLastColumnsReadTheirEndTwice) {
  // The numbers are read from the text behind the letter and comma, filled up to 80 characters
  // with the record's own last characters, so a number that ends in column 80 is read with
  // them repeated.
  Units io;
  std::string s = "S,1,2" + std::string(73, ',') + "37";
  ASSERT_EQ(s.size(), 80u);
  MeasurementLine read = ReadMeasurementLine(io, s);
  ASSERT_EQ(read.kind, LineKind::Point);
  EXPECT_EQ(read.point.concentration, 3737.0f);
  std::string b = "B1,1,2" + std::string(71, ',') + "375";
  ASSERT_EQ(b.size(), 80u);
  read = ReadMeasurementLine(io, b);
  ASSERT_EQ(read.kind, LineKind::Point);
  EXPECT_EQ(read.point.concentration, 375375.0f);
}

WindowValues Window(float cos, float sin, float scale, float x0, float y0) {
  WindowValues w;
  w.cosine = cos;
  w.sine = sin;
  w.scale = scale;
  w.x0 = x0;
  w.y0 = y0;
  return w;
}

TEST(WindowFrame, ScaleOutsideTheToleranceOnly) {
  // SCALE from 0.99 to 1.01 (both included) leaves the points; any other scale multiplies them.
  struct Case {
    float scale;
    float x;
    float y;
  };
  const Case cases[] = {
      {1.005f, 3.0f, -4.0f},
      {0.99f, 3.0f, -4.0f},
      {1.01f, 3.0f, -4.0f},
      {2.0f, 6.0f, -8.0f},
      {0.5f, 1.5f, -2.0f},
      {0.98f, static_cast<float>(3.0 * double(0.98f)), static_cast<float>(-4.0 * double(0.98f))}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    std::vector<TracerPoint> points = {{3.0f, -4.0f, 7.0f}};
    ToWindowFrame(points, Window(1.0f, 0.0f, c.scale, 0.0f, 0.0f));
    EXPECT_EQ(points[0].x, c.x);
    EXPECT_EQ(points[0].y, c.y);
    EXPECT_EQ(points[0].concentration, 7.0f);
  }
}

// A point moved into the window's frame: scaled first, then turned about (X0, Y0); the tracer
// value stays.
struct FrameCase {
  const char* what;
  WindowValues window;
  TracerPoint point;
  float x, y;  // expected
  bool exact;  // compared exactly, else to within 4 units in the last place
};

TEST(WindowFrame, ScaleThenRotationAboutTheWindowOrigin) {
  const FrameCase cases[] = {
      // COS 1, SIN 0 leaves the points.
      {"no turn", Window(1.0f, 0.0f, 1.0f, 10.0f, 20.0f), {11.0f, 20.0f, 5.0f}, 11.0f, 20.0f, true},
      {"no turn, far point",
       Window(1.0f, 0.0f, 1.0f, 10.0f, 20.0f),
       {-3.25f, 8.5f, 6.0f},
       -3.25f,
       8.5f,
       true},
      // A quarter turn moves (11, 20) about (10, 20) to (10, 19).
      {"quarter turn",
       Window(0.0f, 1.0f, 1.0f, 10.0f, 20.0f),
       {11.0f, 20.0f, 5.0f},
       10.0f,
       19.0f,
       true},
      // (-3.25, 8.5): DX -13.25, DY -11.5; X = DY + 10, Y = -DX + 20.
      {"quarter turn, far point",
       Window(0.0f, 1.0f, 1.0f, 10.0f, 20.0f),
       {-3.25f, 8.5f, 6.0f},
       -1.5f,
       33.25f,
       true},
      // The new X is evaluated in double precision and rounded to single precision only when it
      // is stored. (16777218, 1) about (2, 0) with COS 1, SIN 1: DX 2**24, DY 1, and the new X
      // is 2**24 + 3, which lies halfway between the single-precision neighbours 2**24 + 2 and
      // 2**24 + 4 and rounds to the even one, 2**24 + 4. Summed in single precision, 2**24 + 1
      // would round down to 2**24 first and the result would be 2**24 + 2. The new Y,
      // 1 - 2**24, is exact either way.
      {"rounded once when stored",
       Window(1.0f, 1.0f, 1.0f, 2.0f, 0.0f),
       {16777218.0f, 1.0f, 3.0f},
       16777220.0f,
       -16777215.0f,
       true},
      // SCALE 2 doubles (10, 5) to (20, 10); then a rotation by COS 0.6, SIN 0.8 about (10, 0):
      // DX 10, DY 10, X = 6 + 8 + 10, Y = 6 - 8.
      {"scale before the turn",
       Window(0.6f, 0.8f, 2.0f, 10.0f, 0.0f),
       {10.0f, 5.0f, 100.0f},
       24.0f,
       -2.0f,
       false},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TracerPoint> points = {c.point};
    ToWindowFrame(points, c.window);
    if (c.exact) {
      EXPECT_EQ(points[0].x, c.x);
      EXPECT_EQ(points[0].y, c.y);
    } else {
      EXPECT_FLOAT_EQ(points[0].x, c.x);
      EXPECT_FLOAT_EQ(points[0].y, c.y);
    }
    EXPECT_EQ(points[0].concentration, c.point.concentration);
  }
}

TEST(GridTest, RoundsToTheNearestCellHalvesAwayFromZero) {
  struct Case {
    float coordinate;
    std::int32_t count;
    bool on;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {0.0f, 20, false},     {0.5f, 20, true},   {0.49f, 20, false}, {1.0f, 20, true},
      {20.0f, 20, true},     {20.49f, 20, true}, {20.5f, 20, false}, {-0.5f, 20, false},
      {30.0f, 40, true},     {41.0f, 40, false}, {40.4f, 40, true},  {1.0e30f, 40, false},
      {-1.0e30f, 40, false}, {nan, 40, false},   {inf, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coordinate);
    EXPECT_EQ(OnGrid(c.coordinate, c.count), c.on);
  }
  EXPECT_EQ(GridCoordinate(10.0f, 10.0f, 0.5f), 0.0f);
  EXPECT_EQ(GridCoordinate(12.5f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(GridCoordinate(7.0f, 10.0f, 2.0f), -1.5f);
}

// Runs in a fresh work directory as the current directory.
class Conversion : public test::InWorkDir {
 protected:
  // DOMAIN.AUX naming DOC\GULF.BAY with the given frame.
  void Domain(const std::string& record2, const std::string& record3) {
    dir_.Write("DOMAIN.AUX", Crlf({"DOC\\GULF.BAY", record2, record3}));
  }
  // IZVOR.AUX with the header values, no island and NR rows of NC water cells.
  void Region(int nr, int nc, const std::string& reals) {
    std::vector<std::string> lines;
    char header[64];
    std::snprintf(header, sizeof header, "%4d%4d%4d", nr, nc, 0);
    lines.push_back(header + reals);
    lines.push_back("   0");
    for (int i = 0; i < nr; ++i) {
      std::string row(static_cast<std::size_t>(nc), '1');
      for (std::size_t k = 0; k < row.size(); k += 80) lines.push_back(row.substr(k, 80));
    }
    dir_.Write("IZVOR.AUX", Crlf(lines));
  }
  void Basin(const std::vector<std::string>& lines) { dir_.Write("DOC/GULF.BAY", Crlf(lines)); }

  // X0 0, X1 19, Y0 0: a step of 1 on a grid of 20 rows.
  static constexpr const char* kReals = "    .000000E+00    .190000E+02    .000000E+00";
};

TEST_F(Conversion, PointsOnTheGridGoToTraconInTheirOrder) {
  Domain("20,40,1.0,0.0,1.0", "0.0,19.0,0.0,5.0,5.0");
  Region(20, 40, kReals);
  Basin({"Gulf", "S,1.25,3.5,100", "B1,0,5,1", "B2,0.5,5,2", "S,3,30,3", "S,3,41,4",
         "S,20.4,40.4,5", "S,-0.6,1,6"});
  Units io;
  EXPECT_EQ(ConvertTracerPoints(io), ConversionEnd::PointsWritten);
  io.CloseAll();
  EXPECT_EQ(dir_.Read("TRACON.AUX"), Crlf({"    .125000E+01    .350000E+01    .100000E+03",
                                           "    .500000E+00    .500000E+01    .200000E+01",
                                           "    .300000E+01    .300000E+02    .300000E+01",
                                           "    .204000E+02    .404000E+02    .500000E+01"}));
}

// The frame on the grid of kReals, where GX = X and GY = Y.
TEST_F(Conversion, FrameKeepsOrTurnsThePointAsRead) {
  struct Case {
    const char* name;
    std::string record2, record3, basinLine, tracon;
  };
  const Case cases[] = {
      // COS 1, SIN 0 about X0 0.37: the point comes back with the X it was read with.
      {"Unturned", "20,40,1.0,0.0,1.0", "0.37,19.0,0.0,5.0,5.0", "S,3.487395,2,7",
       "    .348740E+01    .200000E+01    .700000E+01"},
      // A quarter turn about (1, 5): DX 2.5, DY 1.25; X = DY + 1, Y = 5 - DX.
      {"QuarterTurn", "20,40,0.0,1.0,1.0", "1.0,19.0,5.0,5.0,5.0", "S,3.5,6.25,7",
       "    .225000E+01    .250000E+01    .700000E+01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Domain(c.record2, c.record3);
    Region(20, 40, kReals);
    Basin({"Gulf", c.basinLine});
    {
      Units io;
      EXPECT_EQ(ConvertTracerPoints(io), ConversionEnd::PointsWritten);
      io.CloseAll();
    }
    EXPECT_EQ(dir_.Read("TRACON.AUX"), Crlf({c.tracon}));
    ASSERT_EQ(std::remove("TRACON.AUX"), 0);
  }
}

TEST_F(Conversion, GridCoordinatesUseTheRegionsOriginAndStep) {
  // The region grid has its own origin (2, -3) and step (X1 - X0)/(NR - 1) = 18/9 = 2.
  Domain("20,40,1.0,0.0,1.0", "0.0,19.0,0.0,5.0,5.0");
  Region(10, 8, "    .200000E+01    .200000E+02   -.300000E+01");
  Basin({"Gulf", "S,7,4,1.5"});
  Units io;
  EXPECT_EQ(ConvertTracerPoints(io), ConversionEnd::PointsWritten);
  io.CloseAll();
  EXPECT_EQ(dir_.Read("TRACON.AUX"), Crlf({"    .250000E+01    .350000E+01    .150000E+01"}));
}

TEST_F(Conversion, RowsOfMoreThanEightyCellsArePassedOverRecordByRecord) {
  // NR 3, NC 100: each row takes a record of 80 codes and one of 20; a file that lacks the last
  // of its six row records ends before the rows are read.
  Domain("20,40,1.0,0.0,1.0", "0.0,19.0,0.0,5.0,5.0");
  Region(3, 100, "    .000000E+00    .200000E+01    .000000E+00");
  Basin({"Gulf", "S,1,1,1"});
  {
    Units io;
    EXPECT_EQ(ConvertTracerPoints(io), ConversionEnd::PointsWritten);
  }
  EXPECT_EQ(dir_.Read("TRACON.AUX"), Crlf({"    .100000E+01    .100000E+01    .100000E+01"}));
  dir_.Remove("TRACON.AUX");
  std::string region = dir_.Read("IZVOR.AUX");
  region.erase(region.rfind(std::string(20, '1')));
  dir_.Write("IZVOR.AUX", region);
  Units io;
  EXPECT_THROW(ConvertTracerPoints(io), Stop);
  EXPECT_FALSE(dir_.Exists("TRACON.AUX"));
}

TEST_F(Conversion, EveryMeasurementRecordIsKept) {
  // More than 100 records: all of them are converted.
  Domain("20,40,1.0,0.0,1.0", "0.0,19.0,0.0,5.0,5.0");
  Region(20, 40, kReals);
  std::vector<std::string> lines = {"Gulf"};
  for (int k = 1; k <= 150; ++k) lines.push_back("S,1,2," + std::to_string(k));
  Basin(lines);
  Units io;
  EXPECT_EQ(ConvertTracerPoints(io), ConversionEnd::PointsWritten);
  io.CloseAll();
  std::string tracon = dir_.Read("TRACON.AUX");
  std::vector<std::string> expected;
  for (int k = 1; k <= 150; ++k) {
    char c[32];
    std::snprintf(c, sizeof c, ".%06dE+%02d",
                  k < 10    ? k * 100000
                  : k < 100 ? k * 10000
                            : k * 1000,
                  k < 10    ? 1
                  : k < 100 ? 2
                            : 3);
    expected.push_back(std::string("    .100000E+01    .200000E+01") +
                       std::string(15 - std::strlen(c), ' ') + c);
  }
  EXPECT_EQ(tracon, Crlf(expected));
}

TEST_F(Conversion, LinesAfterTheThousandthAreNotLookedAt) {
  Domain("20,40,1.0,0.0,1.0", "0.0,19.0,0.0,5.0,5.0");
  Region(20, 40, kReals);
  std::vector<std::string> lines = {"Gulf"};
  while (lines.size() < 999) lines.push_back("H");
  lines.push_back("S,2,2,9");   // line 1000
  lines.push_back("S broken");  // line 1001
  lines.push_back("S,3,3,9");   // line 1002
  Basin(lines);
  Units io;
  EXPECT_EQ(ConvertTracerPoints(io), ConversionEnd::PointsWritten);
  io.CloseAll();
  EXPECT_EQ(dir_.Read("TRACON.AUX"), Crlf({"    .200000E+01    .200000E+01    .900000E+01"}));
}

TEST_F(Conversion, EndsWithoutTraconWhenAbandoned) {
  struct Case {
    const char* what;
    std::vector<std::string> basin;
    int nr;
    std::string headerReals;
  };
  const Case cases[] = {
      {"bad record", {"Gulf", "S,1,1,1", "S,1,1"}, 20, kReals},
      {"no point on the grid", {"Gulf", "S,0,0,1", "H", "BC,5,5,5"}, 20, kReals},
      {"no measurement record", {"Gulf", "M1,1,1"}, 20, kReals},
      {"grid of one row", {"Gulf", "S,1,1,1"}, 1, kReals},
      {"grid of no row", {"Gulf", "S,1,1,1"}, 0, kReals},
      {"unreadable header", {"Gulf", "S,1,1,1"}, 20, "    .000000E+00    abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Domain("20,40,1.0,0.0,1.0", "0.0,19.0,0.0,5.0,5.0");
    Region(c.nr, 40, c.headerReals);
    Basin(c.basin);
    {
      Units io;
      EXPECT_EQ(ConvertTracerPoints(io), ConversionEnd::Abandoned);
    }
    EXPECT_FALSE(dir_.Exists("TRACON.AUX"));
  }
}

TEST_F(Conversion, BasinFileThatCannotBeOpenedEndsWithoutTracon) {
  dir_.Write("DOMAIN.AUX", Crlf({"DOC\\NONE.BAY", "20,40,1.0,0.0,1.0", "0.0,19.0,0.0,5.0,5.0"}));
  Region(20, 40, kReals);
  Units io;
  EXPECT_EQ(ConvertTracerPoints(io), ConversionEnd::BasinNotOpened);
  io.CloseAll();
  EXPECT_FALSE(dir_.Exists("TRACON.AUX"));
}

TEST_F(Conversion, MissingOrExistingFilesStop) {
  Basin({"Gulf", "S,1,1,1"});
  {
    Units io;  // no DOMAIN.AUX
    EXPECT_THROW(ConvertTracerPoints(io), Stop);
  }
  Domain("20,40,1.0,0.0,1.0", "0.0,19.0,0.0,5.0,5.0");
  {
    Units io;  // no IZVOR.AUX
    EXPECT_THROW(ConvertTracerPoints(io), Stop);
  }
  Region(20, 40, kReals);
  dir_.Write("TRACON.AUX", "old\r\n");
  {
    Units io;  // TRACON.AUX from before
    EXPECT_THROW(ConvertTracerPoints(io), Stop);
  }
  EXPECT_EQ(dir_.Read("TRACON.AUX"), "old\r\n");
}

}  // namespace
}  // namespace bravelt::menu
