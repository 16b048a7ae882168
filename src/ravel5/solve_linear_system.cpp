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

}  // namespace

void SolveLinearSystem(std::span<double> rhs, std::span<double> matrix, std::int32_t m,
                       std::int32_t n, double eps, std::int32_t& ier) {
  Elements a(matrix);
  Elements r(rhs);

  // Step 1: an empty system.
  if (m <= 0) {
    ier = -1;
    return;
  }

  // Step 2: the largest element of the whole matrix is the first pivot.
  ier = 0;
  double piv = 0.0;
  const std::int32_t mm = Mul32(m, m);
  const std::int32_t nm = Mul32(n, m);
  std::int32_t i = 0;
  for (std::int32_t l = 1; l <= mm; l = Add32(l, 1)) {
    double tb = std::fabs(a(l));
    if (tb - piv > 0.0) {
      piv = tb;
      i = l;
    }
  }
  const double tol = eps * piv;
  std::int32_t lst = 1;
  std::int32_t j = 0;

  // Step 3: elimination.
  for (std::int32_t k = 1; k <= m; k = Add32(k, 1)) {
    if (piv <= 0.0) {
      ier = -1;
      return;
    }
    if (ier == 0 && piv - tol <= 0.0)
      ier = Sub32(k, 1);

    double pivi = 1.0 / a(i);
    j = Div32(Sub32(i, 1), m);
    i = Sub32(Sub32(i, Mul32(j, m)), k);
    j = Sub32(Add32(j, 1), k);
    // Now i + k is the pivot's row and j + k its column.

    // Pivot-row reduction and row interchange in the right-hand sides.
    for (std::int32_t l = k; l <= nm; l = Add32(l, m)) {
      std::int32_t ll = Add32(l, i);
      double tb = pivi * r(ll);
      r(ll) = r(l);
      r(l) = tb;
    }

    if (k >= m)
      break;

    // Column interchange in the matrix.
    const std::int32_t lend = Sub32(Add32(lst, m), k);
    if (j > 0) {
      std::int32_t ii = Mul32(j, m);
      for (std::int32_t l = lst; l <= lend; l = Add32(l, 1)) {
        std::int32_t other = Add32(l, ii);
        double tb = a(l);
        a(l) = a(other);
        a(other) = tb;
      }
    }

    // Row interchange and pivot-row reduction in the matrix.
    for (std::int32_t l = lst; l <= mm; l = Add32(l, m)) {
      std::int32_t ll = Add32(l, i);
      double tb = pivi * a(ll);
      a(ll) = a(l);
      a(l) = tb;
    }

    // Record the column interchange.
    a(lst) = static_cast<double>(j);

    // Elimination with the search for the next pivot.
    piv = 0.0;
    lst = Add32(lst, 1);
    j = 0;
    for (std::int32_t ii = lst; ii <= lend; ii = Add32(ii, 1)) {
      pivi = -a(ii);
      std::int32_t ist = Add32(ii, m);
      j = Add32(j, 1);
      for (std::int32_t l = ist; l <= mm; l = Add32(l, m)) {
        std::int32_t ll = Sub32(l, j);
        a(l) = a(l) + pivi * a(ll);
        double tb = std::fabs(a(l));
        if (tb - piv > 0.0) {
          piv = tb;
          i = l;
        }
      }
      for (std::int32_t l = k; l <= nm; l = Add32(l, m)) {
        std::int32_t ll = Add32(l, j);
        r(ll) = r(ll) + pivi * r(l);
      }
    }
    lst = Add32(lst, m);
  }

  // Step 4: back substitution and back interchange.
  if (m == 1)
    return;
  std::int32_t ist = Add32(mm, m);
  lst = Add32(m, 1);
  for (i = 2; i <= m; i = Add32(i, 1)) {
    std::int32_t ii = Sub32(lst, i);
    ist = Sub32(ist, lst);
    std::int32_t l = Sub32(ist, m);
    l = Trunc32(a(l) + 0.5);
    for (j = ii; j <= nm; j = Add32(j, m)) {
      double tb = r(j);
      std::int32_t ll = j;
      for (std::int32_t k = ist; k <= mm; k = Add32(k, m)) {
        ll = Add32(ll, 1);
        tb = tb - a(k) * r(ll);
      }
      std::int32_t k = Add32(j, l);
      r(j) = r(k);
      r(k) = tb;
    }
  }
}

}  // namespace bravelt::ravel5
