// Closing the diagonal gaps of the drawn lines and flooding the water region from the
// flooding cursor.
#include "platform/stop.h"
#include "shared/pause.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

constexpr std::int32_t kFlooded = 2;

// Fills row i0 from the seed to the right and to the left, up to the first boundary or flooded
// cell.
void RowFill(TrivoRun& run, std::int32_t i0, std::int32_t j0) {
  for (std::int32_t j = j0 + 1; j <= run.g.nc; ++j) {
    if (run.A(i0, j) > 0)
      break;
    run.A(i0, j) = kFlooded;
  }
  for (std::int32_t j = j0 - 1; j >= 1; --j) {
    if (run.A(i0, j) > 0)
      break;
    run.A(i0, j) = kFlooded;
  }
}

// A flooded cell's first edge neighbour, in the order up, left, right, down, that lies in the
// window and is not yet flooded nor a boundary cell.
bool NewSeedAt(TrivoRun& run, std::int32_t i, std::int32_t j, std::int32_t& i0, std::int32_t& j0) {
  const std::int32_t di[] = {-1, 0, 0, 1};
  const std::int32_t dj[] = {0, -1, 1, 0};
  for (int k = 0; k < 4; ++k) {
    const std::int32_t ni = Add32(i, di[k]), nj = Add32(j, dj[k]);
    std::int32_t iflag = 0;
    CheckCell(run.g.nr, run.g.nc, ni, nj, iflag);
    if (iflag == 0 && run.A(ni, nj) <= 0) {
      i0 = ni;
      j0 = nj;
      return true;
    }
  }
  return false;
}

bool SweepRow(TrivoRun& run, std::int32_t i, std::int32_t& i0, std::int32_t& j0) {
  for (std::int32_t j = 1; j <= run.g.nc; ++j) {
    if (run.A(i, j) == kFlooded && NewSeedAt(run, i, j, i0, j0))
      return true;
  }
  return false;
}

}  // namespace

void CloseDiagonalGaps(TrivoRun& run) {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= run.g.nr - 1; ++i) {
    for (std::int32_t j = 1; j <= run.g.nc - 1; ++j) {
      const std::int32_t a11 = run.A(i, j), a12 = run.A(i, j + 1);
      const std::int32_t a21 = run.A(i + 1, j), a22 = run.A(i + 1, j + 1);
      if (Add32(Add32(a11, a12), Add32(a21, a22)) != 2)
        continue;
      n = Add32(n, 1);
      const std::int32_t p = Mul32(a21, a12);
      const std::int32_t q = Mul32(a11, a22);
      if (p == 0 && q == 0)
        continue;
      const std::int32_t k = n % 2;
      if (p > 0) {
        run.A(i + k, j + k) = 1;
      } else {
        run.A(i + k, j + 1 - k) = 1;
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

void Flood(TrivoRun& run, Units& io) {
  std::int32_t ic = 0, jc = 0;
  CellOfPoint(run.x0, run.y0, run.d, run.xc, run.yc, ic, jc);
  std::int32_t i0 = Add32(ic, 1), j0 = Add32(jc, 1);

  // A seed outside the window is treated like a seed on a boundary cell.
  std::int32_t iflag = 0;
  CheckCell(run.g.nr, run.g.nc, i0, j0, iflag);
  if (iflag == 1 || run.A(i0, j0) > 0)
    CursorMessage(io);

  for (;;) {
    run.A(i0, j0) = kFlooded;
    RowFill(run, i0, j0);
    bool found = false;
    for (std::int32_t i = i0; i <= run.g.nr && !found; ++i) found = SweepRow(run, i, i0, j0);
    for (std::int32_t i = i0 - 1; i >= 1 && !found; --i) found = SweepRow(run, i, i0, j0);
    if (!found)
      return;
  }
}

}  // namespace bravelt::trivo
