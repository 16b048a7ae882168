// The grid of ADJUST.AUX, the eddy marks of CENTRE.AUX and the eddy weight of every knot by its
// city-block distance from the nearest eddy knot.
#include <algorithm>
#include <cmath>
#include <vector>

#include "eddy/eddy.h"
#include "shared/real32.h"

namespace bravelt::eddy {

void ReadAdjust(Units& io, EddyRun& run) {
  run.classCounts.Fill(0);
  io.Open(kAdjustUnit, "ADJUST.AUX", FileStatus::Old);
  std::int32_t rowCount = 0, columnCount = 0;
  io.Read(kAdjustUnit, kFree, rowCount, columnCount, run.x1, run.x2);
  run.grid.Set(rowCount, columnCount);
  run.cellSize = StoreReal((double(run.x2) - run.x1) / (double(rowCount) - 1.0));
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
      const std::int32_t cell = GridIndex(run.grid, i, j);
      run.weights(cell) = 0.0f;
      if (run.knots(cell) == kCodeWater && run.knots(GridIndex2(run.grid, i, j)) == kEddyMark) {
        run.weights(cell) = 1.0f;
        found = true;
      }
    }
  }
  return found;
}

float EddyWeight(std::int32_t distance) {
  // The distance is converted to a real and raised to a real power.
  constexpr double kWeightPower = 3.0;
  const float realDistance = StoreReal(distance);
  return StoreReal(1.0 / (std::pow(double(realDistance), kWeightPower) + 1.0));
}

std::vector<std::int32_t> EddyDistances(const GridDims& grid, std::span<const std::int32_t> marks) {
  const std::int32_t nr = grid.nr;
  const std::int32_t nc = grid.nc;
  // Rows + columns exceeds every distance inside the grid, so it stands for "no eddy knot" and
  // stays where there is none.
  const std::int32_t none = nr + nc;
  std::vector<std::int32_t> distance(static_cast<std::size_t>(grid.nrnc), none);
  auto at = [&](std::int32_t i, std::int32_t j) -> std::int32_t& {
    return distance[static_cast<std::size_t>((i - 1) * nc + (j - 1))];
  };
  for (std::int32_t i = 2; i <= nr - 1; ++i)
    for (std::int32_t j = 2; j <= nc - 1; ++j)
      if (marks[static_cast<std::size_t>((i - 1) * nc + (j - 1))] == kEddyMark)
        at(i, j) = 0;
  // The first sweep carries each distance down and to the right, the second up and to the
  // left. A shortest city-block path from an eddy knot is a straight leg along a row and one
  // along a column, walked in either order; one of the two orders matches the sweeps, so after
  // both every knot holds its distance to the nearest eddy knot.
  for (std::int32_t i = 1; i <= nr; ++i) {
    for (std::int32_t j = 1; j <= nc; ++j) {
      if (i > 1)
        at(i, j) = std::min(at(i, j), at(i - 1, j) + 1);
      if (j > 1)
        at(i, j) = std::min(at(i, j), at(i, j - 1) + 1);
    }
  }
  for (std::int32_t i = nr; i >= 1; --i) {
    for (std::int32_t j = nc; j >= 1; --j) {
      if (i < nr)
        at(i, j) = std::min(at(i, j), at(i + 1, j) + 1);
      if (j < nc)
        at(i, j) = std::min(at(i, j), at(i, j + 1) + 1);
    }
  }
  return distance;
}

void SpreadWeights(Units& io, EddyRun& run) {
  const std::int32_t radius = run.grid.nr / kSpreadingRadiusDivisor;
  const std::vector<std::int32_t> distances =
      EddyDistances(run.grid, run.knots.span(GridIndex2(run.grid, 1, 1), run.grid.nrnc));
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      const std::int32_t cell = GridIndex(run.grid, i, j);
      if (run.knots(cell) < 1)
        continue;
      if (run.knots(GridIndex2(run.grid, i, j)) == kEddyMark)
        continue;
      ShowProgress(io, run.progress, run.progressSteps);
      const std::int32_t distance = distances[static_cast<std::size_t>(cell - 1)];
      if (distance <= radius)
        run.weights(cell) = EddyWeight(distance);
    }
  }
}

void ShowProgress(Units& io, Progress& progress, std::int32_t steps) {
  if (steps == 0) {
    io.Write(Console, "('+',A34)", std::string(kProgressLength, ' '));
    return;
  }
  const std::int32_t dots = progress.counter % steps;
  progress.counter += 1;
  // A new cycle starts the line again; within a cycle each call adds one dot behind the word.
  if (dots == 0) {
    progress.line = kProgressWord;
    progress.line.resize(kProgressLength, ' ');
  }
  const std::size_t firstDot = kProgressWord.size() + 1;
  for (std::size_t k = 0; k < static_cast<std::size_t>(dots); ++k)
    progress.line[firstDot + k] = '.';
  io.Write(Console, "('+',A34)", progress.line);
}

}  // namespace bravelt::eddy
