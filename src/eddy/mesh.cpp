// The numbering of the numerical mesh, its checks against the solver's arrays, and the
// solver's input: DESNA.AUX (one eddy weight per mesh knot) and PARAM.AUX.
#include <algorithm>
#include <vector>

#include "eddy/eddy.h"
#include "platform/stop.h"

namespace bravelt::eddy {

namespace {

// The block of knots around (i, j) with a half-width of reach, inside the grid.
struct Block {
  std::int32_t i1, i2, j1, j2;
};
Block BlockAround(const GridDims& g, std::int32_t i, std::int32_t j, std::int32_t reach) {
  return {std::max(1, i - reach), std::min(g.nr, i + reach), std::max(1, j - reach),
          std::min(g.nc, j + reach)};
}

std::int32_t Code(const EddyRun& run, std::int32_t i, std::int32_t j) {
  return run.knots(GridIndex(run.grid, i, j));
}

// A knot of the interior is a mesh knot when it and its 5 x 5 block lie in water and, with
// piers, its eight neighbours are plain water cells.
bool IsMeshKnot(const EddyRun& run, std::int32_t i, std::int32_t j) {
  if (Code(run, i, j) == 0)
    return false;
  for (std::int32_t i2 = i - 2; i2 <= i + 2; ++i2)
    for (std::int32_t j2 = j - 2; j2 <= j + 2; ++j2)
      if ((i2 != i || j2 != j) && Code(run, i2, j2) == 0)
        return false;
  if (run.stricterTest == 1) {
    for (std::int32_t i2 = i - 1; i2 <= i + 1; ++i2)
      for (std::int32_t j2 = j - 1; j2 <= j + 1; ++j2)
        if ((i2 != i || j2 != j) && Code(run, i2, j2) != 1)
          return false;
  }
  return true;
}

// The largest K - ROW + 1 over the mesh knots K >= ROW within three rows and columns of each
// mesh knot ROW.
std::int32_t BandWidth(const EddyRun& run) {
  std::int32_t band = 0;
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      const std::int32_t row = run.knots(GridIndex2(run.grid, i, j));
      if (row == 0)
        continue;
      const Block b = BlockAround(run.grid, i, j, 3);
      for (std::int32_t i2 = b.i1; i2 <= b.i2; ++i2) {
        for (std::int32_t j2 = b.j1; j2 <= b.j2; ++j2) {
          const std::int32_t k = run.knots(GridIndex2(run.grid, i2, j2));
          if (k >= row)
            band = std::max(band, k - row + 1);
        }
      }
    }
  }
  return band;
}

}  // namespace

void NumberMesh(Units& io, EddyRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) run.knots(GridIndex2(run.grid, i, j)) = 0;
  run.numk = 0;
  run.stricterTest = 0;
  if (io.OpenStatus(kPierUnit, "OPIER.AUX", FileStatus::Old) == 0) {
    run.stricterTest = 1;
    io.Close(kPierUnit);
  }
  for (std::int32_t i = 3; i <= run.grid.nr - 2; ++i) {
    for (std::int32_t j = 3; j <= run.grid.nc - 2; ++j) {
      if (!IsMeshKnot(run, i, j))
        continue;
      run.numk += 1;
      run.knots(GridIndex2(run.grid, i, j)) = run.numk;
    }
  }
}

bool CheckMesh(Units& io, EddyRun& run) {
  if (run.numk > kMaxMeshKnots) {
    io.Write(Console, "(' Too small internal arrays.')");
    io.Write(Console, "(' Number of knots of the numerical mesh is:',I6)", run.numk);
    return false;
  }
  // Without a knot there is nothing for the solver, and no band width to test.
  if (run.numk == 0) {
    io.Write(Console, "(' The numerical mesh has no knot: no file is written.')");
    EndProgram(kExitIoError);
  }
  run.bandWidth = BandWidth(run);
  if (run.bandWidth > kMaxBandStorage / run.numk) {
    io.Write(Console, "(' Too small internal arrays.')");
    return false;
  }
  return true;
}

void FillRightHandSide(Units& io, EddyRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      const std::int32_t k = run.knots(GridIndex2(run.grid, i, j));
      if (k == 0)
        continue;
      run.rightHandSide(k) = run.weights(GridIndex(run.grid, i, j));
      ShowProgress(io, run.progress, run.nstep);
    }
  }
}

void WriteSolverFiles(Units& io, EddyRun& run) {
  io.Open(kRightHandSideUnit, "DESNA.AUX", FileStatus::New);
  io.Write(kRightHandSideUnit, "(15I4)", std::int32_t{1});
  io.Write(kRightHandSideUnit, "(10E10.4)", run.rightHandSide.span(1, run.numk));
  io.Close(kRightHandSideUnit);

  std::vector<std::int32_t> parameters(11, 0);
  parameters[0] = 1;
  io.Open(kParameterUnit, "PARAM.AUX", FileStatus::New);
  io.Write(kParameterUnit, "(15I4)", parameters);
  io.Close(kParameterUnit);
}

}  // namespace bravelt::eddy
