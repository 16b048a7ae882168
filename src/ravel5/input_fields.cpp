// The input phases of RAVEL5: the grid and its cell codes, the fit points, the tracer field,
// the depth ratio, the tracer gradients and the diffusion coefficient.
#include <cmath>

#include "ravel5/ravel5_run.h"
#include "shared/real32.h"

namespace bravelt::ravel5 {

namespace {

// A fit point lies this many cells inside the grid, so that its whole block lies within it.
constexpr std::int32_t kBlockReach = 2;
// The cell size is the window's extent in x times this, over the rows less one.
constexpr long double kExtentScale = 1.0E5L;
constexpr double kDiffusionLengthFactor = 4.0;
constexpr double kDiffusionDivisor = 1000.0;

// A fit point needs water in its whole 5 x 5 block and, with piers, eight plain water cells
// around it.
bool IsFitPoint(Ravel5Run& run, std::int32_t i, std::int32_t j) {
  if (CellCode(run, i, j) == 0)
    return false;
  for (std::int32_t a = -kBlockReach; a <= kBlockReach; ++a)
    for (std::int32_t b = -kBlockReach; b <= kBlockReach; ++b)
      if ((a != 0 || b != 0) && CellCode(run, Add32(i, a), Add32(j, b)) == 0)
        return false;
  if (run.pierFlag == 1)
    for (std::int32_t a = -1; a <= 1; ++a)
      for (std::int32_t b = -1; b <= 1; ++b)
        if ((a != 0 || b != 0) && CellCode(run, Add32(i, a), Add32(j, b)) != kWaterCell)
          return false;
  return true;
}

}  // namespace

void ReadAdjustFile(Units& io, Ravel5Run& run) {
  io.Open(kAdjustUnit, "ADJUST.AUX", FileStatus::Old);
  std::int32_t rowCount = 0, columnCount = 0;
  float x1 = 0.0f, x2 = 0.0f;
  io.Read(kAdjustUnit, kFree, rowCount, columnCount, x1, x2);
  // The rows of a current pattern hold at most 150 cells, so a wider grid cannot be fitted;
  // the cell size needs two rows.
  if (columnCount > kRowCapacity)
    EndWithMessage(io,
                   "(' The grid of ADJUST.AUX has more than 150 columns:',/,"
                   "' the current patterns cannot be fitted.')");
  if (rowCount < kMinRows)
    EndWithMessage(io,
                   "(' The grid of ADJUST.AUX has fewer than 2 rows:',/,"
                   "' the cell size cannot be formed.')");
  // The difference, the product and the quotient in extended precision, rounded once to the
  // 32-bit cell size (through double it could round twice).
  const long double extent = (static_cast<long double>(x2) - x1) * kExtentScale;
  run.cellSize = static_cast<float>(extent / Sub32(rowCount, 1));
  run.grid.Set(rowCount, columnCount);
  std::int32_t firstCount = 0;
  io.Read(kAdjustUnit, kFree, firstCount);
  for (std::int32_t i = 1; i <= rowCount; ++i)
    io.Read(kAdjustUnit, "(80I1)", run.cellCodes.span(GridIndex(run.grid, i, 1), columnCount));
  io.Close(kAdjustUnit);
}

void ClearFields(Ravel5Run& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      Field(run, kTracerLayer, i, j) = 0.0f;
      Field(run, kGradientILayer, i, j) = 0.0f;
      Field(run, kGradientJLayer, i, j) = 0.0f;
      FitPointNumber(run, i, j) = 0;
    }
}

void TestPiers(Units& io, Ravel5Run& run) {
  run.pierFlag = 0;
  if (io.OpenStatus(kPierUnit, "OPIER.AUX", FileStatus::Old) == 0) {
    run.pierFlag = 1;
    io.Close(kPierUnit);
  }
}

void FindFitPoints(Ravel5Run& run) {
  const std::int32_t first = kBlockReach + 1;
  for (std::int32_t i = first; i <= run.grid.nr - kBlockReach; ++i)
    for (std::int32_t j = first; j <= run.grid.nc - kBlockReach; ++j)
      if (IsFitPoint(run, i, j)) {
        run.fitPointCount = Add32(run.fitPointCount, 1);
        FitPointNumber(run, i, j) = run.fitPointCount;
      }
}

