// CONGRID end to end: the mode, the region files it reads, the open-boundary segments of
// "OPBOUN.AUX" and the closed region of "IZVOR.AUX".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "region_fixture.h"
#include "testlib.h"

namespace bravelt::test {
namespace {

std::string Segment(int i0, int j0, int di, int dj, int lengthLessOne) {
  return I4(i0) + I4(j0) + I4(di) + I4(dj) + I4(1) + I4(lengthLessOne) + "   .00E+00" + I4(1) +
         I4(1) + I4(1);
}

TEST(CongridSegment, RecordHoldsTheFirstKnotTheDirectionAndTheLength) {
  // The record of a run of four knots along column 1, rows 5 to 8.
  EXPECT_EQ(Segment(5, 2, 1, 0, 3), "   5   2   1   0   1   3   .00E+00   1   1   1");
}

// Eleven islands: 23 values, so the list takes two records; row numbers beyond 127 are kept.
const std::vector<std::string> kElevenIslands = {
    "  11 200   7 130  15   1   1   2   2   3   3   4   4   5   5   6   6   7   7   8",
    "   8   9   9"};

struct BoundaryCase {
  const char* name;
  int nr, nc;
  std::vector<std::string> islands;
  std::vector<std::string> pomocRows;
  std::vector<std::string> izvorRows;  // expected
  std::vector<std::string> segments;   // expected records of "OPBOUN.AUX"
};

void PrintTo(const BoundaryCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<BoundaryCase> BoundaryCases() {
  std::vector<BoundaryCase> cases;
  cases.push_back({"RunOfFourAlongColumnOne",
                   10,
                   6,
                   kElevenIslands,
                   {"000000", "011110", "011110", "011110", "111110", "111110", "111110", "111110",
                    "011110", "000000"},
                   {"000000", "011110", "011110", "011110", "031110", "031110", "031110", "031110",
                    "011110", "000000"},
                   {Segment(5, 2, 1, 0, 3)}});
  cases.push_back({"RunOfThreeIsIgnored",
                   10,
                   6,
                   kNoIslands,
                   {"000000", "011110", "011110", "011110", "111110", "111110", "111110", "011110",
                    "011110", "000000"},
                   {"000000", "011110", "011110", "011110", "011110", "011110", "011110", "011110",
                    "011110", "000000"},
                   {}});
  // Side 1: a run of 3 (rows 2..4), a gap, a run of 4 (rows 6..9). Side 2: runs of 4 on rows
  // 2..5 and 7..10, separated by the single row 6 where the edge knot is 0.
  cases.push_back({"TwoRunsOnOneSide",
                   12,
                   6,
                   {"   2  12   7  30  15"},
                   {"000000", "111111", "111111", "111111", "011111", "111110", "111111", "111111",
                    "111111", "011111", "011110", "000000"},
                   {"000000", "011130", "011130", "011130", "011130", "031110", "031130", "031130",
                    "031130", "011130", "011110", "000000"},
                   {Segment(6, 2, 1, 0, 3), Segment(2, 5, 1, 0, 3), Segment(7, 5, 1, 0, 3)}});
  // Water everywhere: a segment on each side; the runs along rows 1 and NR start at the knots
  // that the sides along the columns already gave the code 3.
  cases.push_back(
      {"AllFourSides",
       7,
       8,
       kNoIslands,
       {"11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111"},
       {"00000000", "03333330", "03111130", "03111130", "03111130", "03333330", "00000000"},
       {Segment(2, 2, 1, 0, 4), Segment(2, 7, 1, 0, 4), Segment(2, 2, 0, 1, 5),
        Segment(6, 2, 0, 1, 5)}});
  // 85 columns: every row takes two records (80 and 5 codes); another digit stays as it is.
  const std::string z80(80, '0'), o80(80, '1');
  cases.push_back({"RowsOfTwoRecords",
                   5,
                   85,
                   kNoIslands,
                   {o80, "11111", o80, "11111", std::string(39, '1') + "7" + std::string(40, '1'),
                    "11111", o80, "11111", o80, "11111"},
                   {z80, "00000", "0" + std::string(79, '3'), "33330",
                    "0" + std::string(38, '1') + "7" + std::string(40, '1'), "11110",
                    "0" + std::string(79, '3'), "33330", z80, "00000"},
                   {Segment(2, 2, 0, 1, 82), Segment(4, 2, 0, 1, 82)}});
  return cases;
}

class CongridBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(CongridBoundary, WritesSegmentsAndClosedRegion) {
  const BoundaryCase& c = GetParam();
  WorkDir dir;
  const std::string pomoc = RegionFile(Header(c.nr, c.nc, 1), c.islands, c.pomocRows);
  dir.Write("POMOC.AUX", pomoc);

  const RunResult r = RunCongrid(dir, "", {"0"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.Read("IZVOR.AUX"), RegionFile(Header(c.nr, c.nc, 0), c.islands, c.izvorRows));
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), Crlf(c.segments));
  EXPECT_EQ(dir.Read("POMOC.AUX"), pomoc);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"IZVOR.AUX", "OPBOUN.AUX", "POMOC.AUX"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CongridBoundary, ::testing::ValuesIn(BoundaryCases()),
                         bravelt::test::ByName());

// The 81 x 24 region of water everywhere: after closing it has 77 x 20 = 1540 mesh knots, more
// than the 1500 allowed (band 41 is within 100000/1540), so the knot check asks for a coarser
// grid: S = SQRT(1500.0/1540), N1MAX = INT(81*S) = 79, N2MAX = INT(24*S) = 23, and with the
// window's NR, NC = 81, 24 R = 1.0.
const int kModeNr = 81, kModeNc = 24;

std::vector<std::string> ModeClosedRows() {
  std::vector<std::string> rows;
  const std::string edge(kModeNc, '0');
  const std::string knots = "0" + std::string(kModeNc - 2, '3') + "0";
  const std::string inner = "03" + std::string(kModeNc - 4, '1') + "30";
  rows.push_back(edge);
  rows.push_back(knots);
  for (int i = 3; i <= kModeNr - 2; ++i) rows.push_back(inner);
  rows.push_back(knots);
  rows.push_back(edge);
  return rows;
}

const std::string kModeSegments = Crlf({Segment(2, 2, 1, 0, 78), Segment(2, 23, 1, 0, 78),
                                        Segment(2, 2, 0, 1, 21), Segment(80, 2, 0, 1, 21)});
const std::string kModeNovi =
    Crlf({"DOC\\BAY1.BAY                  ", "  79  23   .10000E+01   .00000E+00   .25000E+01",
          "   .00000E+00   .80000E+02   .00000E+00   .10000E+02   .10000E+02"});

struct ModeCase {
  const char* name;
  std::vector<std::string> args;
  bool checksMesh;    // the knot check runs (and asks for the coarser grid)
  bool writesOpboun;  // "OPBOUN.AUX" is written
};

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

class CongridMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CongridMode, DecidesWhatIsWritten) {
  const ModeCase& c = GetParam();
  WorkDir dir;
  const std::string pomoc =
      RegionFile(Header(kModeNr, kModeNc, 1), kNoIslands, UniformRows(kModeNr, kModeNc, '1'));
  dir.Write("POMOC.AUX", pomoc);
  dir.Write("DOMAIN.AUX", Domain("81", "24"));

