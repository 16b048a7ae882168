#include "ravel5/solve_linear_system.h"

#include <cmath>

#include "platform/checked.h"

namespace bravelt::ravel5 {

namespace {

// An array reached by 1-based, checked subscripts.
class Elements {
 public:
  explicit Elements(std::span<double> s) : s_(s) {}
  double& operator()(std::int32_t l) {
    if (l < 1 || static_cast<std::size_t>(l) > s_.size())
      SubscriptStop(l, 1, static_cast<std::int64_t>(s_.size()));
    return s_[static_cast<std::size_t>(l - 1)];
  }

 private:
  std::span<double> s_;
};

// The working state of one elimination. The matrix is reduced in place; each step leaves the
// record of its column interchange in the position of its diagonal element, and the back
// substitution reads it back from there.
struct Elimination {
  Elements a;  // the matrix, column order
  Elements r;  // the right-hand sides, one after the other
  std::int32_t m;
  std::int32_t mm;       // m x m
  std::int32_t nm;       // n x m
  double piv = 0.0;      // magnitude of the next pivot
  std::int32_t i = 0;    // position of the next pivot; relative row once located
  std::int32_t j = 0;    // relative column of the pivot
  std::int32_t lst = 1;  // position of the step's diagonal element
};

// The largest element of the whole matrix; of equal ones the first stays.
void FindLargestElement(Elimination& e) {
  for (std::int32_t l = 1; l <= e.mm; l = Add32(l, 1)) {
    double tb = std::fabs(e.a(l));
    if (tb - e.piv > 0.0) {
      e.piv = tb;
      e.i = l;
    }
  }
}

// Turns the pivot's position into its row and column relative to step k (row i + k, column
// j + k) and gives the pivot's reciprocal.
double LocatePivot(Elimination& e, std::int32_t k) {
  double pivi = 1.0 / e.a(e.i);
  e.j = Div32(Sub32(e.i, 1), e.m);
  e.i = Sub32(Sub32(e.i, Mul32(e.j, e.m)), k);
  e.j = Sub32(Add32(e.j, 1), k);
  return pivi;
}

// Pivot-row reduction and row interchange in the right-hand sides.
void ReduceRightHandSides(Elimination& e, std::int32_t k, double pivi) {
  for (std::int32_t l = k; l <= e.nm; l = Add32(l, e.m)) {
    std::int32_t ll = Add32(l, e.i);
    double tb = pivi * e.r(ll);
    e.r(ll) = e.r(l);
    e.r(l) = tb;
  }
}

// Brings the pivot's column to the step's column, from the step's row down.
void InterchangeColumns(Elimination& e, std::int32_t lend) {
  if (e.j <= 0)
    return;
  std::int32_t ii = Mul32(e.j, e.m);
  for (std::int32_t l = e.lst; l <= lend; l = Add32(l, 1)) {
    std::int32_t other = Add32(l, ii);
    double tb = e.a(l);
    e.a(l) = e.a(other);
    e.a(other) = tb;
  }
}

// Row interchange and pivot-row reduction in the matrix; the diagonal position then records
// the column interchange.
void ReducePivotRow(Elimination& e, double pivi) {
  for (std::int32_t l = e.lst; l <= e.mm; l = Add32(l, e.m)) {
    std::int32_t ll = Add32(l, e.i);
    double tb = pivi * e.a(ll);
    e.a(ll) = e.a(l);
    e.a(l) = tb;
  }
  e.a(e.lst) = static_cast<double>(e.j);
}

// Eliminates the step's column from the rows below the pivot, in the matrix and in the
// right-hand sides, and finds the next pivot among the elements it changes.
void EliminateBelowPivot(Elimination& e, std::int32_t k, std::int32_t lend) {
  e.piv = 0.0;
  e.lst = Add32(e.lst, 1);
  e.j = 0;
  for (std::int32_t ii = e.lst; ii <= lend; ii = Add32(ii, 1)) {
    double pivi = -e.a(ii);
    std::int32_t ist = Add32(ii, e.m);
    e.j = Add32(e.j, 1);
    for (std::int32_t l = ist; l <= e.mm; l = Add32(l, e.m)) {
      std::int32_t ll = Sub32(l, e.j);
      e.a(l) = e.a(l) + pivi * e.a(ll);
      double tb = std::fabs(e.a(l));
      if (tb - e.piv > 0.0) {
        e.piv = tb;
        e.i = l;
      }
    }
    for (std::int32_t l = k; l <= e.nm; l = Add32(l, e.m)) {
      std::int32_t ll = Add32(l, e.j);
      e.r(ll) = e.r(ll) + pivi * e.r(l);
    }
  }
  e.lst = Add32(e.lst, e.m);
}

// Back substitution from the last unknown up, undoing each step's column interchange (read
// back from the position it was recorded in) as the unknowns are found.
void BackSubstitute(Elimination& e) {
  if (e.m == 1)
    return;
  std::int32_t ist = Add32(e.mm, e.m);
  std::int32_t lst = Add32(e.m, 1);
  for (std::int32_t i = 2; i <= e.m; i = Add32(i, 1)) {
    std::int32_t ii = Sub32(lst, i);
    ist = Sub32(ist, lst);
    std::int32_t l = Sub32(ist, e.m);
    l = Trunc32(e.a(l) + 0.5);
    for (std::int32_t j = ii; j <= e.nm; j = Add32(j, e.m)) {
      double tb = e.r(j);
      std::int32_t ll = j;
      for (std::int32_t k = ist; k <= e.mm; k = Add32(k, e.m)) {
        ll = Add32(ll, 1);
        tb = tb - e.a(k) * e.r(ll);
      }
      std::int32_t k = Add32(j, l);
      e.r(j) = e.r(k);
      e.r(k) = tb;
    }
  }
}

}  // namespace

void SolveLinearSystem(std::span<double> rhs, std::span<double> matrix, std::int32_t m,
                       std::int32_t n, double eps, std::int32_t& errorCode) {
  if (m <= 0) {
    errorCode = -1;
    return;
  }
  errorCode = 0;
  Elimination e{Elements(matrix), Elements(rhs), m, Mul32(m, m), Mul32(n, m)};
  FindLargestElement(e);
  const double tol = eps * e.piv;

  for (std::int32_t k = 1; k <= m; k = Add32(k, 1)) {
    if (e.piv <= 0.0) {
      errorCode = -1;  // the remaining submatrix is zero: singular
      return;
    }
    if (errorCode == 0 && e.piv - tol <= 0.0)
      errorCode = Sub32(k, 1);  // the first step at which significance was lost
    const double pivi = LocatePivot(e, k);
    ReduceRightHandSides(e, k, pivi);
    if (k >= m)
      break;
    const std::int32_t lend = Sub32(Add32(e.lst, m), k);
    InterchangeColumns(e, lend);
    ReducePivotRow(e, pivi);
    EliminateBelowPivot(e, k, lend);
  }
  BackSubstitute(e);
}

}  // namespace bravelt::ravel5
