// The pattern currents, their products with the tracer gradients, and the least-squares
// normal equations for the pattern amplitudes and the decay rate.
#include "ravel5/ravel5_run.h"
#include "ravel5/solve_linear_system.h"
#include "shared/digits.h"
#include "shared/pause.h"
#include "shared/real32.h"

namespace bravelt::ravel5 {

namespace {

constexpr std::string_view kPatternReadText = " The pattern current No. 0 has been read out.";
constexpr std::string_view kBaseReadText =
    " The pattern current No. 0 (with F-points) has been read out.";
constexpr std::int32_t kPatternDigitPosition = 26;
constexpr std::string_view kPatternMessageFormat = "(A70)";
// The advection of the tracer by the base pattern is formed from differences over two cells.
constexpr double kHalf = 0.5;
constexpr double kLaplacianCentre = 4.0;

void SetPatternMessage(Ravel5Run& run, std::string_view text) {
  run.patternMessage.assign(kPatternMessageLength, ' ');
  run.patternMessage.replace(0, text.size(), text);
}

// The product of a pattern's current with the tracer gradients at a fit point.
float& Product(Ravel5Run& run, std::int32_t pattern, std::int32_t fitPoint) {
  return run.patternProducts(Add32(Mul32(Sub32(pattern, 1), run.fitPointCount), fitPoint));
}

// The pass's latest pattern current from its file: its rows are kept as stored, and its
// products are formed with the rows scaled by the depth ratio.
void ReadPatternProducts(Units& io, Ravel5Run& run, std::int32_t fileNumber) {
  const std::int32_t pattern = run.patternCount;
  io.Open(kPatternUnit, PatternFileName(fileNumber), FileStatus::Old);
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    const std::span<float> rowU = StoredPatternRow(run, pattern, Component::U, i);
    const std::span<float> rowV = StoredPatternRow(run, pattern, Component::V, i);
    ReadCurrentRows(io, kPatternUnit, rowU, rowV);
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      float u = rowU[static_cast<std::size_t>(j - 1)];
      float v = rowV[static_cast<std::size_t>(j - 1)];
      if (run.depthFlag == 1) {
        const float ratio = Field(run, kDepthLayer, i, j);
        u = StoreReal(static_cast<double>(u) * ratio);
        v = StoreReal(static_cast<double>(v) * ratio);
      }
      const std::int32_t fitPoint = FitPointNumber(run, i, j);
      if (fitPoint != 0)
        Product(run, pattern, fitPoint) =
            StoreReal(static_cast<double>(Field(run, kGradientILayer, i, j)) * u +
                      static_cast<double>(Field(run, kGradientJLayer, i, j)) * v);
    }
  }
  io.Close(kPatternUnit);
}

// The tracer's diffusion at cell (i, j), then its advection by the base pattern when there is
// one, each operation rounded as it is kept.
float TracerBalance(Ravel5Run& run, float diffusionWeight, std::int32_t i, std::int32_t j) {
  const double tracer = Field(run, kTracerLayer, i, j);
  const float nextRow = Field(run, kTracerLayer, i + 1, j);
  const float previousRow = Field(run, kTracerLayer, i - 1, j);
  const float nextColumn = Field(run, kTracerLayer, i, j + 1);
  const float previousColumn = Field(run, kTracerLayer, i, j - 1);

  float balance =
      StoreReal(kLaplacianCentre * tracer - nextRow - previousRow - nextColumn - previousColumn);
  balance = StoreReal(static_cast<double>(diffusionWeight) * balance);
  if (run.baseFlag == 1) {
    float advection =
        StoreReal((static_cast<double>(nextRow) - previousRow) * Field(run, kBaseULayer, i, j));
    advection = StoreReal((static_cast<double>(nextColumn) - previousColumn) *
                              Field(run, kBaseVLayer, i, j) +
                          advection);
    balance = StoreReal(static_cast<double>(advection) * kHalf / run.cellSize + balance);
  }
  return balance;
}

// The decay unknown's row and column of the normal equations, and its right-hand side, take the
// fit point's terms.
void AddDecayTerms(Ravel5Run& run, std::int32_t fitPoint, double tracer, float balance) {
  const std::int32_t decay = Add32(run.patternCount, 1);
  run.normalMatrix(decay, decay) += tracer * tracer;
  for (std::int32_t k = 1; k <= run.patternCount; ++k) {
    run.normalMatrix(decay, k) += tracer * Product(run, k, fitPoint);
    run.normalMatrix(k, decay) = run.normalMatrix(decay, k);
  }
  run.rightHandSide(decay) -= tracer * balance;
}

}  // namespace

