// The grid shape and the index functions of the layered grid arrays.
#pragma once

#include <cstdint>

namespace bravelt {

// NR rows (first index I), NC columns (second index J), and NR*NC.
struct GridDims {
  std::int32_t nr = 0;
  std::int32_t nc = 0;
  std::int32_t nrnc = 0;
  void Set(std::int32_t rows, std::int32_t columns);  // NR, NC, then NR*NC (checked)
};

// (I-1)*NC + J: cell (I, J) in the first layer; 32-bit arithmetic, no bounds check.
std::int32_t GridIndex(const GridDims& g, std::int32_t i, std::int32_t j);
// GridIndex (I, J) + NR*NC: the same cell in the second layer.
std::int32_t GridIndex2(const GridDims& g, std::int32_t i, std::int32_t j);

}  // namespace bravelt
