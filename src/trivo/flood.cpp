// Closing the diagonal gaps of the drawn lines and flooding the water region from the
// flooding cursor.
#include <iterator>
#include <vector>

#include "platform/stop.h"
#include "shared/pause.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// The four edge neighbours of a cell: up, left, right, down.
constexpr std::int32_t kRowSteps[] = {-1, 0, 0, 1};
constexpr std::int32_t kColumnSteps[] = {0, -1, 1, 0};

// The sum of a 2 x 2 block that holds two walls.
constexpr std::int32_t kTwoWalls = 2;

}  // namespace

// Two walls meeting only at a corner of a 2 x 2 block leave a gap the flood would slip through
// diagonally; every such block gets a third wall, in alternate corners from block to block.
void CloseDiagonalGaps(TrivoRun& run) {
  std::int32_t blocks = 0;  // the blocks of two walls met so far
  for (std::int32_t i = 1; i <= run.grid.nr - 1; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc - 1; ++j) {
      if (BlockSum(run, i, j) != kTwoWalls)
        continue;
      const std::int32_t upperLeft = run.Cell(i, j), upperRight = run.Cell(i, j + 1);
      const std::int32_t lowerLeft = run.Cell(i + 1, j), lowerRight = run.Cell(i + 1, j + 1);
      blocks = Add32(blocks, 1);
      const std::int32_t rising = Mul32(lowerLeft, upperRight);
      const std::int32_t falling = Mul32(upperLeft, lowerRight);
      if (rising == 0 && falling == 0)
        continue;
      const std::int32_t shift = blocks % 2;  // 0 or 1: which of the two free corners
      if (rising > 0) {
        run.Cell(i + shift, j + shift) = kWall;
      } else {
        run.Cell(i + shift, j + 1 - shift) = kWall;
      }
    }
  }
}

void CursorMessage(Units& io) {
  io.Write(Console, "(/)");
  io.Write(Console, "(' Start the processing from the begining and move the flooding')");
  io.Write(Console, "(' cursor deeper into the interior part of the region.')");
  PauseForEnter(io);
  EndProgram(0);
}

// Floods the open cells that the cursor's cell reaches through edge neighbours, walls and the
// window's edge stopping it. The cursor's cell is the one above and right of the cell that
// holds the cursor; a cursor outside the window is treated like one on a wall.
void Flood(TrivoRun& run, Units& io) {
  const GridCell cursor = CellOfPoint(run.x0, run.y0, run.cellSize, run.cursorX, run.cursorY);
  const GridCell seed{Add32(cursor.i, 1), Add32(cursor.j, 1)};
  if (CheckCell(run.grid.nr, run.grid.nc, seed) || run.Cell(seed.i, seed.j) > 0)
    CursorMessage(io);

  std::vector<GridCell> pending{seed};
  run.Cell(seed.i, seed.j) = kFlooded;
  while (!pending.empty()) {
    const GridCell cell = pending.back();
    pending.pop_back();
    for (std::size_t k = 0; k < std::size(kRowSteps); ++k) {
      const GridCell next{cell.i + kRowSteps[k], cell.j + kColumnSteps[k]};
      if (CheckCell(run.grid.nr, run.grid.nc, next) || run.Cell(next.i, next.j) > 0)
        continue;
      run.Cell(next.i, next.j) = kFlooded;
      pending.push_back(next);
    }
  }
}

}  // namespace bravelt::trivo
