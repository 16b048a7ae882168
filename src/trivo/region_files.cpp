// The region file: "IZVOR.AUX" for a region within the window's frame, "POMOC.AUX" for one that
// reaches beyond it.
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// Whether the cell and its eight neighbours are all region cells; cells beyond the window's
// edge count as non-region cells.
bool InsideRegion(TrivoRun& run, std::int32_t i, std::int32_t j) {
  for (std::int32_t a = -1; a <= 1; ++a) {
    for (std::int32_t b = -1; b <= 1; ++b) {
      const std::int32_t ni = Add32(i, a), nj = Add32(j, b);
      std::int32_t iflag = 0;
      CheckCell(run.g.nr, run.g.nc, ni, nj, iflag);
      if (iflag == 1 || run.A(ni, nj) == 0)
        return false;
    }
  }
  return true;
}

}  // namespace

// The islands lying wholly inside the water region, each with the cell of its last point; an
// island number without points is not listed. Returns the count.
std::int32_t BuildIslandList(TrivoRun& run, CheckedArray<std::int32_t, 2 * kMaxIslands>& pairs) {
  std::int32_t n = 0;
  for (std::int32_t k = 1; k <= run.kmax; ++k) {
    bool listed = false;
    std::int32_t i = 0, j = 0;
    for (std::int32_t p = 1; p <= run.nmi; ++p) {
      if (run.code(p) != k + kIslandCodeOffset)
        continue;
      CellOfPoint(run.x0, run.y0, run.d, run.x(p), run.y(p), i, j);
      std::int32_t iflag = 0;
      CheckCell(run.g.nr, run.g.nc, i, j, iflag);
      listed = iflag == 0 && InsideRegion(run, i, j);
      if (!listed)
        break;
    }
    if (!listed)
      continue;
    n = Add32(n, 1);
    pairs(2 * n - 1) = i;
    pairs(2 * n) = j;
  }
  return n;
}

void WriteRegionFile(TrivoRun& run, Units& io) {
  run.wrotePomoc = run.iout > 0;
  io.Open(kRegionUnit, run.wrotePomoc ? "POMOC.AUX" : "IZVOR.AUX", FileStatus::New);
  io.Write(kRegionUnit, "(3I4,3E15.6)", run.g.nr, run.g.nc, run.iout, run.x0, run.x1, run.y0);
  CheckedArray<std::int32_t, 2 * kMaxIslands> pairs;
  const std::int32_t n = BuildIslandList(run, pairs);
  io.Write(kRegionUnit, "(20I4)", n, pairs.span(1, Mul32(2, n)));
  for (std::int32_t i = 1; i <= run.g.nr; ++i) {
    io.Write(kRegionUnit, "(80I1)", run.ia.span(GridIndex(run.g, i, 1), run.g.nc));
  }
  io.Close(kRegionUnit);
}

}  // namespace bravelt::trivo
