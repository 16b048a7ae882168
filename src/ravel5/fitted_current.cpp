// The extinction constant from the fitted decay rate, and the fitted current: the pattern
// currents weighted by their amplitudes plus the base pattern, written to "DRAGA.AUX".
#include <cmath>

#include "ravel5/ravel5_run.h"
#include "shared/digits.h"

namespace bravelt::ravel5 {

namespace {

constexpr double kSecondsPerDay = 86400.0;

}  // namespace

bool ExtinctionConstant(Units& io, Ravel5Run& run) {
  if (run.unknownCount <= run.patternCount)
    return true;  // the decay rate was not fitted
  const std::int32_t d = Add32(run.patternCount, 1);
  const double r = run.rightHandSide(d);
  if (r > 0.0) {
    const float p = static_cast<float>(r * kSecondsPerDay);
    const double days = static_cast<double>(std::log(2.0L) / static_cast<long double>(p));
    io.Write(Console, "(' The prediction of extinction constant is: ',F8.2,' days.')", days);
    io.Write(Console, "(/)");
    run.rightHandSide(d) = days;
  } else if (r < 0.0) {
    run.fitDecay = 0;
    return false;
  }
  return true;
}

void WriteFittedCurrent(Units& io, Ravel5Run& run) {
  const std::int32_t ni = run.grid.nr, nj = run.grid.nc;
  std::string name = "DRAGA1.AUX";
  run.patternCount = 0;
  for (std::int32_t k = 1; k <= 3; ++k) {
    name[5] = Digit(k);
    if (!io.Exists(name))
      continue;
    run.patternCount = Add32(run.patternCount, 1);
    io.Open(kPatternUnit, name, FileStatus::Old);
    const float a = static_cast<float>(run.rightHandSide(run.patternCount));
    if (run.patternCount == 1) {
      for (std::int32_t i = 1; i <= ni; ++i) {
        io.Read(kPatternUnit, "(10E8.2)", run.fieldLayers.span(GridIndex(run.grid, i, 1), nj));
        io.Read(kPatternUnit, "(10E8.2)", run.fieldLayers.span(GridIndex2(run.grid, i, 1), nj));
      }
      io.Close(kPatternUnit);
      for (std::int32_t i = 1; i <= ni; ++i)
        for (std::int32_t j = 1; j <= nj; ++j) {
          float& u = Field(run, 1, i, j);
          float& v = Field(run, 2, i, j);
          u = static_cast<float>(static_cast<double>(u) * a);
          v = static_cast<float>(static_cast<double>(v) * a);
        }
    } else {
      for (std::int32_t i = 1; i <= ni; ++i) {
        io.Read(kPatternUnit, "(10E8.2)", run.rowU.span(1, nj));
        io.Read(kPatternUnit, "(10E8.2)", run.rowV.span(1, nj));
        for (std::int32_t j = 1; j <= nj; ++j) {
          float& u = Field(run, 1, i, j);
          float& v = Field(run, 2, i, j);
          u = static_cast<float>(static_cast<double>(u) + static_cast<double>(run.rowU(j)) * a);
          v = static_cast<float>(static_cast<double>(v) + static_cast<double>(run.rowV(j)) * a);
        }
      }
      io.Close(kPatternUnit);
    }
  }

  io.Open(kFittedUnit, "DRAGA.AUX", FileStatus::New);
  if (io.Exists("DRAGA0.AUX")) {
    io.Open(kBaseUnit, "DRAGA0.AUX", FileStatus::Old);
    for (std::int32_t i = 1; i <= ni; ++i) {
      io.Read(kBaseUnit, "(10E8.2)", run.rowU.span(1, nj));
      io.Read(kBaseUnit, "(10E8.2)", run.rowV.span(1, nj));
      for (std::int32_t j = 1; j <= nj; ++j) {
        float& u = Field(run, 1, i, j);
        float& v = Field(run, 2, i, j);
        u = static_cast<float>(static_cast<double>(u) + run.rowU(j));
        v = static_cast<float>(static_cast<double>(v) + run.rowV(j));
      }
    }
    io.Close(kBaseUnit);
  }
  for (std::int32_t i = 1; i <= ni; ++i) {
    io.Write(kFittedUnit, "(10E8.2)", run.fieldLayers.span(GridIndex(run.grid, i, 1), nj));
    io.Write(kFittedUnit, "(10E8.2)", run.fieldLayers.span(GridIndex2(run.grid, i, 1), nj));
  }
  io.Close(kFittedUnit);
}

}  // namespace bravelt::ravel5
