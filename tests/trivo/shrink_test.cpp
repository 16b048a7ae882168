// Window shrinking: the box of the region, its squaring and the new window.
#include <gtest/gtest.h>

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
  EXPECT_EQ(box.imax, 41);  // DJ = 32 > DI = 12
  EXPECT_EQ(run->grid.nr, 33);
  EXPECT_EQ(run->grid.nc, 33);
  EXPECT_EQ(run->grid.nrnc, 33 * 33);
  EXPECT_EQ(run->x0, 8.0f);   // X0 + 8 D
  EXPECT_EQ(run->x1, 40.0f);  // X1 - 9 D
  EXPECT_EQ(run->y0, 3.0f);   // Y0 + 3 D
  EXPECT_EQ(run->gridSide, 32.0f);
  EXPECT_TRUE(run->finalWindow);
}

TEST(ShrinkWindow, ALongRegionIsNotSquared) {
  auto run = WindowRun(Block(50, 40, 10, 40, 5, 15));
  ShrinkBox box = BoundingBox(*run);
  ASSERT_TRUE(NewWindow(*run, box));
  EXPECT_EQ(run->grid.nr, 33);
  EXPECT_EQ(run->grid.nc, 13);
  EXPECT_EQ(run->x1, 40.0f);
}

TEST(ShrinkWindow, ABoxPastTheLastRowMovesX1Outwards) {
  // A region along the whole width in rows 8 and 9 of 10: JMIN = 1, JMAX = 12, so
  // IMAX = 7 + 11 = 18 > NR.
  auto run = WindowRun(Block(10, 12, 8, 9, 2, 11));
  ShrinkBox box = BoundingBox(*run);
  ASSERT_TRUE(NewWindow(*run, box));
  EXPECT_EQ(box.imin, 7);
  EXPECT_EQ(box.imax, 18);
  EXPECT_EQ(run->grid.nr, 12);
  EXPECT_EQ(run->grid.nc, 12);
  EXPECT_EQ(run->x0, 6.0f);
  EXPECT_EQ(run->x1, 17.0f);  // 9 - (10 - 18)
}

TEST(ShrinkWindow, TheDownwardScanReachesTheFrameRingWhenTheBoxDoes) {
  // Inner cells from row 2 give IMIN = 1, so row 1 is scanned: its cell (1, 8) widens JMAX.
  Picture mask = Block(10, 10, 2, 5, 3, 4);
  mask[0][7] = '1';
  auto run = WindowRun(mask);
  ShrinkBox box = BoundingBox(*run);
  EXPECT_EQ(box.imin, 1);
  EXPECT_EQ(box.imax, 6);
  EXPECT_EQ(box.jmin, 2);
  EXPECT_EQ(box.jmax, 9);

  // Inner cells from column 2 give JMIN = 1: the cell (8, 1) widens IMAX.
  Picture side = Block(10, 10, 3, 4, 2, 3);
  side[7][0] = '1';
  auto run2 = WindowRun(side);
  box = BoundingBox(*run2);
  EXPECT_EQ(box.imin, 2);
  EXPECT_EQ(box.imax, 9);
  EXPECT_EQ(box.jmin, 1);
  EXPECT_EQ(box.jmax, 4);

  // Without inner cells at 1 the ring never counts.
  Picture inner = Block(10, 10, 4, 5, 4, 5);
  inner[0][8] = '1';
  inner[8][9] = '1';
  auto run3 = WindowRun(inner);
  box = BoundingBox(*run3);
  EXPECT_EQ(box.imin, 3);
  EXPECT_EQ(box.imax, 6);
  EXPECT_EQ(box.jmin, 3);
  EXPECT_EQ(box.jmax, 6);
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

TEST(ShrinkWindow, ASquaredWindowBeyondTheCapacityIsRefused) {
  // 40 x 120 with a region along the whole width: 120 x 120 cells.
  auto run = WindowRun(Block(40, 120, 2, 10, 2, 119));
  ShrinkBox box = BoundingBox(*run);
  EXPECT_FALSE(NewWindow(*run, box));
  EXPECT_EQ(run->grid.nr, 40);
  EXPECT_EQ(run->grid.nc, 120);
  EXPECT_EQ(run->x0, 0.0f);
  EXPECT_FALSE(run->finalWindow);
}

TEST(ShrinkWindow, Record4IsTheNewOriginTurnedBackIntoMapCoordinates) {
  // The box of the first example (IMIN = 9, JMIN = 4) with COS = 0.6 and SIN = 0.8, and the
  // origin X0F = 10, Y0F = 20 as record 3 of the file gives it:
  // XN = (8 x 0.6 - 3 x 0.8) x 1 + 10 = 12.4, YN = (3 x 0.6 + 8 x 0.8) x 1 + 20 = 28.2.
  bravelt::test::WorkDir dir;
  const std::string records = bravelt::test::Crlf(
      {"DOC\\BAY.BAY                   ", "50 40 0.6 0.8 1.0", "10.0 59.0 20.0 30.0 30.0"});
  dir.Write("DOMAIN.AUX", records);
  auto run = WindowRun(Block(50, 40, 10, 20, 5, 35));
  run->cosine = 0.6f;
  run->sine = 0.8f;
  {
    bravelt::test::CurrentDir in(dir);
    Units io;
    ShrinkWindow(*run, io);
  }
  EXPECT_EQ(dir.Read("DOMAIN.AUX"),
            records + bravelt::test::Crlf({"     .12400E+02     .28200E+02"}));
  EXPECT_EQ(run->grid.nr, 33);
  EXPECT_TRUE(run->finalWindow);
}

TEST(ShrinkWindow, Record4StartsARecordOfItsOwnBehindAnUnendedRecord3) {
  // Record 3 as the last bytes of the file, without CR LF: record 4 still follows as a record
  // of its own, and records 1 to 3 keep their text.
  bravelt::test::WorkDir dir;
  const std::string records = bravelt::test::Crlf({"DOC\\BAY.BAY", "50 40 1.0 0.0 1.0"});
  dir.Write("DOMAIN.AUX", records + "0.0 49.0 0.0 30.0 30.0");
  auto run = WindowRun(Block(50, 40, 10, 20, 5, 35));
  run->cosine = 1.0f;
  run->sine = 0.0f;
  {
    bravelt::test::CurrentDir in(dir);
    Units io;
    ShrinkWindow(*run, io);
  }
  // XN = X0F + (IMIN - 1) x D = 8, YN = Y0F + (JMIN - 1) x D = 3.
  EXPECT_EQ(
      dir.Read("DOMAIN.AUX"),
      records + bravelt::test::Crlf({"0.0 49.0 0.0 30.0 30.0", "     .80000E+01     .30000E+01"}));
}

}  // namespace
}  // namespace bravelt::trivo
