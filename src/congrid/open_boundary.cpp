// Open-boundary segments: stretches along the four sides of the window where the water region
// reaches the edge. Their knots become open knots; in the full mode each is written to
// "OPBOUN.AUX".
#include <cstdlib>
#include <iterator>

#include "congrid/congrid.h"

namespace bravelt::congrid {

namespace {

// One side of the window: the edge knot and the inner knot at each position first..last.
struct Side {
  std::int32_t first, last;
  std::int32_t rowStep, columnStep;
  // The edge knot at a position is (edgeRow + position x rowStep, edgeColumn + position x
  // columnStep), and the inner knot likewise.
  std::int32_t edgeRow, edgeColumn;
  std::int32_t innerRow, innerColumn;
};

bool BothNonzero(CongridRun& run, const Side& side, std::int32_t position) {
  const std::int32_t rowOffset = position * side.rowStep;
  const std::int32_t columnOffset = position * side.columnStep;
  return run.Code(side.edgeRow + rowOffset, side.edgeColumn + columnOffset) != kCodeOutside &&
         run.Code(side.innerRow + rowOffset, side.innerColumn + columnOffset) != kCodeOutside;
}

void WriteSegment(Units& io, const OpenBoundarySegment& segment) {
  io.Write(kOpbounUnit, "(6I4,E10.2,3I4)", segment.i0, segment.j0, segment.rowStep,
           segment.columnStep, segment.stepSign, segment.lengthLessOne, segment.flow,
           segment.flowSign, segment.boundaryType, segment.spare);
}

// A run of knotCount inner knots (at least kMinSegmentKnots) from the position becomes a
// segment.
void AddSegment(Units& io, CongridRun& run, const Side& side, std::int32_t position,
                std::int32_t knotCount) {
  OpenBoundarySegment segment;
  segment.i0 = side.innerRow + position * side.rowStep;
  segment.j0 = side.innerColumn + position * side.columnStep;
  segment.rowStep = side.rowStep;
  segment.columnStep = side.columnStep;
  segment.flow = 0.0f;
  segment.flowSign = 1;
  segment.boundaryType = 1;
  for (std::int32_t k = 0; k < knotCount; ++k) {
    run.Code(segment.i0 + k * side.rowStep, segment.j0 + k * side.columnStep) = kCodeOpenKnot;
  }
  // The signed length over the length: the scan runs upwards, so this is 1.
  const std::int32_t rowSpan = (knotCount - 1) * side.rowStep;
  const std::int32_t columnSpan = (knotCount - 1) * side.columnStep;
  segment.stepSign = (rowSpan + columnSpan) / (std::abs(rowSpan) + std::abs(columnSpan));
  segment.lengthLessOne = knotCount - 1;
  run.segments.push_back(segment);
  if (run.mode == kFullMode)
    WriteSegment(io, segment);
}

void ScanSide(Units& io, CongridRun& run, const Side& side) {
  std::int32_t position = side.first;
  while (position <= side.last) {
    if (!BothNonzero(run, side, position)) {
      ++position;
      continue;
    }
    std::int32_t end = position;
    while (end <= side.last && BothNonzero(run, side, end)) ++end;
    const std::int32_t knotCount = end - position;
    if (knotCount < kMinSegmentKnots) {
      // The position at the end failed the test already.
      position = end + 1;
    } else {
      AddSegment(io, run, side, position, knotCount);
      position = end;
    }
  }
}

}  // namespace

void FindOpenBoundaries(Units& io, CongridRun& run) {
  const std::int32_t nr = run.grid.nr;
  const std::int32_t nc = run.grid.nc;
  // The first two sides run along the first and the last column, the other two along the first
  // and the last row; only nonzero-ness counts, so the open knots of an earlier side are region
  // knots for the later ones.
  const Side sides[] = {
      {2, nr - 1, 1, 0, 0, 1, 0, 2},
      {2, nr - 1, 1, 0, 0, nc, 0, nc - 1},
      {2, nc - 1, 0, 1, 1, 0, 2, 0},
      {2, nc - 1, 0, 1, nr, 0, nr - 1, 0},
  };
  // A grid of one row or one column has no inner line on two of its sides; they are not
  // scanned, so that no cell outside the grid is taken for one.
  const bool inside[] = {nc >= 2, nc >= 2, nr >= 2, nr >= 2};
  for (std::size_t k = 0; k < std::size(sides); ++k) {
    if (inside[k])
      ScanSide(io, run, sides[k]);
  }
}

}  // namespace bravelt::congrid
