// SolveLinearSystem: the worked cases, and agreement with a plain elimination on random systems.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "ravel5/solve_linear_system.h"

namespace bravelt::ravel5 {
namespace {

// A matrix given by rows, stored in column order as the solver takes it.
std::vector<double> ColumnOrder(const std::vector<std::vector<double>>& rows) {
  // The order is the row count, and each row must hold at least that many elements: a shorter one
  // would be read past its end.
  const std::size_t m = rows.size();
  std::vector<double> a(m * m);
  // Element (i, j) goes to a[j * m + i], so {{1, 2}, {3, 4}} is stored as 1, 3, 2, 4.
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < m; ++j) a[j * m + i] = rows[i][j];
  return a;
}

struct Solution {
  std::vector<double> x;
  // Starts at a value that no exact check expects, so a call that left it unset would show there.
  std::int32_t ier = 99;
};

// Works on its own copies of r and the matrix, because the solver overwrites both; the caller's
// values survive for comparison. r holds n right-hand sides of m values one after another, and the
// solutions replace them in the same layout.
Solution Solve(const std::vector<std::vector<double>>& rows, std::vector<double> r,
               std::int32_t n = 1, double eps = 1.0E-7) {
  std::vector<double> a = ColumnOrder(rows);
  Solution s;
  SolveLinearSystem(r, a, static_cast<std::int32_t>(rows.size()), n, eps, s.ier);
  s.x = r;
  return s;
}

TEST(SolveLinearSystem, OrderOneDividesByTheOnlyElement) {
  Solution s = Solve({{4.0}}, {2.0});
  EXPECT_EQ(s.ier, 0);
  EXPECT_EQ(s.x[0], 0.5);
}

TEST(SolveLinearSystem, ZeroMatrixFailsAtTheFirstStep) {
  for (int m = 1; m <= 4; ++m) {
    std::vector<std::vector<double>> rows(m, std::vector<double>(m, 0.0));
    std::vector<double> r(m, 1.0);
    Solution s = Solve(rows, r);
    EXPECT_EQ(s.ier, -1) << "order " << m;
    EXPECT_EQ(s.x, r) << "the first step returns before touching the right-hand side";
  }
}

TEST(SolveLinearSystem, DependentRowsFailAtTheSecondStep) {
  // The first step reduces the right-hand side; the second finds the remaining element 0.
  Solution s = Solve({{1.0, 2.0}, {2.0, 4.0}}, {1.0, 1.0});
  // The pivot row's right-hand side became 1 / 4 = 0.25 and the remaining element 1 - 2 * 2 / 4 =
  // 0, so after -1 the right-hand side may be partly reduced and is no solution.
  EXPECT_EQ(s.ier, -1);
  EXPECT_EQ(s.x[0], 0.25) << "pivot 4 at (2, 2): the right-hand side was reduced once";
}

TEST(SolveLinearSystem, IdentityKeepsTheFirstOfEqualPivots) {
  Solution s = Solve({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1.0, 2.0, 3.0});
  EXPECT_EQ(s.ier, 0);
  EXPECT_EQ(s.x, (std::vector<double>{1.0, 2.0, 3.0}));
}

// The equations say y = 5 and x = 7. The corner element is 0, so the pivot has to come from off
// the diagonal, and the unknowns must still come out in their own order.
TEST(SolveLinearSystem, OffDiagonalPivotInterchangesRowsAndColumns) {
  Solution s = Solve({{0.0, 1.0}, {1.0, 0.0}}, {5.0, 7.0});
  EXPECT_EQ(s.ier, 0);
  EXPECT_EQ(s.x, (std::vector<double>{7.0, 5.0}));
}

TEST(SolveLinearSystem, LossOfSignificanceIsAWarning) {
  // x = y = 1 solves (1, 1 | 2) and (1, 1 + 1.0E-9 | 2 + 1.0E-9).
  Solution s = Solve({{1.0, 1.0}, {1.0, 1.0 + 1.0E-9}}, {2.0, 2.0 + 1.0E-9});
  // After the pivot 1 + 1.0E-9 only about 1.0E-9 remains for the second step, below eps = 1.0E-7.
  // The cancellation costs digits, hence the wide tolerance of 1.0E-6 on the solution.
  EXPECT_EQ(s.ier, 1);
  EXPECT_NEAR(s.x[0], 1.0, 1.0E-6);
  EXPECT_NEAR(s.x[1], 1.0, 1.0E-6);
}

TEST(SolveLinearSystem, LossAtTheThirdStepGivesTwo) {
  // The third pivot is far below the tolerance; the first two are not.
  const double e = 1.0E-12;
  Solution s = Solve({{4.0, 0.0, 0.0}, {0.0, 2.0, 0.0}, {0.0, 0.0, e}}, {4.0, 2.0, 3.0 * e});
  // ier gives the number of steps done before the loss: 2 here, 1 in the case above. The solution
  // is still completed, the last unknown being 3.0E-12 / 1.0E-12 = 3.
  EXPECT_EQ(s.ier, 2);
  EXPECT_NEAR(s.x[0], 1.0, 1.0E-12);
  EXPECT_NEAR(s.x[1], 1.0, 1.0E-12);
  EXPECT_NEAR(s.x[2], 3.0, 1.0E-9);
}

TEST(SolveLinearSystem, TwoRightHandSidesAtOnce) {
  // (2 1 | 1 3) with right-hand sides (5, 10) and (3, 4): solutions (1, 3) and (1, 1).
  Solution s = Solve({{2.0, 1.0}, {1.0, 3.0}}, {5.0, 10.0, 3.0, 4.0}, 2);
  EXPECT_EQ(s.ier, 0);
  ASSERT_EQ(s.x.size(), 4u);
  EXPECT_NEAR(s.x[0], 1.0, 1.0E-14);
  EXPECT_NEAR(s.x[1], 3.0, 1.0E-14);
  EXPECT_NEAR(s.x[2], 1.0, 1.0E-14);
  EXPECT_NEAR(s.x[3], 1.0, 1.0E-14);
}

TEST(SolveLinearSystem, NoRightHandSideReducesTheMatrixOnly) {
  for (std::int32_t n : {0, -1}) {
    std::vector<double> a = ColumnOrder({{2.0, 1.0}, {1.0, 3.0}});
    const std::vector<double> before = a;
    std::vector<double> r = {5.0, 10.0};
    std::int32_t ier = 99;
    SolveLinearSystem(r, a, 2, n, 1.0E-7, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(r, (std::vector<double>{5.0, 10.0}));
    // The reduction runs even without a right-hand side, so the caller's matrix is overwritten.
    EXPECT_NE(a, before);
  }
}

TEST(SolveLinearSystem, NonPositiveOrderChangesNothing) {
  for (std::int32_t m : {0, -3}) {
    std::vector<double> a = {1.0, 2.0, 3.0, 4.0};
    std::vector<double> r = {5.0, 6.0};
    std::int32_t ier = 99;
    SolveLinearSystem(r, a, m, 1, 1.0E-7, ier);
    // A singular matrix gives -1 as well, so ier alone does not tell the two failures apart.
    EXPECT_EQ(ier, -1);
    EXPECT_EQ(a, (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(r, (std::vector<double>{5.0, 6.0}));
  }
}

// Gaussian elimination with partial pivoting on a row-ordered copy, for comparison.
std::vector<double> PlainElimination(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t m = a.size();
  for (std::size_t k = 0; k < m; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < m; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k]))
        p = i;
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < m; ++i) {
      // Must be taken before the inner loop, which starts at j = k and overwrites a[i][k].
      double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < m; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(m);
  // The comparison comes before the decrement, so for m = 2 the body sees k = 1, then 0. A
  // condition k >= 0 would never fail for an unsigned k.
  for (std::size_t k = m; k-- > 0;) {
    double s = b[k];
    for (std::size_t j = k + 1; j < m; ++j) s -= a[k][j] * x[j];
    x[k] = s / a[k][k];
  }
  return x;
}

TEST(SolveLinearSystem, AgreesWithPlainEliminationOnRandomSystems) {
  std::mt19937 gen(20260101);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  for (int trial = 0; trial < 200; ++trial) {
    // 8 and 3 have no common factor, so any 24 successive trials cover each pair of order and
    // count; trial 10 gives m = 3 and n = 2.
    const std::size_t m = 1 + trial % 8;
    const std::size_t n = 1 + trial % 3;
    std::vector<std::vector<double>> rows(m, std::vector<double>(m));
    for (auto& row : rows)
      for (double& v : row) v = value(gen);
    std::vector<double> r(n * m);
    for (double& v : r) v = value(gen);

    Solution s = Solve(rows, r, static_cast<std::int32_t>(n));
    // A warning still comes with a solution to compare; only -1 leaves none.
    ASSERT_GE(s.ier, 0) << "trial " << trial;
    for (std::size_t c = 0; c < n; ++c) {
      std::vector<double> b(r.begin() + c * m, r.begin() + (c + 1) * m);
      std::vector<double> x = PlainElimination(rows, b);
      // A nearly singular system has a large solution with rounding errors to match, so the
      // tolerance grows with it: a largest element of 50 allows 5.0E-7, and below 1 it stays at
      // 1.0E-8.
      double scale = 1.0;
      for (double v : x) scale = std::max(scale, std::fabs(v));
      for (std::size_t i = 0; i < m; ++i)
        EXPECT_NEAR(s.x[c * m + i], x[i], 1.0E-8 * scale)
            << "trial " << trial << " right-hand side " << c << " element " << i;
    }
  }
}

}  // namespace
}  // namespace bravelt::ravel5