bool ReadPatternCurrents(Units& io, Ravel5Run& run) {
  run.omitState = 0;
  run.patternCount = 0;
  for (std::int32_t k = 1; k <= kPatternFiles; ++k) {
    if (!io.Exists(PatternFileName(k)))
      continue;
    run.patternCount = Add32(run.patternCount, 1);
    if (k <= kOmissibleFiles)
      run.omitState = Checked16(std::int32_t{run.omitState} + k);
    io.Write(Console, "(/)");
    SetPatternMessage(run, kPatternReadText);
    run.patternMessage[kPatternDigitPosition - 1] = Digit(k);
    io.Write(Console, kPatternMessageFormat, run.patternMessage);
    ReadPatternProducts(io, run, k);
  }
  return run.patternCount != 0;
}

void AssembleNormalEquations(Ravel5Run& run) {
  run.unknownCount = Add32(run.patternCount, run.fitDecay);
  for (std::int32_t k = 1; k <= run.unknownCount; ++k) {
    run.rightHandSide(k) = 0.0;
    for (std::int32_t l = 1; l <= run.unknownCount; ++l) run.normalMatrix(k, l) = 0.0;
  }
  // The fit points are numbered row by row, so taking them by number sums them in the order of
  // the cells.
  for (std::int32_t k = 1; k <= run.patternCount; ++k)
    for (std::int32_t l = 1; l <= k; ++l)
      for (std::int32_t fitPoint = 1; fitPoint <= run.fitPointCount; ++fitPoint)
        run.normalMatrix(k, l) +=
            static_cast<double>(Product(run, k, fitPoint)) * Product(run, l, fitPoint);
  for (std::int32_t k = 1; k <= run.patternCount - 1; ++k)
    for (std::int32_t l = k + 1; l <= run.patternCount; ++l)
      run.normalMatrix(k, l) = run.normalMatrix(l, k);
}

void ReadBasePattern(Units& io, Ravel5Run& run) {
  run.baseFlag = 0;
  if (!io.Exists("DRAGA0.AUX"))
    return;
  const std::int32_t columnCount = run.grid.nc;
  io.Open(kBaseUnit, "DRAGA0.AUX", FileStatus::Old);
  for (std::int32_t i = 1; i <= run.grid.nr; ++i)
    ReadCurrentRows(io, kBaseUnit, run.fieldLayers.span(GridIndex2(run.grid, i, 1), columnCount),
                    run.fieldLayers.span(GridIndex3(run.grid, i, 1), columnCount));
  io.Close(kBaseUnit);
  if (run.baseMessageShown == 0) {
    io.Write(Console, "(/)");
    SetPatternMessage(run, kBaseReadText);
    io.Write(Console, kPatternMessageFormat, run.patternMessage);
    io.Write(Console, "(/,' Now currents are fitted to data on tracer.',/)");
    run.baseMessageShown = 1;
  }
  run.baseFlag = 1;
}

void FormRightHandSide(Ravel5Run& run) {
  const float square = StoreReal(static_cast<double>(run.cellSize) * run.cellSize);
  const float diffusionWeight = StoreReal(static_cast<double>(run.diffusionCoefficient) / square);
  for (std::int32_t i = 2; i <= run.grid.nr - 1; ++i)
    for (std::int32_t j = 2; j <= run.grid.nc - 1; ++j) {
      if (CellCode(run, i, j) != kWaterCell)
        continue;
      const std::int32_t fitPoint = FitPointNumber(run, i, j);
      if (fitPoint == 0)
        continue;
      const float balance = TracerBalance(run, diffusionWeight, i, j);
      const double tracer = Field(run, kTracerLayer, i, j);
      if (run.fitDecay == 1)
        AddDecayTerms(run, fitPoint, tracer, balance);
      for (std::int32_t k = 1; k <= run.patternCount; ++k)
        run.rightHandSide(k) -= static_cast<double>(Product(run, k, fitPoint)) * balance;
    }
}

void PackNormalMatrix(Ravel5Run& run) {
  std::int32_t position = 0;
  for (std::int32_t k = 1; k <= run.unknownCount; ++k)
    for (std::int32_t l = 1; l <= run.unknownCount; ++l) {
      position = Add32(position, 1);
      run.packedMatrix(position) = run.normalMatrix(k, l);
    }
}

std::int32_t SolveNormalEquations(Units& io, Ravel5Run& run) {
  std::int32_t errorCode = 0;
  SolveLinearSystem(run.rightHandSide.span(1, kEquationCapacity),
                    run.packedMatrix.span(1, kPackedCapacity), run.unknownCount, 1, run.tolerance,
                    errorCode);
  if (errorCode < 0) {
    io.Write(Console, "(' Resolution error because of too many water paths.',/)");
    PauseForEnter(io);
  }
  return errorCode;
}

}  // namespace bravelt::ravel5
