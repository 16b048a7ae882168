#include "ravel5/solve_linear_system.h"

#include <cmath>
#include <utility>

#include "platform/checked.h"

namespace bravelt::ravel5 {

namespace {

// An array reached by 1-based, checked subscripts.
class Elements {
 public:
  explicit Elements(std::span<double> elements) : elements_(elements) {}
  double& operator()(std::int32_t position) {
    if (position < 1 || static_cast<std::size_t>(position) > elements_.size())
      SubscriptStop(position, 1, static_cast<std::int64_t>(elements_.size()));
    return elements_[static_cast<std::size_t>(position - 1)];
  }

 private:
  std::span<double> elements_;
};

// The working state of one elimination. The matrix is reduced in place; each step leaves the
// record of its column interchange in the position of its diagonal element, and the back
// substitution reads it back from there.
struct Elimination {
  Elements matrix;  // column order
  Elements rhs;     // the right-hand sides, one after the other
  std::int32_t order;
  std::int32_t matrixSize;       // order x order
  std::int32_t rhsSize;          // right-hand sides x order
  double pivotSize = 0.0;        // magnitude of the next pivot
  std::int32_t pivotAt = 0;      // position of the next pivot; relative row once located
  std::int32_t pivotColumn = 0;  // relative column of the pivot
  std::int32_t diagonal = 1;     // position of the step's diagonal element
};

// The largest element of the whole matrix; of equal ones the first stays.
void FindLargestElement(Elimination& state) {
  for (std::int32_t l = 1; l <= state.matrixSize; l = Add32(l, 1)) {
    const double size = std::fabs(state.matrix(l));
    if (size - state.pivotSize > 0.0) {
      state.pivotSize = size;
      state.pivotAt = l;
    }
  }
}

// Turns the pivot's position into its row and column relative to step k (row pivotAt + k,
// column pivotColumn + k) and gives the pivot's reciprocal.
double LocatePivot(Elimination& state, std::int32_t k) {
  const double reciprocal = 1.0 / state.matrix(state.pivotAt);
  state.pivotColumn = Div32(Sub32(state.pivotAt, 1), state.order);
  state.pivotAt = Sub32(Sub32(state.pivotAt, Mul32(state.pivotColumn, state.order)), k);
  state.pivotColumn = Sub32(Add32(state.pivotColumn, 1), k);
  return reciprocal;
}

// Pivot-row reduction and row interchange in the right-hand sides.
void ReduceRightHandSides(Elimination& state, std::int32_t k, double reciprocal) {
  for (std::int32_t l = k; l <= state.rhsSize; l = Add32(l, state.order)) {
    const std::int32_t pivotRow = Add32(l, state.pivotAt);
    const double reduced = reciprocal * state.rhs(pivotRow);
    state.rhs(pivotRow) = state.rhs(l);
    state.rhs(l) = reduced;
  }
}

// Brings the pivot's column to the step's column, from the step's row down.
void InterchangeColumns(Elimination& state, std::int32_t stepEnd) {
  if (state.pivotColumn <= 0)
    return;
  const std::int32_t offset = Mul32(state.pivotColumn, state.order);
  for (std::int32_t l = state.diagonal; l <= stepEnd; l = Add32(l, 1)) {
    // The two subscripts are checked in this order.
    double& here = state.matrix(l);
    double& there = state.matrix(Add32(l, offset));
    std::swap(here, there);
  }
}

// Row interchange and pivot-row reduction in the matrix; the diagonal position then records
// the column interchange.
void ReducePivotRow(Elimination& state, double reciprocal) {
  for (std::int32_t l = state.diagonal; l <= state.matrixSize; l = Add32(l, state.order)) {
    const std::int32_t pivotRow = Add32(l, state.pivotAt);
    const double reduced = reciprocal * state.matrix(pivotRow);
    state.matrix(pivotRow) = state.matrix(l);
    state.matrix(l) = reduced;
  }
  state.matrix(state.diagonal) = static_cast<double>(state.pivotColumn);
}

// Eliminates the step's column from the rows below the pivot, in the matrix and in the
// right-hand sides, and finds the next pivot among the elements it changes.
void EliminateBelowPivot(Elimination& state, std::int32_t k, std::int32_t stepEnd) {
  state.pivotSize = 0.0;
  state.diagonal = Add32(state.diagonal, 1);
  state.pivotColumn = 0;
  for (std::int32_t row = state.diagonal; row <= stepEnd; row = Add32(row, 1)) {
    const double factor = -state.matrix(row);
    const std::int32_t first = Add32(row, state.order);
    state.pivotColumn = Add32(state.pivotColumn, 1);
    for (std::int32_t l = first; l <= state.matrixSize; l = Add32(l, state.order)) {
      const std::int32_t pivotRow = Sub32(l, state.pivotColumn);
      state.matrix(l) = state.matrix(l) + factor * state.matrix(pivotRow);
      const double size = std::fabs(state.matrix(l));
      if (size - state.pivotSize > 0.0) {
        state.pivotSize = size;
        state.pivotAt = l;
      }
    }
    for (std::int32_t l = k; l <= state.rhsSize; l = Add32(l, state.order)) {
      const std::int32_t target = Add32(l, state.pivotColumn);
      state.rhs(target) = state.rhs(target) + factor * state.rhs(l);
    }
  }
  state.diagonal = Add32(state.diagonal, state.order);
}

// Back substitution from the last unknown up, undoing each step's column interchange (read
// back from the position it was recorded in) as the unknowns are found.
void BackSubstitute(Elimination& state) {
  if (state.order == 1)
    return;
  std::int32_t start = Add32(state.matrixSize, state.order);
  const std::int32_t stride = Add32(state.order, 1);
  for (std::int32_t i = 2; i <= state.order; i = Add32(i, 1)) {
    const std::int32_t unknown = Sub32(stride, i);
    start = Sub32(start, stride);
    const std::int32_t interchange = Trunc32(state.matrix(Sub32(start, state.order)) + 0.5);
    for (std::int32_t j = unknown; j <= state.rhsSize; j = Add32(j, state.order)) {
      double value = state.rhs(j);
      std::int32_t known = j;
      for (std::int32_t k = start; k <= state.matrixSize; k = Add32(k, state.order)) {
        known = Add32(known, 1);
        value = value - state.matrix(k) * state.rhs(known);
      }
      const std::int32_t swapped = Add32(j, interchange);
      state.rhs(j) = state.rhs(swapped);
      state.rhs(swapped) = value;
    }
  }
}

}  // namespace

void SolveLinearSystem(std::span<double> rhs, std::span<double> matrix, std::int32_t order,
                       std::int32_t rhsCount, double tolerance, std::int32_t& errorCode) {
  if (order <= 0) {
    errorCode = -1;
    return;
  }
  errorCode = 0;
  Elimination state{Elements(matrix), Elements(rhs), order, Mul32(order, order),
                    Mul32(rhsCount, order)};
  FindLargestElement(state);
  const double threshold = tolerance * state.pivotSize;

  for (std::int32_t k = 1; k <= order; k = Add32(k, 1)) {
    if (state.pivotSize <= 0.0) {
      errorCode = -1;  // the remaining submatrix is zero: singular
      return;
    }
    if (errorCode == 0 && state.pivotSize - threshold <= 0.0)
      errorCode = Sub32(k, 1);  // the first step at which significance was lost
    const double reciprocal = LocatePivot(state, k);
    ReduceRightHandSides(state, k, reciprocal);
    if (k >= order)
      break;
    const std::int32_t stepEnd = Sub32(Add32(state.diagonal, order), k);
    InterchangeColumns(state, stepEnd);
    ReducePivotRow(state, reciprocal);
    EliminateBelowPivot(state, k, stepEnd);
  }
  BackSubstitute(state);
}

}  // namespace bravelt::ravel5
