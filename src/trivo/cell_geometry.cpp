// The cell size, the bounding box of the points, the frame test and the cell routines.
#include "shared/pause.h"
#include "shared/real32.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {
constexpr float kHuge = 1.0E20f;  // the start of a running minimum or maximum
}

GridCell CellOfPoint(float x0, float y0, float cellSize, float x, float y) {
  return {Add32(Trunc32((double(x) - x0) / cellSize), 1),
          Add32(Trunc32((double(y) - y0) / cellSize), 1)};
}

bool CheckCell(std::int32_t nr, std::int32_t nc, GridCell cell) {
  return cell.i < 1 || cell.i > nr || cell.j < 1 || cell.j > nc;
}

bool CheckSegment(std::int32_t nr, std::int32_t nc, GridCell a, GridCell b) {
  return (a.i < 1 && b.i < 1) || (a.i > nr && b.i > nr) || (a.j < 1 && b.j < 1) ||
         (a.j > nc && b.j > nc);
}

void CellSize(TrivoRun& run) {
  run.cellSize = StoreReal((double(run.x1) - run.x0) / run.gridSide);
  run.xmax = -kHuge;
  run.xmin = kHuge;
  run.ymax = -kHuge;
  run.ymin = kHuge;
  for (std::int32_t p = 1; p <= run.pointCount; ++p) {
    if (run.pointCode(p) < 0)
      continue;
    if (run.x(p) >= run.xmax)
      run.xmax = run.x(p);
    if (run.x(p) <= run.xmin)
      run.xmin = run.x(p);
    if (run.y(p) >= run.ymax)
      run.ymax = run.y(p);
    if (run.y(p) <= run.ymin)
      run.ymin = run.y(p);
  }
}

// A point more than one cell beyond an edge of the window puts the region beyond its frame;
// the upper edge in y is where a square cell grid of nc columns ends.
void FrameTest(TrivoRun& run, Units& io) {
  run.beyondFrame = false;
  const float aspect = StoreReal(double(run.grid.nc) / run.grid.nr);
  const float ytop = StoreReal((double(run.x1) - run.x0) * aspect + run.y0);
  const double cell = run.cellSize;
  const bool beyond = double(run.x0) - run.xmin > cell || double(run.xmax) - run.x1 > cell ||
                      double(run.y0) - run.ymin > cell || double(run.ymax) - ytop > cell;
  if (!beyond)
    return;
  io.Write(Console, "(/,' A part of your region is outside the chosen frame.',/)");
  run.beyondFrame = true;
  PauseForEnter(io);
}

}  // namespace bravelt::trivo