bool ReadTracerField(Units& io, Ravel5Run& run) {
  if (io.OpenStatus(kTracerUnit, "TRAINT.AUX", FileStatus::Old) != 0)
    return false;
  float head1 = 0.0f, head2 = 0.0f;
  io.Read(kTracerUnit, kFree, head1, head2);
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    io.Read(kTracerUnit, "(5E12.6)", run.fieldLayers.span(GridIndex(run.grid, i, 1), run.grid.nc));
  io.Close(kTracerUnit);
  return true;
}

void ReadDepths(Units& io, Ravel5Run& run) {
  run.depthFlag = 0;
  if (io.OpenStatus(kDepthUnit, "TOPOGH.AUX", FileStatus::Old) != 0)
    return;
  float head1 = 0.0f, head2 = 0.0f;
  io.Read(kDepthUnit, kFree, head1, head2);
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    io.Read(kDepthUnit, "(10E10.4)", run.fieldLayers.span(GridIndex4(run.grid, i, 1), run.grid.nc));
  io.Close(kDepthUnit);

  io.Open(kDepthUnit, "SLOJ.AUX", FileStatus::Old);
  io.Read(kDepthUnit, kFree, run.referenceDepth);
  io.Close(kDepthUnit);
  if (run.referenceDepth == 0.0f)
    EndWithMessage(io,
                   "(' The reference depth of SLOJ.AUX is zero:',/,"
                   "' the depths cannot be scaled.')");
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      float& depth = Field(run, kDepthLayer, i, j);
      depth = StoreReal(static_cast<double>(depth) / run.referenceDepth);
    }
  run.depthFlag = 1;
}

void ClearGradients(Ravel5Run& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      Field(run, kGradientILayer, i, j) = 0.0f;
      Field(run, kGradientJLayer, i, j) = 0.0f;
    }
}

void FormGradients(Ravel5Run& run) {
  const float overTwoCells = 1.0f / (run.cellSize * 2.0f);  // central differences
  for (std::int32_t i = 2; i <= run.grid.nr - 1; ++i)
    for (std::int32_t j = 2; j <= run.grid.nc - 1; ++j) {
      if (CellCode(run, i, j) != kWaterCell)
        continue;
      const double dx = static_cast<double>(Field(run, kTracerLayer, i + 1, j)) -
                        Field(run, kTracerLayer, i - 1, j);
      const double dy = static_cast<double>(Field(run, kTracerLayer, i, j + 1)) -
                        Field(run, kTracerLayer, i, j - 1);
      Field(run, kGradientILayer, i, j) = StoreReal(dx * overTwoCells);
      Field(run, kGradientJLayer, i, j) = StoreReal(dy * overTwoCells);
    }
}

float DiffusionLength(float parameter, float cellSize) {
  return StoreReal(static_cast<double>(parameter) * cellSize * kDiffusionLengthFactor);
}

float DiffusionCoefficient(float length) {
  const float power = StoreReal(std::pow(static_cast<double>(length), double{kDiffusionExponent}));
  return StoreReal(static_cast<double>(power) / kDiffusionDivisor);
}

bool ReadDiffusionParameter(Units& io, Ravel5Run& run) {
  if (io.OpenStatus(kDiffusionUnit, "TEMEL1.AUX", FileStatus::Old) != 0)
    return false;
  // Only the third value is used.
  float firstValue = 0.0f, secondValue = 0.0f, parameter = 0.0f;
  io.Read(kDiffusionUnit, kFree, firstValue, secondValue, parameter);
  io.Close(kDiffusionUnit);
  const float length = DiffusionLength(parameter, run.cellSize);
  // A negative length has no real power.
  if (length < 0.0f)
    EndWithMessage(io,
                   "(' The diffusion parameter of TEMEL1.AUX times the cell size is',"
                   "' negative:',/,' no diffusion coefficient can be formed.')");
  run.diffusionCoefficient = DiffusionCoefficient(length);
  return true;
}

}  // namespace bravelt::ravel5
