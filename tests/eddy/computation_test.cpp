// EDDY's computation: the eddy weights, the mesh numbering with its limits, and the files
// DESNA.AUX and PARAM.AUX, run end to end in a work directory.
#include <gtest/gtest.h>

#include <functional>

#include "eddy_files.h"
#include "testlib.h"
#include "virtual_screen.h"

namespace bravelt::eddy::test {
namespace {

using bravelt::test::RunResult;
using bravelt::test::VirtualScreen;
using bravelt::test::WorkDir;

RunResult RunEddy(const WorkDir& dir, const std::vector<std::string>& args) {
  return bravelt::test::Run("eddy", dir, "", args);
}

// The number of mesh knot (i, j) in a grid whose interior knots are all mesh knots.
std::size_t KnotNumber(const Grid& g, int i, int j) {
  return static_cast<std::size_t>((i - 3) * (g.n2 - 4) + (j - 3) + 1);
}

struct WeightCase {
  const char* name;
  std::function<Grid()> grid;
  // Knots whose weight text is checked by hand: (i, j, text).
  std::vector<std::tuple<int, int, const char*>> knots;
};

void PrintTo(const WeightCase& c, std::ostream* os) {
  *os << c.name;
}

// N1 = 24 gives the spreading radius 4.
Grid OneEddy() {
  Grid g = Water(24, 12);
  g.Mark(12, 6) = '4';
  return g;
}

class Weights : public ::testing::TestWithParam<WeightCase> {};

TEST_P(Weights, DesnaHoldsTheWeightOfEveryMeshKnot) {
  const WeightCase& c = GetParam();
  const Grid g = c.grid();
  WorkDir dir;
  WriteGrid(dir, g);
  RunResult r = RunEddy(dir, {"1"});
  ASSERT_EQ(r.status, 0) << r.err;

  std::vector<std::string> expected = ExpectedWeights(g, false);
  EXPECT_EQ(expected.size(), 20u * 8u);
  EXPECT_EQ(dir.Read("DESNA.AUX"), DesnaFile(expected));
  EXPECT_EQ(dir.Read("PARAM.AUX"), kParamFile);
  std::vector<std::string> written = DesnaWeights(dir.Read("DESNA.AUX"));
  for (const auto& [i, j, text] : c.knots) {
    ASSERT_LT(KnotNumber(g, i, j) - 1, written.size());
    EXPECT_EQ(written[KnotNumber(g, i, j) - 1], text) << "knot " << i << "," << j;
  }
  // (/), the 71-character record whose first character is carriage control, (/).
  EXPECT_EQ(r.out.substr(0, 4 + 70 + 4), "\r\n\r\nPreparing data for computing the eddy" +
                                             std::string(70 - 37, ' ') + "\r\n\r\n");
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Eddy, Weights,
    ::testing::Values(
        WeightCase{"AtLimAndBeyond",
                   OneEddy,
                   {{12, 6, kWeightText[0]},
                    {12, 7, kWeightText[1]},
                    {14, 6, kWeightText[2]},
                    {13, 8, kWeightText[3]},
                    {16, 6, kWeightText[4]},
                    {14, 8, kWeightText[4]},
                    {17, 6, kZeroText},
                    {12, 10, kWeightText[4]},
                    {15, 8, kZeroText}}},
        // A mark on the outermost row is an eddy knot but nobody's nearest one.
        WeightCase{"EdgeMark",
                   [] {
                     Grid g = OneEddy();
                     g.Mark(1, 6) = '4';
                     return g;
                   },
                   {{3, 6, kZeroText}, {8, 6, kWeightText[4]}}},
        // A mark on a code-2 cell keeps its own weight 0 but spreads to its neighbours.
        WeightCase{"MarkOnCode2Cell",
                   [] {
                     Grid g = OneEddy();
                     g.Code(20, 9) = '2';
                     g.Mark(20, 9) = '4';
                     return g;
                   },
                   {{20, 9, kZeroText}, {20, 10, kWeightText[1]}, {18, 8, kWeightText[3]}}}),
    bravelt::test::ByName());

// 7 x 7 cells with a code-2 cell in the middle and an eddy at (3, 3); N1 = 7 gives LIM 1.
Grid SmallBasin() {
  Grid g = Water(7, 7);
  g.Code(4, 4) = '2';
  g.Mark(3, 3) = '4';
  return g;
}
const std::string kSmallDesna = bravelt::test::Crlf(
    {"   1",
     " .1000E+01 .5000E+00 .0000E+00 .5000E+00 .0000E+00 .0000E+00 .0000E+00 .0000E+00"
     " .0000E+00"});

TEST(Eddy, PiersNeedPlainWaterAroundAMeshKnot) {
  // Without OPIER.AUX all nine interior knots are numbered; with it only the code-2 cell,
  // whose eight neighbours are of code 1.
  for (bool piers : {false, true}) {
    WorkDir dir;
    WriteGrid(dir, SmallBasin());
    if (piers)
      dir.Write("OPIER.AUX", "   4   4\r\n");
    RunResult r = RunEddy(dir, {"1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.Read("DESNA.AUX"),
              piers ? bravelt::test::Crlf({"   1", " .0000E+00"}) : kSmallDesna)
        << "piers " << piers;
    EXPECT_EQ(ExpectedWeights(SmallBasin(), piers).size(), piers ? 1u : 9u);
    EXPECT_EQ(dir.Read("PARAM.AUX"), kParamFile);
    if (piers) {
      EXPECT_EQ(dir.Read("OPIER.AUX"), "   4   4\r\n");
    }
  }
}

struct ModeCase {
  std::vector<std::string> args;
  bool computes;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << (c.args.empty() ? "no argument" : c.args[0]);
}

class Modes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Modes, OnlyModes1AndBelowZeroCompute) {
  WorkDir dir;
  WriteGrid(dir, SmallBasin());
  dir.Write("DRAGA.AUX", "draga\r\n");
  dir.Write("INDCOL.DAT", "1 14\r\n");
  RunResult r = RunEddy(dir, GetParam().args);
  ASSERT_EQ(r.status, 0) << r.err;
  if (GetParam().computes) {
    EXPECT_EQ(dir.Read("DESNA.AUX"), kSmallDesna);
    EXPECT_EQ(dir.Read("PARAM.AUX"), kParamFile);
  } else {
    // Mode 0 ends at once; mode 2 goes to the dialog, which ends without RJESE.AUX.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.Files(),
              (std::vector<std::string>{"ADJUST.AUX", "CENTRE.AUX", "DRAGA.AUX", "INDCOL.DAT"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Eddy, Modes,
                         ::testing::Values(ModeCase{{}, false}, ModeCase{{"0"}, false},
                                           ModeCase{{"1"}, true}, ModeCase{{"-1"}, true},
                                           ModeCase{{"2"}, false}));

// Runs that end before the solver's files are written: without an eddy knot EDDY says so, with
// islands or without marks it ends at once and silently.
TEST(Eddy, EndsWithoutSolverFilesWhenThereIsNothingToSolve) {
  struct Case {
    const char* what;
    std::function<void(const WorkDir&)> files;
    const char* out;
  };
  const Case cases[] = {
      // The message is the first record after start-up: its carriage-control blank moves
      // nothing.
      {"a mark on a code-2 cell is no eddy knot",
       [](const WorkDir& dir) {
         Grid g = Water(24, 12);
         g.Code(10, 5) = '2';
         g.Mark(10, 5) = '4';
         WriteGrid(dir, g);
       },
       "There is no accettible eddy.\r\n"},
      {"islands",
       [](const WorkDir& dir) {
         WriteGrid(dir, SmallBasin());
         dir.Write("OTOK.AUX", "1\r\n");
       },
       ""},
      {"no CENTRE.AUX",
       [](const WorkDir& dir) {
         WriteGrid(dir, SmallBasin());
         dir.Remove("CENTRE.AUX");
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkDir dir;
    c.files(dir);
    RunResult r = RunEddy(dir, {"1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_FALSE(dir.Exists("DESNA.AUX"));
    EXPECT_FALSE(dir.Exists("PARAM.AUX"));
  }
}

TEST(Eddy, ProgressLineCyclesThroughFiveDots) {
  WorkDir dir;
  WriteGrid(dir, SmallBasin());
  RunResult r = RunEddy(dir, {"1"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto line = [](std::string text) {
    text.resize(34, ' ');
    return "\r" + text;
  };
  std::string cycle = line("progressing") + line("progressing .") + line("progressing ..") +
                      line("progressing ...") + line("progressing ....") +
                      line("progressing .....") + line("progressing");
  EXPECT_NE(r.out.find(cycle), std::string::npos) << r.out;
  // The line is blanked at the end.
  EXPECT_NE(r.out.find(line("") + "\x1b"), std::string::npos);
}

// A mark on the edge of the grid is no eddy knot: every knot of the mesh gets the weight 0,
// up to the largest mesh the solver's arrays hold.
TEST(Eddy, AnEdgeMarkAloneGivesZeroWeights) {
  struct Case {
    int n1, n2;
    int markColumn;  // of the mark in row 1
    std::size_t knots;
  };
  const Case cases[] = {
      {24, 12, 6, 160},
      // 100 x 25 interior knots, band width 3 * 25 + 4 = 79 <= 120.
      {104, 29, 1, 2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.knots);
    Grid g = Water(c.n1, c.n2);
    g.Mark(1, c.markColumn) = '4';
    WorkDir dir;
    WriteGrid(dir, g);
    RunResult r = RunEddy(dir, {"1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Too small"), std::string::npos);
    EXPECT_EQ(dir.Read("DESNA.AUX"), DesnaFile(std::vector<std::string>(c.knots, kZeroText)));
    EXPECT_EQ(dir.Read("PARAM.AUX"), kParamFile);
  }
}

// Limits of the solver's arrays.
struct LimitCase {
  const char* name;
  int n1, n2;
  const char* message;
  bool knotCount;  // the message names the number of knots
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

class Limits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limits, StopWithTheirMessagesAndNoFile) {
  const LimitCase& c = GetParam();
  for (const char* mode : {"-1", "1"}) {
    SCOPED_TRACE(mode);
    Grid g = Water(c.n1, c.n2);
    g.Mark(1, 1) = '4';
    WorkDir dir;
    WriteGrid(dir, g);
    RunResult r = RunEddy(dir, {mode});
    // The two limits end as EDDY's own ends do; a mesh without a knot is refused with status 1.
    ASSERT_EQ(r.status, std::string_view(c.name) == "NoKnot" ? 1 : 0) << r.err;
    EXPECT_NE(r.out.find(c.message), std::string::npos);
    EXPECT_EQ(r.out.find("Number of knots") != std::string::npos, c.knotCount);
    EXPECT_FALSE(dir.Exists("DESNA.AUX"));
    EXPECT_FALSE(dir.Exists("PARAM.AUX"));
    EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Eddy, Limits,
    ::testing::Values(
        // 61 x 41 knots.
        LimitCase{"Knots2501", 65, 45,
                  "\r\nToo small internal arrays.\r\nNumber of knots of the numerical mesh is:"
                  "  2501",
                  true},
        // 26 x 96 = 2496 knots; band width 3 * 96 + 4 = 292 > 300000 / 2496 = 120. The band limit
        // alone names no count of knots.
        LimitCase{"BandWidth", 30, 100, "\r\nToo small internal arrays.", false},
        // Four rows leave no candidate knot.
        LimitCase{"NoKnot", 4, 10, "\r\nThe numerical mesh has no knot: no file is written.",
                  false}),
    bravelt::test::ByName());

TEST(Eddy, AnOldDesnaStopsTheRun) {
  WorkDir dir;
  WriteGrid(dir, SmallBasin());
  dir.Write("DESNA.AUX", "old\r\n");
  RunResult r = RunEddy(dir, {"1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(": OPEN("), std::string::npos) << r.err;
  EXPECT_EQ(dir.Read("DESNA.AUX"), "old\r\n");
  EXPECT_FALSE(dir.Exists("PARAM.AUX"));
}

}  // namespace
}  // namespace bravelt::eddy::test
