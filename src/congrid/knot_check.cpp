// The knot check: the knots of the closed region are classified and the mesh knots numbered,
// and the mesh is tested against the knot limit and the band limit of the concentration
// computation. A failed test is told to the user and asks for a coarser grid.
#include <algorithm>
#include <cmath>

#include "congrid/congrid.h"
#include "shared/pause.h"
#include "shared/real32.h"

namespace bravelt::congrid {

namespace {

// The power of a cube root, to six decimals.
constexpr float kOneThird = 0.333333f;

void WriteAbortHead(Units& io) {
  io.Write(Console, "(' Your processing of the CONCENTRATION field will be ')");
}

void WriteAbortTail(Units& io) {
  io.Write(Console,
           "(' A coarser grid will be tried from an earlier phase of th e processing.',/)");
}

// N1MAX and N2MAX shrink to the share S of NR and NC, S*NR and S*NC computed in single precision
// and truncated.
void ShrinkLimits(CongridRun& run, float s) {
  run.maxRows = std::min(run.maxRows, Trunc32(StoreReal(double(run.grid.nr) * s)));
  run.maxColumns = std::min(run.maxColumns, Trunc32(StoreReal(double(run.grid.nc) * s)));
}

bool Interior(CongridRun& run, std::int32_t i, std::int32_t j) {
  return run.Work(i, j) == 1;
}

// Whether one of the eight neighbours of (i, j) inside the grid is an interior knot.
bool TouchesInterior(CongridRun& run, std::int32_t i, std::int32_t j) {
  for (std::int32_t a = -1; a <= 1; ++a) {
    for (std::int32_t b = -1; b <= 1; ++b) {
      const std::int32_t ii = i + a;
      const std::int32_t jj = j + b;
      if ((a == 0 && b == 0) || ii < 1 || ii > run.grid.nr || jj < 1 || jj > run.grid.nc)
        continue;
      if (Interior(run, ii, jj))
        return true;
    }
  }
  return false;
}

}  // namespace

// Layer 2 gets the interior flag: 1 where the knot and its eight neighbours are region knots.
// Border knots keep 0.
void MarkInteriorKnots(CongridRun& run) {
  for (std::int32_t i = 2; i <= run.grid.nr - 1; ++i) {
    for (std::int32_t j = 2; j <= run.grid.nc - 1; ++j) {
      std::int32_t flag = 1;
      for (std::int32_t a = -1; a <= 1; ++a) {
        for (std::int32_t b = -1; b <= 1; ++b) {
          if (run.Code(i + a, j + b) == kCodeOutside)
            flag = 0;
        }
      }
      run.Work(i, j) = flag;
    }
  }
}

// Interior knots and open-boundary knots keep their codes; any other region knot becomes a
// boundary knot (2) when it touches an interior knot, else it leaves the region.
void ClassifyKnots(CongridRun& run) {
  const std::int32_t nr = run.grid.nr;
  const std::int32_t nc = run.grid.nc;
  for (std::int32_t i = 1; i <= nr; ++i) {
    for (std::int32_t j = 1; j <= nc; ++j) {
      const std::int32_t c = run.Code(i, j);
      if (c == kCodeOutside)
        continue;
      if (Interior(run, i, j) && c > 0)
        continue;
      if (c >= kCodeOpenKnot)
        continue;
      run.Code(i, j) = TouchesInterior(run, i, j) ? kCodeBoundaryKnot : kCodeOutside;
    }
  }
}

// The mesh knots are the knots of code 1, numbered row by row in layer 2 (0 for no mesh knot).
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
  WriteAbortHead(io);
  io.Write(Console, "(' aborted due to a greater number of knots than allowed.',/)");
  WriteAbortTail(io);
  PauseForEnter(io);
  const float share = StoreReal(double(kMaxKnots) / run.meshKnotCount);
  const float s = StoreReal(std::sqrt(double(share)));
  ShrinkLimits(run, s);
}

// UP and DN: the largest and smallest difference between the number of a mesh knot and the
// number of a mesh knot next to it.
void MeasureBandWidth(CongridRun& run) {
  run.largestStep = 0;
  run.smallestStep = 0;
  for (std::int32_t i = 2; i <= run.grid.nr - 1; ++i) {
    for (std::int32_t j = 2; j <= run.grid.nc - 1; ++j) {
      const std::int32_t k = run.Work(i, j);
      if (k == 0)
        continue;
      const std::int32_t next[4][2] = {{i - 1, j}, {i, j - 1}, {i, j + 1}, {i + 1, j}};
      for (const auto& n : next) {
        const std::int32_t k2 = run.Work(n[0], n[1]);
        if (k2 == 0)
          continue;
        const std::int32_t d = k2 - k;
        run.largestStep = std::max(run.largestStep, d);
        run.smallestStep = std::min(run.smallestStep, d);
      }
    }
  }
}

// Every neighbour relation is counted from both of its knots, so UP = -DN; anything else means
// the numbering is broken and the program stops.
void CheckConsistency(Units& io, const CongridRun& run) {
  if (run.largestStep + run.smallestStep == 0)
    return;
  io.Write(Console, "(' Return code ',A)", "1");
  EndProgram(1);
}

void CheckBandLimit(Units& io, CongridRun& run) {
  run.bandWidth = run.largestStep - run.smallestStep + 1;
  // Without a mesh knot there is no band width to test.
  if (run.meshKnotCount == 0)
    return;
  if (run.bandWidth <= kBandCapacity / run.meshKnotCount)
    return;
  WriteAbortHead(io);
  io.Write(Console, "(' aborted due to na insufficient size of arrays.',/)");
  WriteAbortTail(io);
  PauseForEnter(io);
  // S is the cube root of the share of the band storage that the mesh may have, formed as the
  // exponential of a third of its logarithm, every value rounded where it is kept.
  const std::int32_t storage = run.bandWidth * run.meshKnotCount;
  const float share = StoreReal(double(kBandCapacity) / StoreReal(storage));
  const float logShare = StoreReal(std::log(double(share)));
  const float third = StoreReal(double(logShare) * kOneThird);
  const float s = StoreReal(std::exp(double(third)));
  ShrinkLimits(run, s);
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
