// The grid shape and the 1-based linear indices of the two layers of a layered grid array.
#include "shared/grid.h"

#include "platform/checked.h"

namespace bravelt {

void GridDims::Set(std::int32_t rows, std::int32_t columns) {
  nr = rows;
  nc = columns;
  nrnc = Mul32(rows, columns);
}

// Computed in 32 bits and wrapping like the machine's arithmetic: no check here by design.
std::int32_t GridIndex(const GridDims& g, std::int32_t i, std::int32_t j) {
  std::uint32_t v = (static_cast<std::uint32_t>(i) - 1u) * static_cast<std::uint32_t>(g.nc) +
                    static_cast<std::uint32_t>(j);
  return static_cast<std::int32_t>(v);
}

std::int32_t GridIndex2(const GridDims& g, std::int32_t i, std::int32_t j) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(GridIndex(g, i, j)) +
                                   static_cast<std::uint32_t>(g.nrnc));
}

}  // namespace bravelt
