// The grid of ADJUST.AUX, the eddy marks of CENTRE.AUX and the eddy weight of every knot by its
// city-block distance from the nearest eddy knot.
#include <cmath>
#include <cstdlib>

#include "eddy/eddy.h"

namespace bravelt::eddy {

void ReadAdjust(Units& io, EddyRun& run) {
  run.classCounts.Fill(0);
  io.Open(kAdjustUnit, "ADJUST.AUX", FileStatus::Old);
  std::int32_t n1 = 0, n2 = 0;
  io.Read(kAdjustUnit, kFree, n1, n2, run.x1, run.x2);
  run.grid.Set(n1, n2);
  run.cellSize = static_cast<float>((double(run.x2) - run.x1) / (double(n1) - 1.0));
  io.Read(kAdjustUnit, kFree, run.classCounts.span(1, kPointClassCount));
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    io.Read(kAdjustUnit, "(80I1)", run.knots.span(GridIndex(run.grid, i, 1), run.grid.nc));
  io.Close(kAdjustUnit);
}

void ReadCentre(Units& io, EddyRun& run) {
  io.Open(kCentreUnit, "CENTRE.AUX", FileStatus::Old);
  std::int32_t first = 0, second = 0, third = 0;
  io.Read(kCentreUnit, kFree, first, second);
  io.Read(kCentreUnit, kFree, third);
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    io.Read(kCentreUnit, "(80I1)", run.knots.span(GridIndex2(run.grid, i, 1), run.grid.nc));
  io.Close(kCentreUnit);
}

bool MarkEddyKnots(EddyRun& run) {
  bool found = false;
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      const std::int32_t k = GridIndex(run.grid, i, j);
      run.weights(k) = 0.0f;
      if (run.knots(k) == 1 && run.knots(GridIndex2(run.grid, i, j)) == kEddyMark) {
        run.weights(k) = 1.0f;
        found = true;
      }
    }
  }
  return found;
}

float EddyWeight(std::int32_t d) {
  const double cube = std::pow(double(static_cast<float>(d)), 3.0);
  return static_cast<float>(1.0 / (cube + 1.0));
}

namespace {

// The city-block distance from knot (i, j) to the nearest eddy mark inside the outermost rows
// and columns; N1 + N2 when there is none.
std::int32_t NearestEddyDistance(const EddyRun& run, std::int32_t i, std::int32_t j) {
  std::int32_t d = run.grid.nr + run.grid.nc;
  for (std::int32_t i2 = 2; i2 <= run.grid.nr - 1; ++i2) {
    for (std::int32_t j2 = 2; j2 <= run.grid.nc - 1; ++j2) {
      if (run.knots(GridIndex2(run.grid, i2, j2)) != kEddyMark)
        continue;
      const std::int32_t distance = std::abs(i - i2) + std::abs(j - j2);
      if (distance < d)
        d = distance;
    }
  }
  return d;
}

}  // namespace

void SpreadWeights(Units& io, EddyRun& run) {
  const std::int32_t lim = run.grid.nr / 5;
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      if (run.knots(GridIndex(run.grid, i, j)) < 1)
        continue;
      if (run.knots(GridIndex2(run.grid, i, j)) == kEddyMark)
        continue;
      ShowProgress(io, run.progress, run.nstep);
      const std::int32_t d = NearestEddyDistance(run, i, j);
      if (d <= lim)
        run.weights(GridIndex(run.grid, i, j)) = EddyWeight(d);
    }
  }
}

void ShowProgress(Units& io, Progress& progress, std::int32_t nstep) {
  if (nstep == 0) {
    io.Write(Console, "('+',A34)", std::string(kProgressLength, ' '));
    return;
  }
  const std::int32_t r = progress.counter % nstep;
  progress.counter += 1;
  if (r == 0) {
    progress.line = "progressing";
    progress.line.resize(kProgressLength, ' ');
  }
  for (std::int32_t k = 13; k <= 12 + r; ++k) progress.line[static_cast<std::size_t>(k - 1)] = '.';
  io.Write(Console, "('+',A34)", progress.line);
}

}  // namespace bravelt::eddy
