// Closing the diagonal gaps and flooding from the seed cell.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "grid_pictures.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {
namespace {

using test::LayerPicture;
using test::Picture;
using test::RunWithLayer;

struct GapCase {
  const char* what;
  Picture before;
  Picture after;
};

void PrintTo(const GapCase& c, std::ostream* os) {
  *os << c.what;
}

class GapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapTest, ClosesGapsInTheOrderOfTheCount) {
  auto run = RunWithLayer(GetParam().before);
  CloseDiagonalGaps(*run);
  EXPECT_EQ(LayerPicture(*run, 1), GetParam().after) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, GapTest,
    ::testing::Values(
        // n = 1 gets its cell in row 2; the block at (2, 1) counts as n = 2 without a change;
        // the gap at (2, 2) is n = 3 and gets (3, 2).
        GapCase{
            "a diagonal line", {"1000", "0100", "0010", "0000"}, {"1000", "1100", "0110", "0000"}},
        GapCase{"the first gap counted", {"01", "10"}, {"01", "11"}},
        // The block at (1, 4) holds two cells of one row: it counts (n = 1), so the gap at
        // (2, 1) is n = 2 and gets its cell in row 2, the block's upper left cell.
        GapCase{
            "the second block counted", {"00011", "01000", "10000"}, {"00011", "11000", "10000"}},
        GapCase{"three or four cells are no gap", {"110", "011", "000"}, {"110", "011", "000"}},
        GapCase{"one row has no blocks", {"10101"}, {"10101"}},
        GapCase{"one column has no blocks", {"1", "0", "1"}, {"1", "0", "1"}}),
    test::CaseName());

// A run over the window X0 = Y0 = 0, D = 1 with the cursor at (xc, yc).
std::unique_ptr<TrivoRun> FloodRun(const Picture& layer, float xc, float yc) {
  auto run = RunWithLayer(layer);
  run->cellSize = 1.0f;
  run->cursorX = xc;
  run->cursorY = yc;
  return run;
}

TEST(Flood, StartsOneRowAndOneColumnBeyondTheCursorCell) {
  // The cursor (2.5, 4.2) lies in cell (3, 5); the seed is (4, 6), in the right-hand pocket.
  Units io;
  auto run = FloodRun({"0001000", "0001000", "0001000", "0001000", "0001000"}, 2.5f, 4.2f);
  Flood(*run, io);
  EXPECT_EQ(LayerPicture(*run, 1),
            Picture({"0001222", "0001222", "0001222", "0001222", "0001222"}));
}

TEST(Flood, MovesAlongEdgesOnlyAndReachesTheWindowEdge) {
  Units io;
  // The cursor (-1.5, -1.5) lies in cell (0, 0): the seed is (1, 1). The cell (3, 3) touches
  // the water outside the wall only at its corner (4, 4) and stays 0.
  auto run = FloodRun({"00000", "01110", "01010", "01100", "00000"}, -1.5f, -1.5f);
  Flood(*run, io);
  EXPECT_EQ(LayerPicture(*run, 1), Picture({"22222", "21112", "21012", "21122", "22222"}));
}

TEST(Flood, RowFillStopsAtTheWallsOfTheSeedRow) {
  Units io;
  // Walls in columns 2 and 6 of row 2 and a closed box around them: the seed in column 4 fills
  // columns 3, 4 and 5.
  auto run = FloodRun({"1111111", "1100011", "1111111"}, 0.5f, 2.5f);  // seed (2, 4)
  Flood(*run, io);
  EXPECT_EQ(LayerPicture(*run, 1), Picture({"1111111", "1122211", "1111111"}));
}

}  // namespace
}  // namespace bravelt::trivo
