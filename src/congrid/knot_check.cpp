// The knot check: the knots of the closed region are classified and the mesh knots numbered,
// and the mesh is tested against the knot limit and the band limit of the concentration
// computation. A failed test is told to the user and asks for a coarser grid.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "congrid/congrid.h"
#include "shared/pause.h"
#include "shared/real32.h"

namespace bravelt::congrid {

namespace {

// The power of a cube root, to six decimals.
constexpr float kOneThird = 0.333333f;

// The flag of an interior knot in layer 2, before the knots are numbered there.
constexpr std::int32_t kInteriorFlag = 1;

// The status and its text when the knot numbering is found broken.
constexpr int kBrokenNumberingStatus = 1;

// Tells the user that the concentration processing stops for the reason the format gives, and
// that a coarser grid follows; then the pause.
void TellAbort(Units& io, std::string_view reasonFormat) {
  io.Write(Console, "(' Your processing of the CONCENTRATION field will be ')");
  io.Write(Console, reasonFormat);
  io.Write(Console,
           "(' A coarser grid will be tried from an earlier phase of th e processing.',/)");
  PauseForEnter(io);
}

// The row and column limits shrink to the share of the grid's rows and columns, each product
// rounded to a real and truncated.
void ShrinkLimits(CongridRun& run, float share) {
  run.maxRows = std::min(run.maxRows, Trunc32(StoreReal(double(run.grid.nr) * share)));
  run.maxColumns = std::min(run.maxColumns, Trunc32(StoreReal(double(run.grid.nc) * share)));
}

bool Interior(CongridRun& run, std::int32_t i, std::int32_t j) {
  return run.Work(i, j) == kInteriorFlag;
}

// Whether one of the eight neighbours of (i, j) inside the grid is an interior knot.
bool TouchesInterior(CongridRun& run, std::int32_t i, std::int32_t j) {
  for (std::int32_t a = -1; a <= 1; ++a) {
    for (std::int32_t b = -1; b <= 1; ++b) {
      const std::int32_t row = i + a;
      const std::int32_t column = j + b;
      if ((a == 0 && b == 0) || row < 1 || row > run.grid.nr || column < 1 || column > run.grid.nc)
        continue;
      if (Interior(run, row, column))
        return true;
    }
  }
  return false;
}

// Whether the knot (i, j) and its eight neighbours are all region knots.
bool AllRegionAround(CongridRun& run, std::int32_t i, std::int32_t j) {
  bool region = true;
  for (std::int32_t a = -1; a <= 1; ++a) {
    for (std::int32_t b = -1; b <= 1; ++b) {
      if (run.Code(i + a, j + b) == kCodeOutside)
        region = false;
    }
  }
  return region;
}

// Widens the largest and smallest step by the number differences between the mesh knot at
// (i, j) and the mesh knots next to it.
void WidenSteps(CongridRun& run, std::int32_t i, std::int32_t j, std::int32_t knot) {
  const std::int32_t neighbours[4][2] = {{i - 1, j}, {i, j - 1}, {i, j + 1}, {i + 1, j}};
  for (const auto& [row, column] : neighbours) {
    const std::int32_t neighbourKnot = run.Work(row, column);
    if (neighbourKnot == 0)
      continue;
    const std::int32_t step = neighbourKnot - knot;
    run.largestStep = std::max(run.largestStep, step);
    run.smallestStep = std::min(run.smallestStep, step);
  }
}

}  // namespace

// Layer 2 gets the interior flag where the knot and its eight neighbours are region knots.
// Border knots keep 0.
void MarkInteriorKnots(CongridRun& run) {
  for (std::int32_t i = 2; i <= run.grid.nr - 1; ++i) {
    for (std::int32_t j = 2; j <= run.grid.nc - 1; ++j)
      run.Work(i, j) = AllRegionAround(run, i, j) ? kInteriorFlag : 0;
  }
}

// Interior knots and open-boundary knots keep their codes; any other region knot becomes a
// boundary knot when it touches an interior knot, else it leaves the region.
void ClassifyKnots(CongridRun& run) {
  const std::int32_t nr = run.grid.nr;
  const std::int32_t nc = run.grid.nc;
  for (std::int32_t i = 1; i <= nr; ++i) {
    for (std::int32_t j = 1; j <= nc; ++j) {
      const std::int32_t code = run.Code(i, j);
      if (code == kCodeOutside)
        continue;
      if (Interior(run, i, j) && code > 0)
        continue;
      if (code >= kCodeOpenKnot)
        continue;
      run.Code(i, j) = TouchesInterior(run, i, j) ? kCodeBoundaryKnot : kCodeOutside;
    }
  }
}

// The mesh knots are the region knots left, numbered row by row in layer 2 (0 for no mesh knot).
void NumberKnots(CongridRun& run) {
  run.meshKnotCount = 0;
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      run.Work(i, j) = 0;
      if (run.Code(i, j) == kCodeRegion) {
        ++run.meshKnotCount;
        run.Work(i, j) = run.meshKnotCount;
      }
    }
  }
}

