// Rasterising the coastline and the island rings into the first layer; the island masks of
// "OTOK.AUX".
#include <algorithm>
#include <cstdlib>

#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// Wide enough for the interpolation of cells anywhere in the 32-bit range: the products
// N x I1 and S x (I2 - I1) can exceed 32 and even 64 bits.
__extension__ typedef __int128 Wide;

constexpr std::int32_t kOutlineMark = 2;
constexpr std::int32_t kGrowthReach = 2;

void MarkCell(TrivoRun& run, std::int32_t i, std::int32_t j) {
  run.A(i, j) = 1;
  run.B(i, j) = kOutlineMark;
}

// Whether point `i` belongs to stage k: the coastline (k = 0) or the ring of island k.
bool InStage(const TrivoRun& run, std::int32_t i, std::int32_t k) {
  const std::int32_t c = run.code(i);
  return k == 0 ? c <= kIslandCodeOffset : c == k + kIslandCodeOffset;
}

void DrawStage(TrivoRun& run, std::int32_t k) {
  const std::int32_t closing = Add32(run.nmi, 1);
  bool first = true;
  for (std::int32_t p = 1; p <= run.nmi; ++p) {
    if (!InStage(run, p, k))
      continue;
    if (first) {
      run.x(closing) = run.x(p);
      run.y(closing) = run.y(p);
      first = false;
    }
    std::int32_t i1 = 0, j1 = 0, iflag = 0;
    CellOfPoint(run.x0, run.y0, run.d, run.x(p), run.y(p), i1, j1);
    CheckCell(run.g.nr, run.g.nc, i1, j1, iflag);
    if (iflag == 0)
      MarkCell(run, i1, j1);

    std::int32_t next = 0;
    for (std::int32_t q = p + 1; q <= run.nmi && next == 0; ++q) {
      if (InStage(run, q, k))
        next = q;
    }
    if (next == 0) {
      if (k == 0)
        return;
      next = closing;
    }
    std::int32_t i2 = 0, j2 = 0;
    CellOfPoint(run.x0, run.y0, run.d, run.x(next), run.y(next), i2, j2);
    CheckSegment(run.g.nr, run.g.nc, i1, i2, j1, j2, iflag);
    if (iflag == 1)
      continue;
    DrawSegment(run, i1, j1, i2, j2);
  }
}

}  // namespace

// Grows the outline of one island by two cells on every side, then turns the mask into 0/1.
bool GrowIslandMask(TrivoRun& run) {
  const std::int32_t nr = run.g.nr, nc = run.g.nc;
  for (std::int32_t i = 1 + kGrowthReach; i <= nr - kGrowthReach; ++i) {
    for (std::int32_t j = 1 + kGrowthReach; j <= nc - kGrowthReach; ++j) {
      if (run.B(i, j) != kOutlineMark)
        continue;
      for (std::int32_t a = -kGrowthReach; a <= kGrowthReach; ++a) {
        for (std::int32_t b = -kGrowthReach; b <= kGrowthReach; ++b) {
          std::int32_t& cell = run.B(i + a, j + b);
          if (cell <= 0)
            cell = 1;
        }
      }
    }
  }
  bool any = false;
  for (std::int32_t i = 1; i <= nr; ++i) {
    for (std::int32_t j = 1; j <= nc; ++j) {
      std::int32_t& cell = run.B(i, j);
      if (cell != 0) {
        cell = 1;
        any = true;
      }
    }
  }
  return any;
}

namespace {

void WriteIslandMask(TrivoRun& run, Units& io, std::int32_t k) {
  io.Write(kOtokUnit, "(2I4,E10.2)", k);
  for (std::int32_t i = 1; i <= run.g.nr; ++i) {
    io.Write(kOtokUnit, "(80I1)", run.ia.span(GridIndex2(run.g, i, 1), run.g.nc));
  }
}

void ClearSecondLayer(TrivoRun& run) {
  for (std::int32_t i = 1; i <= run.g.nr; ++i) {
    for (std::int32_t j = 1; j <= run.g.nc; ++j) run.B(i, j) = 0;
  }
}

}  // namespace

namespace {

// The first S in lo..hi for which `holds` is true, `holds` being false up to some S and true
// from there on; hi + 1 when it is nowhere true.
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

// The steps S in 0..N at which the index (N x C1 + S x DC) / N lies in 1..M; the index moves
// one way only, so they form one range [first, last] (first > last when there is none).
void StepsInside(Wide n, Wide c1, Wide dc, Wide m, Wide& first, Wide& last) {
  auto at = [&](Wide s) { return (n * c1 + s * dc) / n; };
  if (dc >= 0) {
    first = FirstWhere(0, n, [&](Wide s) { return at(s) >= 1; });
    last = FirstWhere(0, n, [&](Wide s) { return at(s) > m; }) - 1;
  } else {
    first = FirstWhere(0, n, [&](Wide s) { return at(s) <= m; });
    last = FirstWhere(0, n, [&](Wide s) { return at(s) < 1; }) - 1;
  }
}

}  // namespace

// The cells of the segment from cell (i1, j1) to cell (i2, j2) that lie in the window: the
// integer parts of the exact interpolation, S = 0 .. N with N the larger of the two spans.
// Only the steps whose cells can lie in the window are taken, so that a segment from a point
// far outside costs no more than its cells in the window.
void DrawSegment(TrivoRun& run, std::int32_t i1, std::int32_t j1, std::int32_t i2,
                 std::int32_t j2) {
  const Wide di = Wide(i2) - i1;
  const Wide dj = Wide(j2) - j1;
  const Wide n = std::max(di < 0 ? -di : di, dj < 0 ? -dj : dj);
  if (n == 0)
    return;
  Wide firstI, lastI, firstJ, lastJ;
  StepsInside(n, i1, di, run.g.nr, firstI, lastI);
  StepsInside(n, j1, dj, run.g.nc, firstJ, lastJ);
  const Wide first = std::max(firstI, firstJ);
  const Wide last = std::min(lastI, lastJ);
  for (Wide s = first; s <= last; ++s) {
    const Wide i = (n * i1 + s * di) / n;
    const Wide j = (n * j1 + s * dj) / n;
    if (i >= 1 && i <= run.g.nr && j >= 1 && j <= run.g.nc) {
      MarkCell(run, static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
    }
  }
}

void Rasterise(TrivoRun& run, Units& io) {
  const std::int32_t cells = Mul32(2, run.g.nrnc);
  for (std::int32_t k = 1; k <= cells; ++k) run.ia(k) = 0;
  if (run.kmax > 0)
    io.Open(kOtokUnit, "OTOK.AUX", FileStatus::New);

  DrawStage(run, 0);
  if (run.nbau == 0)
    return;
  for (std::int32_t k = 1; k <= run.kmax; ++k) {
    ClearSecondLayer(run);
    DrawStage(run, k);
    if (GrowIslandMask(run))
      WriteIslandMask(run, io, k);
  }
  if (run.kmax > 0)
    io.Close(kOtokUnit);
}

}  // namespace bravelt::trivo
