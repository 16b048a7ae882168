// The index functions of RAVEL5's third and fourth field layers, and its cell accessors. Like
// GridIndex, they do plain 32-bit arithmetic (wrapping, never trapping): the arrays they index
// check the result.
#include <cstdint>

#include "ravel5/ravel5_run.h"

namespace bravelt::ravel5 {

namespace {

std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

std::int32_t GridIndex3(const GridDims& g, std::int32_t i, std::int32_t j) {
  return Wrap((std::int64_t{i} - 1) * g.nc + j + 2 * std::int64_t{g.nrnc});
}

std::int32_t GridIndex4(const GridDims& g, std::int32_t i, std::int32_t j) {
  return Wrap((std::int64_t{i} - 1) * g.nc + j + 3 * std::int64_t{g.nrnc});
}

std::int32_t ColumnIndex(std::int32_t n, std::int32_t i, std::int32_t j) {
  return Wrap((std::int64_t{j} - 1) * n + i);
}

float& Field(Ravel5Run& run, std::int32_t layer, std::int32_t i, std::int32_t j) {
  switch (layer) {
    case 1:
      return run.fieldLayers(GridIndex(run.grid, i, j));
    case 2:
      return run.fieldLayers(GridIndex2(run.grid, i, j));
    case 3:
      return run.fieldLayers(GridIndex3(run.grid, i, j));
    default:
      return run.fieldLayers(GridIndex4(run.grid, i, j));
  }
}

std::int32_t& CellCode(Ravel5Run& run, std::int32_t i, std::int32_t j) {
  return run.cellCodes(GridIndex(run.grid, i, j));
}

std::int32_t& FitPointNumber(Ravel5Run& run, std::int32_t i, std::int32_t j) {
  return run.cellCodes(GridIndex2(run.grid, i, j));
}

}  // namespace bravelt::ravel5
