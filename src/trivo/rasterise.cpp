// Rasterising the coastline and the island rings into the first layer; the island masks of
// "OTOK.AUX".
#include <algorithm>
#include <cstdlib>

#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// Wide enough for the interpolation of cells anywhere in the 32-bit range: the products of the
// step count with an end's index, and of a step with the span, can exceed 32 and even 64 bits.
__extension__ typedef __int128 Wide;

constexpr std::int32_t kOutlineMark = 2;  // an outline cell of the stage, in the scratch layer
constexpr std::int32_t kGrowthReach = 2;  // how far an island's mask reaches beyond its outline
constexpr std::int32_t kCoastline = 0;    // the stage of the coastline; island k is stage k

void MarkCell(TrivoRun& run, GridCell cell) {
  run.Cell(cell.i, cell.j) = kWall;
  run.Scratch(cell.i, cell.j) = kOutlineMark;
}

// Whether point p belongs to the stage: the coastline, whatever its boundary digit, or the
// ring of one island.
bool InStage(const TrivoRun& run, std::int32_t p, std::int32_t stage) {
  const std::int32_t code = run.pointCode(p);
  return stage == kCoastline ? code <= kIslandCodeOffset : code == stage + kIslandCodeOffset;
}

// Draws the points of one stage in file order, each joined to the next: the coastline as an
// open polyline, an island as a ring closed back to its first point.
void DrawStage(TrivoRun& run, std::int32_t stage) {
  const auto inStage = [&](std::int32_t p) { return InStage(run, p, stage); };
  const auto cellOf = [&](std::int32_t p) {
    return CellOfPoint(run.x0, run.y0, run.cellSize, run.x(p), run.y(p));
  };
  ForEachLink(run, inStage, stage != kCoastline, [&](std::int32_t p, std::int32_t next) {
    const GridCell from = cellOf(p);
    if (!CheckCell(run.grid.nr, run.grid.nc, from))
      MarkCell(run, from);
    if (next == 0)
      return;
    const GridCell to = cellOf(next);
    if (!CheckSegment(run.grid.nr, run.grid.nc, from, to))
      DrawSegment(run, from, to);
  });
}

// The second layer follows the first in the grid array: its cells are the rows x columns after
// them.
void ClearScratchLayer(TrivoRun& run) {
  if (run.grid.nr > 0 && run.grid.nc > 0)
    std::ranges::fill(run.cells.span(Add32(run.grid.nrnc, 1), run.grid.nrnc), 0);
}

void WriteIslandMask(TrivoRun& run, Units& io, std::int32_t island) {
  io.Write(kOtokUnit, "(2I4,E10.2)", island);
  WriteCellRows(run, io, kOtokUnit, true);
}

// The first step in lo..hi for which `holds` is true, `holds` being false up to some step and
// true from there on; hi + 1 when it is nowhere true.
template <class Test>
Wide FirstWhere(Wide lo, Wide hi, Test holds) {
  Wide first = hi + 1;
  while (lo <= hi) {
    const Wide mid = lo + (hi - lo) / 2;
    if (holds(mid)) {
      first = mid;
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return first;
}

// The steps first..last of a line.
struct StepRange {
  Wide first, last;
};

// The walk positions from 0 to stepCount at which the index (stepCount x start + step x span) /
// stepCount lies in 1..limit; the index moves one way only, so they form one range (first > last
// when there is none).
StepRange StepsInside(Wide stepCount, Wide start, Wide span, Wide limit) {
  auto at = [&](Wide step) { return (stepCount * start + step * span) / stepCount; };
  if (span >= 0) {
    return {FirstWhere(0, stepCount, [&](Wide step) { return at(step) >= 1; }),
            FirstWhere(0, stepCount, [&](Wide step) { return at(step) > limit; }) - 1};
  }
  return {FirstWhere(0, stepCount, [&](Wide step) { return at(step) <= limit; }),
          FirstWhere(0, stepCount, [&](Wide step) { return at(step) < 1; }) - 1};
}

// Marks the unmarked cells up to two rows and columns away from cell (i, j).
void SpreadMark(TrivoRun& run, std::int32_t i, std::int32_t j) {
  for (std::int32_t a = -kGrowthReach; a <= kGrowthReach; ++a) {
    for (std::int32_t b = -kGrowthReach; b <= kGrowthReach; ++b) {
      std::int32_t& cell = run.Scratch(i + a, j + b);
      if (cell <= 0)
        cell = 1;
    }
  }
}

// Every outline cell off the two outer rings of the window spreads its mark.
void GrowOutline(TrivoRun& run) {
  const std::int32_t nr = run.grid.nr, nc = run.grid.nc;
  for (std::int32_t i = 1 + kGrowthReach; i <= nr - kGrowthReach; ++i) {
    for (std::int32_t j = 1 + kGrowthReach; j <= nc - kGrowthReach; ++j) {
      if (run.Scratch(i, j) == kOutlineMark)
        SpreadMark(run, i, j);
    }
  }
}

// Turns every marked cell of the scratch layer into 1; false when none is marked.
bool MarksToMask(TrivoRun& run) {
  bool any = false;
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      std::int32_t& cell = run.Scratch(i, j);
      if (cell != 0) {
        cell = 1;
        any = true;
      }
    }
  }
  return any;
}

}  // namespace

bool GrowIslandMask(TrivoRun& run) {
  GrowOutline(run);
  return MarksToMask(run);
}

// The cells of the segment from cell a to cell b that lie in the window: the integer parts of
// the exact interpolation in as many steps as the larger of the two spans. Only the steps whose
// cells can lie in the window are taken, so that a segment from a point far outside costs no
// more than its cells in the window.
void DrawSegment(TrivoRun& run, GridCell a, GridCell b) {
  const Wide rowSpan = Wide(b.i) - a.i;
  const Wide columnSpan = Wide(b.j) - a.j;
  const Wide stepCount =
      std::max(rowSpan < 0 ? -rowSpan : rowSpan, columnSpan < 0 ? -columnSpan : columnSpan);
  if (stepCount == 0)
    return;
  const StepRange rows = StepsInside(stepCount, a.i, rowSpan, run.grid.nr);
  const StepRange columns = StepsInside(stepCount, a.j, columnSpan, run.grid.nc);
  const Wide first = std::max(rows.first, columns.first);
  const Wide last = std::min(rows.last, columns.last);
  for (Wide step = first; step <= last; ++step) {
    const Wide i = (stepCount * a.i + step * rowSpan) / stepCount;
    const Wide j = (stepCount * a.j + step * columnSpan) / stepCount;
    if (i >= 1 && i <= run.grid.nr && j >= 1 && j <= run.grid.nc)
      MarkCell(run, {static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)});
  }
}

// The coastline, then (on the final window only) each island ring with its mask.
void Rasterise(TrivoRun& run, Units& io) {
  const std::int32_t cells = Mul32(2, run.grid.nrnc);
  if (cells > 0)
    std::ranges::fill(run.cells.span(1, cells), 0);
  if (run.islandCount > 0)
    io.Open(kOtokUnit, "OTOK.AUX", FileStatus::New);

  DrawStage(run, kCoastline);
  if (!run.finalWindow)
    return;
  for (std::int32_t island = 1; island <= run.islandCount; ++island) {
    ClearScratchLayer(run);
    DrawStage(run, island);
    if (GrowIslandMask(run))
      WriteIslandMask(run, io, island);
  }
  if (run.islandCount > 0)
    io.Close(kOtokUnit);
}

}  // namespace bravelt::trivo
