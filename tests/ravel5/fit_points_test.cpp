// RAVEL5's fit points, layer indices and diffusion coefficient, on a run state built in the test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "ravel5/ravel5_run.h"

namespace bravelt::ravel5 {
namespace {

std::unique_ptr<Ravel5Run> Water(std::int32_t n) {
  auto run = std::make_unique<Ravel5Run>();
  run->grid.Set(n, n);
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = 1; j <= n; ++j) CellCode(*run, i, j) = 1;
  return run;
}

TEST(Ravel5FitPoints, NumberedRowByRowInTheInterior) {
  auto run = Water(7);
  FindFitPoints(*run);
  EXPECT_EQ(run->fitPointCount, 9);
  std::int32_t expected = 0;
  for (std::int32_t i = 1; i <= 7; ++i)
    for (std::int32_t j = 1; j <= 7; ++j) {
      bool inside = i >= 3 && i <= 5 && j >= 3 && j <= 5;
      EXPECT_EQ(FitPointNumber(*run, i, j), inside ? ++expected : 0) << i << "," << j;
    }
}

TEST(Ravel5FitPoints, SmallGridHasNone) {
  auto run = Water(4);
  FindFitPoints(*run);
  EXPECT_EQ(run->fitPointCount, 0);
}

struct BlockCase {
  std::int32_t i, j, code;  // one cell changed near the fit point (5, 5) of a 9 x 9 grid
  std::int32_t pierFlag;
  bool fitPoint;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
  *os << "code " << c.code << " at (" << c.i << ", " << c.j << "), pier flag " << c.pierFlag;
}

class Ravel5FitPointBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(Ravel5FitPointBlock, DecidesTheCentre) {
  const BlockCase& c = GetParam();
  auto run = Water(9);
  CellCode(*run, c.i, c.j) = c.code;
  run->pierFlag = c.pierFlag;
  FindFitPoints(*run);
  EXPECT_EQ(FitPointNumber(*run, 5, 5) != 0, c.fitPoint);
}

INSTANTIATE_TEST_SUITE_P(
    Ravel5Cells, Ravel5FitPointBlock,
    ::testing::Values(BlockCase{7, 3, 0, 0, false},   // land at a corner of the 5 x 5 block
                      BlockCase{5, 5, 2, 0, true},    // the cell's own code may be 2
                      BlockCase{5, 5, 0, 0, false},   // but not 0
                      BlockCase{4, 6, 2, 0, true},    // a neighbour of code 2 without piers
                      BlockCase{4, 6, 2, 1, false},   // with piers neighbours must be 1
                      BlockCase{7, 5, 2, 1, true},    // piers look at the 8 neighbours only
                      BlockCase{5, 8, 0, 0, true}));  // outside the block

// One fit point (3, 3) on a 5 x 5 grid, the products set directly, everything in whole numbers:
// DX = 2 and K = 8 give W2 = 2; C = 3 at the point with neighbours 2, 1, 1, 1 (I+1, I-1, J+1,
// J-1), so T = 2 (12 - 5) = 14; the base pattern U0 = 4, V0 = 9 adds ((2 - 1) 4 + (1 - 1) 9)
// 0.5 / 2 = 1, so T = 15. With G = 0.5 the normal equations are
//   (G G, G C; C G, C C) = (0.25, 1.5; 1.5, 9),  right-hand sides (-G T, -C T) = (-7.5, -45).
TEST(Ravel5NormalEquations, OnePatternWithDecayHandWorked) {
  auto run = Water(5);
  run->cellSize = 2.0f;
  run->diffusionCoefficient = 8.0f;
  run->fitDecay = 1;
  FindFitPoints(*run);
  ASSERT_EQ(run->fitPointCount, 1);
  for (std::int32_t i = 1; i <= 5; ++i)
    for (std::int32_t j = 1; j <= 5; ++j) Field(*run, 1, i, j) = 1.0f;
  Field(*run, 1, 3, 3) = 3.0f;
  Field(*run, 1, 4, 3) = 2.0f;
  Field(*run, 2, 3, 3) = 4.0f;
  Field(*run, 3, 3, 3) = 9.0f;
  run->patternCount = 1;
  run->patternProducts(1) = 0.5f;
  run->baseFlag = 1;

  AssembleNormalEquations(*run);
  FormRightHandSide(*run);
  PackNormalMatrix(*run);
  EXPECT_EQ(run->unknownCount, 2);
  const double packed[] = {0.25, 1.5, 1.5, 9.0};
  for (std::int32_t n = 1; n <= 4; ++n) EXPECT_EQ(run->packedMatrix(n), packed[n - 1]) << n;
  EXPECT_EQ(run->rightHandSide(1), -7.5);
  EXPECT_EQ(run->rightHandSide(2), -45.0);

  // Without the decay unknown the system is the pattern's alone.
  run->fitDecay = 0;
  AssembleNormalEquations(*run);
  FormRightHandSide(*run);
  PackNormalMatrix(*run);
  EXPECT_EQ(run->unknownCount, 1);
  EXPECT_EQ(run->packedMatrix(1), 0.25);
  EXPECT_EQ(run->rightHandSide(1), -7.5);
}

TEST(Ravel5Layers, IndicesOfTheFourLayers) {
  GridDims g;
  g.Set(4, 6);
  EXPECT_EQ(GridIndex3(g, 1, 1), 2 * 24 + 1);
  EXPECT_EQ(GridIndex4(g, 4, 6), 4 * 24);
  EXPECT_EQ(GridIndex4(g, 2, 3), 6 + 3 + 72);
  EXPECT_EQ(ColumnIndex(5, 2, 3), 12);
}

TEST(Ravel5Diffusion, ExponentIsTheSinglePrecisionConstant) {
  const float p = DiffusionLength(1.0f, 1.0E5f);
  EXPECT_EQ(p, 4.0E5f);
  const float k = DiffusionCoefficient(p);
  // 1.333333 in single precision is 1.33333301544189453125.
  const double exponent = 1.33333301544189453125;
  const float expected = static_cast<float>(
      static_cast<double>(static_cast<float>(std::pow(4.0E5, exponent))) / 1000.0);
  EXPECT_EQ(k, expected);
  const float withThird = static_cast<float>(
      static_cast<double>(static_cast<float>(std::pow(4.0E5, 4.0 / 3.0))) / 1000.0);
  EXPECT_NE(k, withThird);
}

}  // namespace
}  // namespace bravelt::ravel5
