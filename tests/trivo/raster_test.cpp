// Rasterising: the cells of a segment, the coastline and island stages, the island masks.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "grid_pictures.h"
#include "in_dir.h"
#include "testlib.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {
namespace {

using test::AddPoints;
using test::Block;
using test::LayerPicture;
using test::Picture;
using test::RunWithLayer;

TEST(DrawSegment, TruncatesTheInterpolationTheSameFromEitherEnd) {
  const Picture expected = {
      "100000", "100000", "010000", "001000", "000000",
  };
  auto run = RunWithLayer(Block(5, 6, 1, 0, 1, 0));
  DrawSegment(*run, {1, 1}, {4, 3});
  EXPECT_EQ(LayerPicture(*run, 1), expected);
  EXPECT_EQ(LayerPicture(*run, 2), Picture({"200000", "200000", "020000", "002000", "000000"}));
  auto back = RunWithLayer(Block(5, 6, 1, 0, 1, 0));
  DrawSegment(*back, {4, 3}, {1, 1});
  EXPECT_EQ(LayerPicture(*back, 1), expected);
}

TEST(DrawSegment, PassesOverCellsOutsideTheWindow) {
  auto run = RunWithLayer(Block(4, 4, 1, 0, 1, 0));
  DrawSegment(*run, {-2, 0}, {6, 4});  // N = 8: the cells of S = 3 .. 6 lie in the window
  EXPECT_EQ(LayerPicture(*run, 1), Picture({"1000", "0100", "0100", "0010"}));
}

TEST(DrawSegment, FarCellsGiveTheSameCellsWithoutOverflow) {
  // N = 200000 and N x J1 beyond 32 bits: the row through the window is drawn all the same.
  auto run = RunWithLayer(Block(3, 5, 1, 0, 1, 0));
  DrawSegment(*run, {2, -100000}, {2, 100000});
  EXPECT_EQ(LayerPicture(*run, 1), Picture({"00000", "11111", "00000"}));
  // Cells at the ends of the 32-bit range: N is about 4 x 10^9.
  auto far = RunWithLayer(Block(3, 5, 1, 0, 1, 0));
  DrawSegment(*far, {-2000000000, -2000000000}, {2000000000, 2000000000});
  EXPECT_EQ(LayerPicture(*far, 1), Picture({"10000", "01000", "00100"}));
  auto steep = RunWithLayer(Block(4, 4, 1, 0, 1, 0));
  DrawSegment(*steep, {2147483647, 3}, {-2147483647, 2});
  EXPECT_EQ(LayerPicture(*steep, 1), Picture({"0100", "0100", "0100", "0100"}));
}

// A run over the window X0 = Y0 = 0, D = 1 (the cell of (x, y) is (INT(x) + 1, INT(y) + 1)).
std::unique_ptr<TrivoRun> StageRun(int nr, int nc, bool finalWindow,
                                   const std::vector<std::array<float, 3>>& points) {
  auto run = RunWithLayer(Block(nr, nc, 1, 0, 1, 0));
  run->cellSize = 1.0f;
  run->finalWindow = finalWindow;
  AddPoints(*run, points);
  return run;
}

TEST(Rasterise, TheCoastlineJoinsItsPointsInFileOrderAndStaysOpen) {
  // Digits 1, 1, 2, 1: three segments; the last point is not joined to the first. An island
  // point between them (code 10) is passed over; the first pass draws no island.
  auto run = StageRun(
      6, 6, false,
      {{1, 0.5f, 0.5f}, {1, 0.5f, 3.5f}, {10, 4.5f, 4.5f}, {2, 3.5f, 3.5f}, {1, 3.5f, 0.5f}});
  bravelt::test::WorkDir dir;
  {
    bravelt::test::CurrentDir in(dir);
    Units io;
    Rasterise(*run, io);
    EXPECT_EQ(dir.Read("OTOK.AUX"), "");
  }
  EXPECT_EQ(LayerPicture(*run, 1), Picture({
                                       "111100",
                                       "000100",
                                       "000100",
                                       "111100",
                                       "000000",
                                       "000000",
                                   }));
  // With an island: "OTOK.AUX" is created, and stays empty and open after the first pass.
  EXPECT_TRUE(dir.Exists("OTOK.AUX"));
}

TEST(Rasterise, IslandsAreRingsAndTheirMasksGoToOtok) {
  bravelt::test::WorkDir dir;
  // Island 1: one point at cell (3, 3), on a 6 x 7 window: its block covers rows 1..5 and
  // columns 1..5. Island 2 has no point, island 3 lies wholly outside: neither is written.
  auto run = StageRun(
      6, 7, true,
      {{1, 5.5f, 0.5f}, {1, 5.5f, 6.5f}, {10, 2.5f, 2.5f}, {12, 20.0f, 1.0f}, {12, 21.0f, 3.0f}});
  {
    bravelt::test::CurrentDir in(dir);
    Units io;
    Rasterise(*run, io);
  }
  EXPECT_EQ(LayerPicture(*run, 1), Picture({
                                       "0000000",
                                       "0000000",
                                       "0010000",
                                       "0000000",
                                       "0000000",
                                       "1111111",
                                   }));
  EXPECT_EQ(dir.Read("OTOK.AUX"), bravelt::test::Crlf({"   1", "1111100", "1111100", "1111100",
                                                       "1111100", "1111100", "0000000"}));
}

TEST(GrowIslandMask, OnlyOutlineCellsOffTheTwoOuterRingsGrow) {
  // (3, 3) grows into rows and columns 1..5; (2, 7) is too near the edge and adds only itself.
  auto run = RunWithLayer(Block(8, 8, 1, 0, 1, 0));
  run->Scratch(3, 3) = 2;
  run->Scratch(2, 7) = 2;
  EXPECT_TRUE(GrowIslandMask(*run));
  Picture expected = Block(8, 8, 1, 5, 1, 5);
  expected[1][6] = '1';
  EXPECT_EQ(LayerPicture(*run, 2), expected);
}

TEST(GrowIslandMask, ANarrowWindowKeepsTheOutlineAlone) {
  auto run = RunWithLayer(Block(4, 9, 1, 0, 1, 0));
  run->Scratch(2, 5) = 2;
  run->Scratch(3, 5) = 2;
  EXPECT_TRUE(GrowIslandMask(*run));
  EXPECT_EQ(LayerPicture(*run, 2), Block(4, 9, 2, 3, 5, 5));
  auto empty = RunWithLayer(Block(4, 9, 1, 0, 1, 0));
  EXPECT_FALSE(GrowIslandMask(*empty));
}

}  // namespace
}  // namespace bravelt::trivo
