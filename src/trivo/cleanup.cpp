// The region clean-up: the flooded cells and the walls that touch them become the region mask,
// the window's edge is settled and parts one cell wide are removed.
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// The sum of a 2 x 2 block of region cells.
constexpr std::int32_t kFullBlock = 4;

// Whether one of the eight neighbours of cell (i, j) in the window is flooded.
bool HasFloodedNeighbour(TrivoRun& run, std::int32_t i, std::int32_t j) {
  for (std::int32_t a = -1; a <= 1; ++a) {
    for (std::int32_t b = -1; b <= 1; ++b) {
      const GridCell next{i + a, j + b};
      if ((a != 0 || b != 0) && !CheckCell(run.grid.nr, run.grid.nc, next) &&
          run.Cell(next.i, next.j) == kFlooded)
        return true;
    }
  }
  return false;
}

// Marks in the scratch layer the region: a flooded cell, or a wall cell with a flooded cell
// among its eight neighbours.
void MarkRegion(TrivoRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      const std::int32_t code = run.Cell(i, j);
      const bool region = code == kFlooded || (code != 0 && HasFloodedNeighbour(run, i, j));
      run.Scratch(i, j) = region ? 1 : 0;
    }
  }
}

// The marks become the region mask; the scratch layer is cleared.
void CopyBack(TrivoRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      if (run.Scratch(i, j) == 1) {
        run.Cell(i, j) = 1;
        run.Scratch(i, j) = 0;
      } else {
        run.Cell(i, j) = 0;
      }
    }
  }
}

// An edge cell stays only when the cell next to it toward the inside is a region cell.
void SettleEdges(TrivoRun& run) {
  const std::int32_t nr = run.grid.nr, nc = run.grid.nc;
  for (std::int32_t i = 2; i <= nr - 1; ++i) {
    run.Cell(i, 1) = Mul32(run.Cell(i, 1), run.Cell(i, 2));
    run.Cell(i, nc) = Mul32(run.Cell(i, nc), run.Cell(i, nc - 1));
  }
  for (std::int32_t j = 1; j <= nc; ++j) {
    run.Cell(1, j) = Mul32(run.Cell(1, j), run.Cell(2, j));
    run.Cell(nr, j) = Mul32(run.Cell(nr, j), run.Cell(nr - 1, j));
  }
}

// A region within the frame keeps no cell on the window's edge.
void ClearFrameRing(TrivoRun& run) {
  const std::int32_t nr = run.grid.nr, nc = run.grid.nc;
  for (std::int32_t i = 1; i <= nr; ++i) {
    run.Cell(i, 1) = 0;
    run.Cell(i, nc) = 0;
  }
  for (std::int32_t j = 1; j <= nc; ++j) {
    run.Cell(1, j) = 0;
    run.Cell(nr, j) = 0;
  }
}

// An inner cell stays only in a full 2 x 2 block of region cells that keeps off the
// window's edge.
void RemoveThinStrips(TrivoRun& run) {
  const std::int32_t nr = run.grid.nr, nc = run.grid.nc;
  for (std::int32_t i = 2; i <= nr - 1; ++i) {
    for (std::int32_t j = 2; j <= nc - 1; ++j) {
      if (run.Cell(i, j) == 0)
        continue;
      const bool down = i + 1 != nr, up = i != 2, right = j + 1 != nc, left = j != 2;
      const bool full = (down && right && BlockSum(run, i, j) == kFullBlock) ||
                        (up && right && BlockSum(run, i - 1, j) == kFullBlock) ||
                        (down && left && BlockSum(run, i, j - 1) == kFullBlock) ||
                        (up && left && BlockSum(run, i - 1, j - 1) == kFullBlock);
      if (!full)
        run.Cell(i, j) = 0;
    }
  }
}

}  // namespace

void CleanUp(TrivoRun& run) {
  MarkRegion(run);
  CopyBack(run);
  SettleEdges(run);
  if (!run.beyondFrame)
    ClearFrameRing(run);
  RemoveThinStrips(run);
}

}  // namespace bravelt::trivo
