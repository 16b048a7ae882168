// The numbering of the numerical mesh, its checks against the solver's arrays, and the
// solver's input: DESNA.AUX (one eddy weight per mesh knot) and PARAM.AUX.
#include <algorithm>
#include <vector>

#include "eddy/eddy.h"
#include "platform/stop.h"

namespace bravelt::eddy {

namespace {

// Half-widths of the blocks around a mesh knot: the water it needs, its neighbours, and the
// knots it is connected to in the solver's matrix.
constexpr std::int32_t kWaterReach = 2;
constexpr std::int32_t kNeighbourReach = 1;
constexpr std::int32_t kConnectionReach = 3;
// The solver's first pass, and the count of its parameters (the pass, then ten zeros).
constexpr std::int32_t kFirstPass = 1;
constexpr std::size_t kParameterCount = 11;

// The block of knots around (i, j) with a half-width of reach, inside the grid.
struct Block {
  std::int32_t firstRow, lastRow, firstColumn, lastColumn;
};
Block BlockAround(const GridDims& grid, std::int32_t i, std::int32_t j, std::int32_t reach) {
  return {std::max(1, i - reach), std::min(grid.nr, i + reach), std::max(1, j - reach),
          std::min(grid.nc, j + reach)};
}

std::int32_t Code(const EddyRun& run, std::int32_t i, std::int32_t j) {
  return run.knots(GridIndex(run.grid, i, j));
}

// Whether every knot within reach of (i, j), the knot itself left out, passes the test.
template <class Test>
bool EveryKnotAround(const EddyRun& run, std::int32_t i, std::int32_t j, std::int32_t reach,
                     Test test) {
  for (std::int32_t row = i - reach; row <= i + reach; ++row)
    for (std::int32_t column = j - reach; column <= j + reach; ++column)
      if ((row != i || column != j) && !test(Code(run, row, column)))
        return false;
  return true;
}

// A knot of the interior is a mesh knot when it and its 5 x 5 block lie in water and, with
// piers, its eight neighbours are plain water cells.
bool IsMeshKnot(const EddyRun& run, std::int32_t i, std::int32_t j) {
  if (Code(run, i, j) == kCodeLand)
    return false;
  if (!EveryKnotAround(run, i, j, kWaterReach, [](std::int32_t code) { return code != kCodeLand; }))
    return false;
  return !run.piersPresent || EveryKnotAround(run, i, j, kNeighbourReach,
                                              [](std::int32_t code) { return code == kCodeWater; });
}

// How far the numbers of the knots connected to the mesh knot at (i, j) (those within three
// rows and columns of it) reach beyond its own, counting the knot itself.
std::int32_t KnotReach(const EddyRun& run, std::int32_t i, std::int32_t j, std::int32_t knot) {
  std::int32_t reach = 0;
  const Block block = BlockAround(run.grid, i, j, kConnectionReach);
  for (std::int32_t row = block.firstRow; row <= block.lastRow; ++row) {
    for (std::int32_t column = block.firstColumn; column <= block.lastColumn; ++column) {
      const std::int32_t connected = run.knots(GridIndex2(run.grid, row, column));
      if (connected >= knot)
        reach = std::max(reach, connected - knot + 1);
    }
  }
  return reach;
}

// The band width of the solver's matrix: the widest reach of any mesh knot.
std::int32_t BandWidth(const EddyRun& run) {
  std::int32_t band = 0;
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      const std::int32_t knot = run.knots(GridIndex2(run.grid, i, j));
      if (knot != 0)
        band = std::max(band, KnotReach(run, i, j, knot));
    }
  }
  return band;
}

}  // namespace

void NumberMesh(Units& io, EddyRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) run.knots(GridIndex2(run.grid, i, j)) = 0;
  run.meshKnotCount = 0;
  run.piersPresent = false;
  if (io.OpenStatus(kPierUnit, "OPIER.AUX", FileStatus::Old) == 0) {
    run.piersPresent = true;
    io.Close(kPierUnit);
  }
  // The whole water block of a mesh knot lies inside the grid.
  for (std::int32_t i = 1 + kWaterReach; i <= run.grid.nr - kWaterReach; ++i) {
    for (std::int32_t j = 1 + kWaterReach; j <= run.grid.nc - kWaterReach; ++j) {
      if (!IsMeshKnot(run, i, j))
        continue;
      run.meshKnotCount += 1;
      run.knots(GridIndex2(run.grid, i, j)) = run.meshKnotCount;
    }
  }
}

bool CheckMesh(Units& io, EddyRun& run) {
  if (run.meshKnotCount > kMaxMeshKnots) {
    io.Write(Console, "(' Too small internal arrays.')");
    io.Write(Console, "(' Number of knots of the numerical mesh is:',I6)", run.meshKnotCount);
    return false;
  }
  // Without a knot there is nothing for the solver, and no band width to test.
  if (run.meshKnotCount == 0) {
    io.Write(Console, "(' The numerical mesh has no knot: no file is written.')");
    EndProgram(kExitIoError);
  }
  run.bandWidth = BandWidth(run);
  if (run.bandWidth > kMaxBandStorage / run.meshKnotCount) {
    io.Write(Console, "(' Too small internal arrays.')");
    return false;
  }
  return true;
}

void FillRightHandSide(Units& io, EddyRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      const std::int32_t knot = run.knots(GridIndex2(run.grid, i, j));
      if (knot == 0)
        continue;
      run.rightHandSide(knot) = run.weights(GridIndex(run.grid, i, j));
      ShowProgress(io, run.progress, run.progressSteps);
    }
  }
}

void WriteSolverFiles(Units& io, EddyRun& run) {
  io.Open(kRightHandSideUnit, "DESNA.AUX", FileStatus::New);
  io.Write(kRightHandSideUnit, "(15I4)", kFirstPass);
  io.Write(kRightHandSideUnit, "(10E10.4)", run.rightHandSide.span(1, run.meshKnotCount));
  io.Close(kRightHandSideUnit);

  std::vector<std::int32_t> parameters(kParameterCount, 0);
  parameters[0] = kFirstPass;
  io.Open(kParameterUnit, "PARAM.AUX", FileStatus::New);
  io.Write(kParameterUnit, "(15I4)", parameters);
  io.Close(kParameterUnit);
}

}  // namespace bravelt::eddy
