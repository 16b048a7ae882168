// The region file: "IZVOR.AUX" for a region within the window's frame, "POMOC.AUX" for one that
// reaches beyond it; the rows of cell codes it shares with "OTOK.AUX".
#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// Whether the cell and its eight neighbours are all region cells; cells beyond the window's
// edge count as non-region cells.
bool InsideRegion(TrivoRun& run, GridCell cell) {
  for (std::int32_t a = -1; a <= 1; ++a) {
    for (std::int32_t b = -1; b <= 1; ++b) {
      const GridCell next{Add32(cell.i, a), Add32(cell.j, b)};
      if (CheckCell(run.grid.nr, run.grid.nc, next) || run.Cell(next.i, next.j) == 0)
        return false;
    }
  }
  return true;
}

// The cell of the island's last point when every point of the island lies in the window on a
// cell inside the region; nothing otherwise, and for an island without points.
std::optional<GridCell> IslandCell(TrivoRun& run, std::int32_t island) {
  std::optional<GridCell> last;
  for (std::int32_t p = 1; p <= run.pointCount; ++p) {
    if (run.pointCode(p) != island + kIslandCodeOffset)
      continue;
    const GridCell cell = CellOfPoint(run.x0, run.y0, run.cellSize, run.x(p), run.y(p));
    if (CheckCell(run.grid.nr, run.grid.nc, cell) || !InsideRegion(run, cell))
      return std::nullopt;
    last = cell;
  }
  return last;
}

}  // namespace

// The islands lying wholly inside the water region, each with the cell of its last point; an
// island number without points is not listed. Returns the count.
std::int32_t BuildIslandList(TrivoRun& run, IslandCells& pairs) {
  std::int32_t count = 0;
  for (std::int32_t island = 1; island <= run.islandCount; ++island) {
    const std::optional<GridCell> cell = IslandCell(run, island);
    if (!cell)
      continue;
    count = Add32(count, 1);
    pairs(2 * count - 1) = cell->i;
    pairs(2 * count) = cell->j;
  }
  return count;
}

// Each row of codes goes out as one-digit fields, 80 to a record.
void WriteCellRows(TrivoRun& run, Units& io, int unit, bool scratchLayer) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    const std::int32_t first =
        scratchLayer ? GridIndex2(run.grid, i, 1) : GridIndex(run.grid, i, 1);
    io.Write(unit, "(80I1)", std::as_const(run.cells).span(first, run.grid.nc));
  }
}

void WriteRegionFile(TrivoRun& run, Units& io) {
  run.wrotePomoc = run.beyondFrame;
  io.Open(kRegionUnit, run.wrotePomoc ? "POMOC.AUX" : "IZVOR.AUX", FileStatus::New);
  const std::int32_t beyondFrame = run.beyondFrame ? 1 : 0;
  io.Write(kRegionUnit, "(3I4,3E15.6)", run.grid.nr, run.grid.nc, beyondFrame, run.x0, run.x1,
           run.y0);
  IslandCells pairs;
  const std::int32_t count = BuildIslandList(run, pairs);
  io.Write(kRegionUnit, "(20I4)", count, pairs.span(1, Mul32(2, count)));
  WriteCellRows(run, io, kRegionUnit, false);
  io.Close(kRegionUnit);
}

}  // namespace bravelt::trivo