void CheckKnotLimit(Units& io, CongridRun& run) {
  if (run.meshKnotCount <= kMaxKnots)
    return;
  TellAbort(io, "(' aborted due to a greater number of knots than allowed.',/)");
  const float knotShare = StoreReal(double(kMaxKnots) / run.meshKnotCount);
  ShrinkLimits(run, StoreReal(std::sqrt(double(knotShare))));
}

// The largest and smallest difference between the number of a mesh knot and the number of a
// mesh knot next to it.
void MeasureBandWidth(CongridRun& run) {
  run.largestStep = 0;
  run.smallestStep = 0;
  for (std::int32_t i = 2; i <= run.grid.nr - 1; ++i) {
    for (std::int32_t j = 2; j <= run.grid.nc - 1; ++j) {
      const std::int32_t knot = run.Work(i, j);
      if (knot != 0)
        WidenSteps(run, i, j, knot);
    }
  }
}

// Every neighbour relation is counted from both of its knots, so the largest step is minus the
// smallest; anything else means the numbering is broken and the program stops.
void CheckConsistency(Units& io, const CongridRun& run) {
  if (run.largestStep + run.smallestStep == 0)
    return;
  io.Write(Console, "(' Return code ',A)", std::to_string(kBrokenNumberingStatus));
  EndProgram(kBrokenNumberingStatus);
}

void CheckBandLimit(Units& io, CongridRun& run) {
  run.bandWidth = run.largestStep - run.smallestStep + 1;
  // Without a mesh knot there is no band width to test.
  if (run.meshKnotCount == 0)
    return;
  if (run.bandWidth <= kBandCapacity / run.meshKnotCount)
    return;
  TellAbort(io, "(' aborted due to na insufficient size of arrays.',/)");
  // The limits shrink by the cube root of the share of the band storage that the mesh may have,
  // formed as the exponential of a third of its logarithm, every value rounded where it is kept.
  const std::int32_t storage = run.bandWidth * run.meshKnotCount;
  const float storageShare = StoreReal(double(kBandCapacity) / StoreReal(storage));
  const float logShare = StoreReal(std::log(double(storageShare)));
  const float third = StoreReal(double(logShare) * kOneThird);
  ShrinkLimits(run, StoreReal(std::exp(double(third))));
}

int KnotCheck(Units& io, CongridRun& run) {
  run.maxRows = run.grid.nr;
  run.maxColumns = run.grid.nc;
  MarkInteriorKnots(run);
  ClassifyKnots(run);
  NumberKnots(run);
  CheckKnotLimit(io, run);
  MeasureBandWidth(run);
  CheckConsistency(io, run);
  CheckBandLimit(io, run);
  if (run.grid.nr <= run.maxRows && run.grid.nc <= run.maxColumns)
    return 0;
  RequestCoarserGrid(io, run);
  return 0;
}

}  // namespace bravelt::congrid
