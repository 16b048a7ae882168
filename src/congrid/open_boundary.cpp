// Open-boundary segments: stretches along the four sides of the window where the water region
// reaches the edge. Their knots get code 3; in mode 0 each is written to "OPBOUN.AUX".
#include <cstdlib>

#include "congrid/congrid.h"

namespace bravelt::congrid {

namespace {

// One side of the window: the edge knot and the inner knot at position p, p = first..last.
struct Side {
  std::int32_t first, last;
  std::int32_t rowStep, columnStep;
  // Edge knot (row, column) = (edge_row + p * row_step, edge_column + p * column_step), and the
  // inner knot likewise.
  std::int32_t edgeRow, edgeColumn;
  std::int32_t innerRow, innerColumn;
};

bool BothNonzero(CongridRun& run, const Side& s, std::int32_t p) {
  const std::int32_t di = p * s.rowStep;
  const std::int32_t dj = p * s.columnStep;
  return run.Code(s.edgeRow + di, s.edgeColumn + dj) != kCodeOutside &&
         run.Code(s.innerRow + di, s.innerColumn + dj) != kCodeOutside;
}

void WriteSegment(Units& io, const OpenBoundarySegment& seg) {
  io.Write(kOpbounUnit, "(6I4,E10.2,3I4)", seg.i0, seg.j0, seg.rowStep, seg.columnStep,
           seg.stepSign, seg.lengthLessOne, seg.flow, seg.flowSign, seg.boundaryType, seg.spare);
}

// A run of n >= 4 inner knots from position p becomes a segment.
void AddSegment(Units& io, CongridRun& run, const Side& s, std::int32_t p, std::int32_t n) {
  OpenBoundarySegment seg;
  seg.i0 = s.innerRow + p * s.rowStep;
  seg.j0 = s.innerColumn + p * s.columnStep;
  seg.rowStep = s.rowStep;
  seg.columnStep = s.columnStep;
  seg.flow = 0.0f;
  seg.flowSign = 1;
  seg.boundaryType = 1;
  for (std::int32_t k = 0; k < n; ++k) {
    run.Code(seg.i0 + k * s.rowStep, seg.j0 + k * s.columnStep) = kCodeOpenKnot;
  }
  // The signed length over the length: the scan runs upwards, so this is 1.
  const std::int32_t di = (n - 1) * s.rowStep;
  const std::int32_t dj = (n - 1) * s.columnStep;
  seg.stepSign = (di + dj) / (std::abs(di) + std::abs(dj));
  seg.lengthLessOne = n - 1;
  run.segments.push_back(seg);
  if (run.mode == 0)
    WriteSegment(io, seg);
}

void ScanSide(Units& io, CongridRun& run, const Side& s) {
  std::int32_t p = s.first;
  while (p <= s.last) {
    if (!BothNonzero(run, s, p)) {
      ++p;
      continue;
    }
    std::int32_t q = p;
    while (q <= s.last && BothNonzero(run, s, q)) ++q;
    const std::int32_t n = q - p;
    if (n < kMinSegmentKnots) {
      // Position q failed the test already.
      p = q + 1;
    } else {
      AddSegment(io, run, s, p, n);
      p = q;
    }
  }
}

}  // namespace

void FindOpenBoundaries(Units& io, CongridRun& run) {
  const std::int32_t nr = run.grid.nr;
  const std::int32_t nc = run.grid.nc;
  // Sides 1 and 2 run along the columns 1 and NC, sides 3 and 4 along the rows 1 and NR; only
  // nonzero-ness counts, so the codes 3 of an earlier side are region knots for the later ones.
  const Side sides[] = {
      {2, nr - 1, 1, 0, 0, 1, 0, 2},
      {2, nr - 1, 1, 0, 0, nc, 0, nc - 1},
      {2, nc - 1, 0, 1, 1, 0, 2, 0},
      {2, nc - 1, 0, 1, nr, 0, nr - 1, 0},
  };
  // A grid of one row or one column has no inner line on two of its sides; they are not
  // scanned, so that no cell outside the grid is taken for one.
  const bool inside[] = {nc >= 2, nc >= 2, nr >= 2, nr >= 2};
  for (int k = 0; k < 4; ++k) {
    if (inside[k])
      ScanSide(io, run, sides[k]);
  }
}

}  // namespace bravelt::congrid