  const RunResult r = RunCongrid(dir, "\n", c.args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.Read("POMOC.AUX"), pomoc);
  EXPECT_EQ(dir.Exists("OPBOUN.AUX"), c.writesOpboun);
  if (c.writesOpboun) {
    EXPECT_EQ(dir.Read("OPBOUN.AUX"), kModeSegments);
  }
  if (c.checksMesh) {
    EXPECT_NE(r.out.find("aborted due to a greater number of knots than allowed."),
              std::string::npos);
    EXPECT_EQ(dir.Read("NOVI.AUX"), kModeNovi);
    EXPECT_FALSE(dir.Exists("DOMAIN.AUX"));
    EXPECT_FALSE(dir.Exists("IZVOR.AUX"));
  } else {
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.Read("IZVOR.AUX"),
              RegionFile(Header(kModeNr, kModeNc, 0), kNoIslands, ModeClosedRows()));
    EXPECT_FALSE(dir.Exists("NOVI.AUX"));
    EXPECT_EQ(dir.Read("DOMAIN.AUX"), Domain("81", "24"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CongridMode,
                         ::testing::Values(ModeCase{"NoArgumentIsZero", {}, true, true},
                                           ModeCase{"Zero", {"0"}, true, true},
                                           ModeCase{"One", {"1"}, false, false},
                                           ModeCase{"Five", {"5"}, false, false},
                                           ModeCase{"ThreeDigitsReadTwo", {"123"}, false, false},
                                           ModeCase{"Negative", {"-1"}, true, false}),
                         bravelt::test::ByName());

TEST(CongridMode, LetterIsReadError) {
  WorkDir dir;
  dir.Write("POMOC.AUX", RegionFile(Header(7, 8, 1), kNoIslands, UniformRows(7, 8, '1')));
  const RunResult r = RunCongrid(dir, "", {"A"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(": READ("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("internal"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"POMOC.AUX"});
}

TEST(CongridRegion, BothRegionFilesMissingEndsSilently) {
  WorkDir dir;
  dir.Write("DOMAIN.AUX", Domain("81", "24"));
  const RunResult r = RunCongrid(dir, "", {"0"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"DOMAIN.AUX"});
}

// Without "POMOC.AUX" the mesh of "IZVOR.AUX" is checked as it stands (the header read as a free
// list) and nothing is written, whatever the mode.
TEST(CongridRegion, WithoutPomocIzvorIsOnlyChecked) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"1"}}) {
    WorkDir dir;
    const std::string izvor = RegionFile(Header(7, 8, 0), {"   1   4   4"}, UniformRows(7, 8, '1'));
    dir.Write("IZVOR.AUX", izvor);
    const RunResult r = RunCongrid(dir, "", args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.Read("IZVOR.AUX"), izvor);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"IZVOR.AUX"});
  }
}

