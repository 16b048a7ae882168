// The nearest-eddy distances of the two-sweep transform against a plain scan of every pair of
// knots, on random grids of many shapes and densities of eddy marks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "eddy/eddy.h"

namespace bravelt::eddy {
namespace {

// The distance as the search over the interior gives it: every knot against every mark.
std::int32_t ScannedDistance(const GridDims& g, const std::vector<std::int32_t>& marks,
                             std::int32_t i, std::int32_t j) {
  std::int32_t d = g.nr + g.nc;
  for (std::int32_t i2 = 2; i2 <= g.nr - 1; ++i2)
    for (std::int32_t j2 = 2; j2 <= g.nc - 1; ++j2)
      if (marks[static_cast<std::size_t>((i2 - 1) * g.nc + j2 - 1)] == kEddyMark)
        d = std::min(d, std::abs(i - i2) + std::abs(j - j2));
  return d;
}

void ExpectSameAsScan(const GridDims& g, const std::vector<std::int32_t>& marks) {
  const std::vector<std::int32_t> distance = EddyDistances(g, marks);
  ASSERT_EQ(distance.size(), marks.size());
  for (std::int32_t i = 1; i <= g.nr; ++i)
    for (std::int32_t j = 1; j <= g.nc; ++j)
      ASSERT_EQ(distance[static_cast<std::size_t>((i - 1) * g.nc + j - 1)],
                ScannedDistance(g, marks, i, j))
          << g.nr << " x " << g.nc << " grid, knot " << i << "," << j;
}

TEST(EddyDistances, AgreeWithTheScanOnRandomGrids) {
  std::mt19937 random(20261231);
  for (int round = 0; round < 400; ++round) {
    GridDims g;
    g.Set(std::uniform_int_distribution<std::int32_t>(1, 40)(random),
          std::uniform_int_distribution<std::int32_t>(1, 40)(random));
    // From no mark at all to nearly every knot marked; other codes stand beside the marks.
    const double density = std::uniform_real_distribution<double>(0.0, 0.3)(random);
    std::bernoulli_distribution marked(round % 5 == 0 ? 0.0 : density);
    std::uniform_int_distribution<std::int32_t> otherCode(0, 9);
    std::vector<std::int32_t> marks(static_cast<std::size_t>(g.nrnc));
    for (auto& m : marks) {
      m = otherCode(random);
      if (m == kEddyMark)
        m = 0;
      if (marked(random))
        m = kEddyMark;
    }
    ExpectSameAsScan(g, marks);
  }
}

// Marks on the outermost rows and columns are never the nearest eddy knot of another knot.
TEST(EddyDistances, MarksOnTheBorderAreNotEddyKnots) {
  GridDims g;
  g.Set(5, 6);
  std::vector<std::int32_t> marks(30, 0);
  marks[0] = kEddyMark;          // (1, 1)
  marks[5] = kEddyMark;          // (1, 6)
  marks[4 * 6 + 2] = kEddyMark;  // (5, 3)
  const std::vector<std::int32_t> distance = EddyDistances(g, marks);
  for (std::int32_t d : distance) EXPECT_EQ(d, 11);
  marks[2 * 6 + 3] = kEddyMark;  // (3, 4)
  EXPECT_EQ(EddyDistances(g, marks)[0], 2 + 3);
  ExpectSameAsScan(g, marks);
}

}  // namespace
}  // namespace bravelt::eddy
