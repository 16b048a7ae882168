// The region clean-up: the flooded cells and the walls that touch them become the region mask,
// the window's edge is settled and parts one cell wide are removed.
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

constexpr std::int32_t kFlooded = 2;

// Step 1: a flooded cell, or a boundary cell with a flooded cell among its eight neighbours.
void MarkRegion(TrivoRun& run) {
  const std::int32_t nr = run.g.nr, nc = run.g.nc;
  for (std::int32_t i = 1; i <= nr; ++i) {
    for (std::int32_t j = 1; j <= nc; ++j) {
      const std::int32_t v = run.A(i, j);
      run.B(i, j) = v == kFlooded ? 1 : 0;
      if (v == 0 || v == kFlooded)
        continue;
      bool found = false;
      for (std::int32_t a = -1; a <= 1 && !found; ++a) {
        for (std::int32_t b = -1; b <= 1 && !found; ++b) {
          if (a == 0 && b == 0)
            continue;
          const std::int32_t ni = i + a, nj = j + b;
          if (ni < 1 || ni > nr || nj < 1 || nj > nc)
            continue;
          if (run.A(ni, nj) == kFlooded) {
            run.B(i, j) = 1;
            found = true;
          }
        }
      }
    }
  }
}

// Step 2: the marks become the region mask; the second layer is cleared.
void CopyBack(TrivoRun& run) {
  for (std::int32_t i = 1; i <= run.g.nr; ++i) {
    for (std::int32_t j = 1; j <= run.g.nc; ++j) {
      if (run.B(i, j) == 1) {
        run.A(i, j) = 1;
        run.B(i, j) = 0;
      } else {
        run.A(i, j) = 0;
      }
    }
  }
}

// Step 3: an edge cell stays only when the cell next to it toward the inside is a region cell.
void Edges(TrivoRun& run) {
  const std::int32_t nr = run.g.nr, nc = run.g.nc;
  for (std::int32_t i = 2; i <= nr - 1; ++i) {
    run.A(i, 1) = Mul32(run.A(i, 1), run.A(i, 2));
    run.A(i, nc) = Mul32(run.A(i, nc), run.A(i, nc - 1));
  }
  for (std::int32_t j = 1; j <= nc; ++j) {
    run.A(1, j) = Mul32(run.A(1, j), run.A(2, j));
    run.A(nr, j) = Mul32(run.A(nr, j), run.A(nr - 1, j));
  }
}

// Step 4: a region within the frame keeps no cell on the window's edge.
void ClearFrameRing(TrivoRun& run) {
  const std::int32_t nr = run.g.nr, nc = run.g.nc;
  for (std::int32_t i = 1; i <= nr; ++i) {
    run.A(i, 1) = 0;
    run.A(i, nc) = 0;
  }
  for (std::int32_t j = 1; j <= nc; ++j) {
    run.A(1, j) = 0;
    run.A(nr, j) = 0;
  }
}

std::int32_t BlockSum(TrivoRun& run, std::int32_t i, std::int32_t j) {
  return Add32(Add32(run.A(i, j), run.A(i, j + 1)), Add32(run.A(i + 1, j), run.A(i + 1, j + 1)));
}

// Step 5: an inner cell stays only in a full 2 x 2 block of region cells that keeps off the
// window's edge.
void RemoveThinParts(TrivoRun& run) {
  const std::int32_t nr = run.g.nr, nc = run.g.nc;
  for (std::int32_t i = 2; i <= nr - 1; ++i) {
    for (std::int32_t j = 2; j <= nc - 1; ++j) {
      if (run.A(i, j) == 0)
        continue;
      const bool down = i + 1 != nr, up = i != 2, right = j + 1 != nc, left = j != 2;
      const bool full = (down && right && BlockSum(run, i, j) == 4) ||
                        (up && right && BlockSum(run, i - 1, j) == 4) ||
                        (down && left && BlockSum(run, i, j - 1) == 4) ||
                        (up && left && BlockSum(run, i - 1, j - 1) == 4);
      if (!full)
        run.A(i, j) = 0;
    }
  }
}

}  // namespace

void CleanUp(TrivoRun& run) {
  MarkRegion(run);
  CopyBack(run);
  Edges(run);
  if (run.iout == 0)
    ClearFrameRing(run);
  RemoveThinParts(run);
}

}  // namespace bravelt::trivo
