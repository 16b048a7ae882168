// Window shrinking: the window cut down to the region with one cell to spare, made at least as
// long in rows as in columns, and its origin recorded as record 4 of "DOMAIN.AUX".
#include <algorithm>
#include <string>

#include "platform/stop.h"
#include "shared/real32.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// The length of `count` cells, stored as a real.
float LengthOfCells(std::int32_t count, float cellSize) {
  return StoreReal(double(static_cast<float>(count)) * cellSize);
}

// The origin of the shrunk window, turned back into the unrotated map coordinates of the
// window's third record, is written as its fourth.
void WriteShrunkOrigin(const TrivoRun& run, Units& io, const ShrinkBox& box) {
  io.Open(kDomainUnit, "DOMAIN.AUX");
  std::string record(kLineLength, ' ');
  io.Read(kDomainUnit, "(A80)", record);
  io.Read(kDomainUnit, "(A80)", record);
  float mapX0 = 0, mapX1 = 0, mapY0 = 0, mapCursorX = 0, mapCursorY = 0;
  io.Read(kDomainUnit, kFree, mapX0, mapX1, mapY0, mapCursorX, mapCursorY);
  const double rows = Sub32(box.imin, 1), columns = Sub32(box.jmin, 1);
  const float x = StoreReal((rows * run.cosine - columns * run.sine) * run.cellSize + mapX0);
  const float y = StoreReal((columns * run.cosine + rows * run.sine) * run.cellSize + mapY0);
  io.Write(kDomainUnit, "(4E15.5)", x, y);
  io.Close(kDomainUnit);
}

// The lower corner: one row and one column before the first region cell off the window's edge.
void FindLowerCorner(TrivoRun& run, ShrinkBox& box) {
  for (std::int32_t i = 2; i <= run.grid.nr - 1; ++i) {
    for (std::int32_t j = 2; j <= run.grid.nc - 1; ++j) {
      if (run.Cell(i, j) == 0)
        continue;
      box.any = true;
      box.imin = std::min(box.imin, i - 1);
      box.jmin = std::min(box.jmin, j - 1);
    }
  }
}

// The upper corner: one row and one column beyond the last region cell, scanned down to the
// lower corner itself, so that with either of its indices at 1 the frame ring counts too.
void FindUpperCorner(TrivoRun& run, ShrinkBox& box) {
  box.imax = box.imin;
  box.jmax = box.jmin;
  for (std::int32_t i = run.grid.nr - 1; i >= box.imin; --i) {
    for (std::int32_t j = run.grid.nc - 1; j >= box.jmin; --j) {
      if (run.Cell(i, j) == 0)
        continue;
      box.imax = std::max(box.imax, i + 1);
      box.jmax = std::max(box.jmax, j + 1);
    }
  }
}

}  // namespace

ShrinkBox BoundingBox(TrivoRun& run) {
  ShrinkBox box{run.grid.nr, 0, run.grid.nc, 0, false};
  FindLowerCorner(run, box);
  FindUpperCorner(run, box);
  return box;
}

bool NewWindow(TrivoRun& run, ShrinkBox& box) {
  const std::int32_t rowSpan = Sub32(box.imax, box.imin);
  const std::int32_t columnSpan = Sub32(box.jmax, box.jmin);
  if (columnSpan > rowSpan)
    box.imax = Add32(box.imin, columnSpan);

  const std::int32_t nr = Add32(Sub32(box.imax, box.imin), 1);
  const std::int32_t nc = Add32(Sub32(box.jmax, box.jmin), 1);
  if (Mul32(nr, nc) > kMaxCells)
    return false;

  const std::int32_t oldNr = run.grid.nr;
  run.x0 = StoreReal(double(run.x0) + LengthOfCells(Sub32(box.imin, 1), run.cellSize));
  run.x1 = StoreReal(double(run.x1) - LengthOfCells(Sub32(oldNr, box.imax), run.cellSize));
  run.y0 = StoreReal(double(run.y0) + LengthOfCells(Sub32(box.jmin, 1), run.cellSize));
  SetWindowGrid(run, nr, nc);
  run.finalWindow = true;
  return true;
}

void ShrinkWindow(TrivoRun& run, Units& io) {
  ShrinkBox box = BoundingBox(run);
  // No region cell off the window's edge: there is no window to shrink to.
  if (!box.any)
    CursorMessage(io);
  if (!NewWindow(run, box)) {
    WindowTooLarge(io);
    EndProgram(0);
  }
  WriteShrunkOrigin(run, io, box);
}

}  // namespace bravelt::trivo