TEST(CongridRegion, IzvorAlreadyPresentStops) {
  WorkDir dir;
  dir.Write("POMOC.AUX", RegionFile(Header(7, 8, 1), kNoIslands, UniformRows(7, 8, '1')));
  dir.Write("IZVOR.AUX", "old\r\n");
  const RunResult r = RunCongrid(dir, "", {"0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(": OPEN("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("IZVOR.AUX"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Read("IZVOR.AUX"), "old\r\n");
  // "OPBOUN.AUX" comes first and is complete.
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), Crlf({Segment(2, 2, 1, 0, 4), Segment(2, 7, 1, 0, 4),
                                          Segment(2, 2, 0, 1, 5), Segment(6, 2, 0, 1, 5)}));
}

TEST(CongridRegion, OpbounAlreadyPresentStopsInModeZeroOnly) {
  struct Case {
    const char* mode;
    int status;
    bool izvorWritten;
  };
  for (const Case& c : {Case{"0", 1, false}, Case{"2", 0, true}}) {
    SCOPED_TRACE(c.mode);
    WorkDir dir;
    dir.Write("POMOC.AUX", RegionFile(Header(7, 8, 1), kNoIslands, UniformRows(7, 8, '1')));
    dir.Write("OPBOUN.AUX", "old\r\n");
    const RunResult r = RunCongrid(dir, "", {c.mode});
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0) {
      EXPECT_NE(r.err.find(": OPEN("), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("OPBOUN.AUX"), std::string::npos) << r.err;
    }
    EXPECT_EQ(dir.Read("OPBOUN.AUX"), "old\r\n");
    EXPECT_EQ(dir.Exists("IZVOR.AUX"), c.izvorWritten);
  }
}

TEST(CongridRegion, BadCellCodeStopsNamingTheFile) {
  WorkDir dir;
  dir.Write("POMOC.AUX", RegionFile(Header(3, 4, 1), kNoIslands, {"1111", "11x1", "1111"}));
  const RunResult r = RunCongrid(dir, "", {"1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(": READ("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("POMOC.AUX"), std::string::npos) << r.err;
  EXPECT_FALSE(dir.Exists("IZVOR.AUX"));
}

}  // namespace
}  // namespace bravelt::test
