// The cell size, the bounding box of the points, the frame test and the cell routines.
#include "shared/pause.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {
constexpr float kHuge = 1.0E20f;
}

void CellOfPoint(float x0, float y0, float d, float x, float y, std::int32_t& i, std::int32_t& j) {
  i = Add32(Trunc32((double(x) - x0) / d), 1);
  j = Add32(Trunc32((double(y) - y0) / d), 1);
}

void CheckCell(std::int32_t nr, std::int32_t nc, std::int32_t i, std::int32_t j,
               std::int32_t& iflag) {
  iflag = 0;
  if (i < 1 || i > nr || j < 1 || j > nc)
    iflag = 1;
}

void CheckSegment(std::int32_t nr, std::int32_t nc, std::int32_t i1, std::int32_t i2,
                  std::int32_t j1, std::int32_t j2, std::int32_t& iflag) {
  iflag = 0;
  if ((i1 < 1 && i2 < 1) || (i1 > nr && i2 > nr) || (j1 < 1 && j2 < 1) || (j1 > nc && j2 > nc)) {
    iflag = 1;
  }
}

void CellSize(TrivoRun& run) {
  run.d = static_cast<float>((double(run.x1) - run.x0) / run.s);
  run.xmax = -kHuge;
  run.xmin = kHuge;
  run.ymax = -kHuge;
  run.ymin = kHuge;
  for (std::int32_t i = 1; i <= run.nmi; ++i) {
    if (run.code(i) < 0)
      continue;
    if (run.x(i) >= run.xmax)
      run.xmax = run.x(i);
    if (run.x(i) <= run.xmin)
      run.xmin = run.x(i);
    if (run.y(i) >= run.ymax)
      run.ymax = run.y(i);
    if (run.y(i) <= run.ymin)
      run.ymin = run.y(i);
  }
}

void FrameTest(TrivoRun& run, Units& io) {
  run.iout = 0;
  const float r = static_cast<float>(double(run.g.nc) / run.g.nr);
  const float ytop = static_cast<float>((double(run.x1) - run.x0) * r + run.y0);
  const bool outside = double(run.x0) - run.xmin > run.d || double(run.xmax) - run.x1 > run.d ||
                       double(run.y0) - run.ymin > run.d || double(run.ymax) - ytop > run.d;
  if (!outside)
    return;
  io.Write(Console, "(/,' A part of your region is outside the chosen frame.',/)");
  run.iout = 1;
  PauseForEnter(io);
}

}  // namespace bravelt::trivo
