// Gaussian elimination with complete pivoting in double precision.
#pragma once

#include <cstdint>
#include <span>

namespace bravelt::ravel5 {

// Solves the system of order m for n right-hand sides at once.
//   r: the n right-hand sides of m elements one after the other; on return the solutions.
//   a: the m x m matrix in column order (element (i, j) at (j - 1) * m + i, from 1); on return
//      the reduced matrix with the records of the column interchanges.
//   eps: tolerance, relative to the largest element of the matrix.
//   errorCode: -1 when m <= 0 or the matrix is singular; 0 when solved; k - 1 > 0 when solved
//      but the pivot of elimination k had fallen to or below eps times the largest element.
// Both arrays are reached through checked subscripts against their sizes.
void SolveLinearSystem(std::span<double> r, std::span<double> a, std::int32_t m, std::int32_t n,
                       double eps, std::int32_t& errorCode);

}  // namespace bravelt::ravel5
