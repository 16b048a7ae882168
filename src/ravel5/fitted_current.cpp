// The extinction constant from the fitted decay rate, and the fitted current: the pattern
// currents weighted by their amplitudes plus the base pattern, written to "DRAGA.AUX".
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ravel5/ravel5_run.h"
#include "shared/real32.h"

namespace bravelt::ravel5 {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr float kBaseAmplitude = 1.0f;
constexpr std::int32_t kValuesPerRecord = 10;

// One term of the fitted current at a cell, rounded as it is stored: the first pattern's value
// times its amplitude, or the sum so far with the next value times its amplitude added.
float Accumulated(float sum, bool first, float value, float amplitude) {
  const double term = static_cast<double>(value) * amplitude;
  return StoreReal(first ? term : sum + term);
}

// The record format of one grid row of values: as (10E8.2) writes them, ten to a record, so
// that all rows can go out in one statement with the same records.
std::string GridRowFormat(std::int32_t columnCount) {
  std::string format = "(";
  for (std::int32_t left = columnCount; left > 0; left -= kValuesPerRecord) {
    if (left != columnCount)
      format += ",/,";
    format += std::to_string(std::min(left, kValuesPerRecord)) + "E8.2";
  }
  return format + ")";
}

// "DRAGA.AUX" from layers 1 and 2: for each grid row its U row, then its V row.
void WriteCurrentField(Units& io, Ravel5Run& run) {
  const std::int32_t rowCount = run.grid.nr, columnCount = run.grid.nc;
  std::vector<Item> rows;
  rows.reserve(static_cast<std::size_t>(rowCount) * 2);
  for (std::int32_t i = 1; i <= rowCount; ++i) {
    rows.push_back(MakeItem(run.fieldLayers.span(GridIndex(run.grid, i, 1), columnCount)));
    rows.push_back(MakeItem(run.fieldLayers.span(GridIndex2(run.grid, i, 1), columnCount)));
  }
  io.WriteItems(kFittedUnit, GridRowFormat(columnCount), rows, false);
}

}  // namespace

bool ExtinctionConstant(Units& io, Ravel5Run& run) {
  if (run.unknownCount <= run.patternCount)
    return true;  // the decay rate was not fitted
  const std::int32_t decay = Add32(run.patternCount, 1);
  const double rate = run.rightHandSide(decay);
  if (rate > 0.0) {
    const float ratePerDay = StoreReal(rate * kSecondsPerDay);
    const double days = static_cast<double>(std::log(2.0L) / static_cast<long double>(ratePerDay));
    io.Write(Console, "(' The prediction of extinction constant is: ',F8.2,' days.')", days);
    io.Write(Console, "(/)");
    run.rightHandSide(decay) = days;
  } else if (rate < 0.0) {
    run.fitDecay = 0;
    return false;
  }
  return true;
}

void WriteFittedCurrent(Units& io, Ravel5Run& run) {
  const std::int32_t rowCount = run.grid.nr, columnCount = run.grid.nc;
  std::array<float, kPatternFiles> amplitudes{};
  for (std::int32_t k = 1; k <= run.patternCount; ++k)
    amplitudes[static_cast<std::size_t>(k - 1)] = StoreReal(run.rightHandSide(k));

  // The fitted current replaces the tracer in layer 1 and the base pattern's U in layer 2 cell
  // by cell, each cell's base pattern read before it is replaced.
  for (std::int32_t i = 1; i <= rowCount; ++i) {
    std::array<std::span<float>, kPatternFiles> rowsU, rowsV;
    for (std::int32_t k = 1; k <= run.patternCount; ++k) {
      rowsU[static_cast<std::size_t>(k - 1)] = StoredPatternRow(run, k, Component::U, i);
      rowsV[static_cast<std::size_t>(k - 1)] = StoredPatternRow(run, k, Component::V, i);
    }
    for (std::int32_t j = 1; j <= columnCount; ++j) {
      const std::size_t cell = static_cast<std::size_t>(j - 1);
      float u = 0.0f, v = 0.0f;
      for (std::size_t k = 0; k < static_cast<std::size_t>(run.patternCount); ++k) {
        u = Accumulated(u, k == 0, rowsU[k][cell], amplitudes[k]);
        v = Accumulated(v, k == 0, rowsV[k][cell], amplitudes[k]);
      }
      if (run.baseFlag == 1) {
        u = Accumulated(u, false, Field(run, kBaseULayer, i, j), kBaseAmplitude);
        v = Accumulated(v, false, Field(run, kBaseVLayer, i, j), kBaseAmplitude);
      }
      Field(run, kFittedULayer, i, j) = u;
      Field(run, kFittedVLayer, i, j) = v;
    }
  }

  io.Open(kFittedUnit, "DRAGA.AUX", FileStatus::New);
  WriteCurrentField(io, run);
  io.Close(kFittedUnit);
}

}  // namespace bravelt::ravel5
