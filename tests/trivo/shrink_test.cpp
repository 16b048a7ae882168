// Window shrinking: the box of the region, its squaring and the new window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "grid_pictures.h"
#include "in_dir.h"
#include "testlib.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {
namespace {

using test::Block;
using test::Picture;
using test::RunWithLayer;

std::unique_ptr<TrivoRun> WindowRun(const Picture& mask) {
  auto run = RunWithLayer(mask);
  run->x0 = 0.0f;
  run->x1 = static_cast<float>(run->grid.nr - 1);
  run->y0 = 0.0f;
  run->gridSide = run->x1;
  run->cellSize = 1.0f;
  return run;
}

TEST(ShrinkWindow, WidensTheBoxByOneCellAndSquaresIt) {
  auto run = WindowRun(Block(50, 40, 10, 20, 5, 35));
  ShrinkBox box = BoundingBox(*run);
  EXPECT_TRUE(box.any);
  EXPECT_EQ(box.imin, 9);
  EXPECT_EQ(box.imax, 21);
  EXPECT_EQ(box.jmin, 4);
  EXPECT_EQ(box.jmax, 36);
  ASSERT_TRUE(NewWindow(*run, box));
  EXPECT_EQ(box.imax, 41);  // the box is 32 columns wide and 12 rows high
  EXPECT_EQ(run->grid.nrnc, 33 * 33);
  EXPECT_EQ(run->gridSide, 32.0f);
  EXPECT_TRUE(run->finalWindow);
}

struct WindowCase {
  const char* what;
  Picture mask;  // on a window of cell size 1 from the origin (0, 0)
  bool made;     // false: beyond the capacity, the window stays as it was
  std::int32_t nr, nc;
  float x0, x1, y0;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.what;
}

class NewWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(NewWindowTest, MovesTheWindowOntoTheBox) {
  const WindowCase& c = GetParam();
  auto run = WindowRun(c.mask);
  ShrinkBox box = BoundingBox(*run);
  EXPECT_EQ(NewWindow(*run, box), c.made) << c.what;
  EXPECT_EQ(run->grid.nr, c.nr) << c.what;
  EXPECT_EQ(run->grid.nc, c.nc) << c.what;
  EXPECT_EQ(run->x0, c.x0) << c.what;
  EXPECT_EQ(run->x1, c.x1) << c.what;
  EXPECT_EQ(run->y0, c.y0) << c.what;
  EXPECT_EQ(run->finalWindow, c.made) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NewWindowTest,
    ::testing::Values(
        // Rows 9..41 after squaring, columns 4..36: x0 + 8, x1 - 9, y0 + 3.
        WindowCase{"squared", Block(50, 40, 10, 20, 5, 35), true, 33, 33, 8.0f, 40.0f, 3.0f},
        WindowCase{"a long region is not squared", Block(50, 40, 10, 40, 5, 15), true, 33, 13, 8.0f,
                   40.0f, 3.0f},
        // A region along the whole width in rows 8 and 9 of 10: jmin = 1, jmax = 12, so
        // imax = 7 + 11 = 18 > NR, and x1 = 9 - (10 - 18) moves outwards.
        WindowCase{"a box past the last row", Block(10, 12, 8, 9, 2, 11), true, 12, 12, 6.0f, 17.0f,
                   0.0f},
        // 40 x 120 with a region along the whole width: 120 x 120 cells.
        WindowCase{"beyond the capacity", Block(40, 120, 2, 10, 2, 119), false, 40, 120, 0.0f,
                   39.0f, 0.0f}),
    test::CaseName());

struct RingCase {
  const char* what;
  Picture mask;
  std::int32_t imin, imax, jmin, jmax;
};

// A 10 x 10 mask: the block of cells (i1..i2, j1..j2) and further cells.
Picture BlockWith(int i1, int i2, int j1, int j2, std::vector<std::pair<int, int>> cells) {
  Picture mask = Block(10, 10, i1, i2, j1, j2);
  for (const auto& [i, j] : cells) mask[i - 1][j - 1] = '1';
  return mask;
}

TEST(ShrinkWindow, TheDownwardScanReachesTheFrameRingWhenTheBoxDoes) {
  const RingCase cases[] = {
      // Inner cells from row 2 give imin = 1, so row 1 is scanned: its cell (1, 8) widens jmax.
      {"box at row 1", BlockWith(2, 5, 3, 4, {{1, 8}}), 1, 6, 2, 9},
      // Inner cells from column 2 give jmin = 1: the cell (8, 1) widens imax.
      {"box at column 1", BlockWith(3, 4, 2, 3, {{8, 1}}), 2, 9, 1, 4},
      // Without inner cells at 1 the ring never counts.
      {"box off the ring", BlockWith(4, 5, 4, 5, {{1, 9}, {9, 10}}), 3, 6, 3, 6},
  };
  for (const RingCase& c : cases) {
    auto run = WindowRun(c.mask);
    const ShrinkBox box = BoundingBox(*run);
    EXPECT_EQ(box.imin, c.imin) << c.what;
    EXPECT_EQ(box.imax, c.imax) << c.what;
    EXPECT_EQ(box.jmin, c.jmin) << c.what;
    EXPECT_EQ(box.jmax, c.jmax) << c.what;
  }
}

TEST(ShrinkWindow, OnlyRingCellsLeaveNoBox) {
  Picture ring = Block(6, 6, 1, 1, 1, 6);
  auto run = WindowRun(ring);
  const ShrinkBox box = BoundingBox(*run);
  EXPECT_FALSE(box.any);
  EXPECT_EQ(box.imin, 6);
  EXPECT_EQ(box.imax, 6);
  EXPECT_EQ(box.jmin, 6);
  EXPECT_EQ(box.jmax, 6);
}

struct OriginCase {
  const char* what;
  std::string records;  // the window's records as the file holds them
  float cosine, sine;
  std::string expected;  // the whole file after the shrinking
};

void PrintTo(const OriginCase& c, std::ostream* os) {
  *os << c.what;
}

class ShrunkOriginTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(ShrunkOriginTest, IsWrittenBehindTheWindowInMapCoordinates) {
  const OriginCase& c = GetParam();
  bravelt::test::WorkDir dir;
  dir.Write("DOMAIN.AUX", c.records);
  auto run = WindowRun(Block(50, 40, 10, 20, 5, 35));
  run->cosine = c.cosine;
  run->sine = c.sine;
  {
    bravelt::test::CurrentDir in(dir);
    Units io;
    ShrinkWindow(*run, io);
  }
  EXPECT_EQ(dir.Read("DOMAIN.AUX"), c.expected) << c.what;
  EXPECT_EQ(run->grid.nr, 33);
  EXPECT_TRUE(run->finalWindow);
}

// The box of the first example: imin = 9, jmin = 4, cell size 1.
const std::string kTurnedWindow = bravelt::test::Crlf(
    {"DOC\\BAY.BAY                   ", "50 40 0.6 0.8 1.0", "10.0 59.0 20.0 30.0 30.0"});
const std::string kUnendedWindow =
    bravelt::test::Crlf({"DOC\\BAY.BAY", "50 40 1.0 0.0 1.0"}) + "0.0 49.0 0.0 30.0 30.0";

INSTANTIATE_TEST_SUITE_P(
    Windows, ShrunkOriginTest,
    ::testing::Values(
        // x = (8 x 0.6 - 3 x 0.8) x 1 + 10 = 12.4, y = (3 x 0.6 + 8 x 0.8) x 1 + 20 = 28.2.
        OriginCase{"turned back into map coordinates", kTurnedWindow, 0.6f, 0.8f,
                   kTurnedWindow + bravelt::test::Crlf({"     .12400E+02     .28200E+02"})},
        // The third record as the last bytes of the file, without CR LF: the origin still
        // follows as a record of its own, and the window's records keep their text;
        // x = 0 + 8 x 1, y = 0 + 3 x 1.
        OriginCase{
            "behind an unended third record", kUnendedWindow, 1.0f, 0.0f,
            kUnendedWindow + "\r\n" + bravelt::test::Crlf({"     .80000E+01     .30000E+01"})}),
    test::CaseName());

}  // namespace
}  // namespace bravelt::trivo
