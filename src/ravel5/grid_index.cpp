// The index functions of RAVEL5's third and fourth field layers. Like GridIndex, they do plain
// 32-bit arithmetic (wrapping, never trapping): the arrays they index check the result.
#include <cstdint>

#include "ravel5/ravel5_run.h"

namespace bravelt::ravel5 {

namespace {

std::int32_t Wrap(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace

std::int32_t GridIndex3(const GridDims& grid, std::int32_t i, std::int32_t j) {
  return Wrap((std::int64_t{i} - 1) * grid.nc + j + 2 * std::int64_t{grid.nrnc});
}

std::int32_t GridIndex4(const GridDims& grid, std::int32_t i, std::int32_t j) {
  return Wrap((std::int64_t{i} - 1) * grid.nc + j + 3 * std::int64_t{grid.nrnc});
}

std::int32_t ColumnIndex(std::int32_t order, std::int32_t i, std::int32_t j) {
  return Wrap((std::int64_t{j} - 1) * order + i);
}

}  // namespace bravelt::ravel5
