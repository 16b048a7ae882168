// Gaussian elimination with complete pivoting in double precision.
#pragma once

#include <cstdint>
#include <span>

namespace bravelt::ravel5 {

// Solves the system of the given order for rhsCount right-hand sides at once.
//   rhs: the right-hand sides of `order` elements one after the other; on return the solutions.
//   matrix: the order x order matrix in column order (element (i, j) at (j - 1) x order + i,
//      from 1); on return the reduced matrix with the records of the column interchanges.
//   tolerance: relative to the largest element of the matrix.
//   errorCode: -1 when the order is not positive or the matrix is singular; 0 when solved; a
//      positive step number less one when solved but the pivot of that elimination step had
//      fallen to or below the tolerance times the largest element.
// Both arrays are reached through checked subscripts against their sizes.
void SolveLinearSystem(std::span<double> rhs, std::span<double> matrix, std::int32_t order,
                       std::int32_t rhsCount, double tolerance, std::int32_t& errorCode);

}  // namespace bravelt::ravel5
