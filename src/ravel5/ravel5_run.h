// RAVEL5, the current-pattern fitting: the run state and the phases of the main flow.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/checked.h"
#include "platform/command_line.h"
#include "shared/grid.h"
#include "shared/record.h"

namespace bravelt::ravel5 {

// Fixed capacities.
inline constexpr std::int32_t kCellCapacity = 5000;      // the cells of one layer
inline constexpr std::int32_t kCodeCapacity = 10000;     // two layers of cell codes
inline constexpr std::int32_t kFieldCapacity = 20000;    // four layers of field values
inline constexpr std::int32_t kRowCapacity = 150;        // cells of a current pattern's row
inline constexpr std::int32_t kProductCapacity = 10000;  // pattern products
inline constexpr std::int32_t kEquationCapacity = 30;    // order of the normal equations
inline constexpr std::int32_t kPackedCapacity = kEquationCapacity * kEquationCapacity;
inline constexpr std::int32_t kMinRows = 2;  // the cell size needs two rows

// The proposed pattern currents are "DRAGA1.AUX" to "DRAGA3.AUX"; the first two can be omitted.
inline constexpr std::int32_t kPatternFiles = 3;
inline constexpr std::int32_t kOmissibleFiles = 2;
// The U and V rows of every proposed pattern as stored in its file, kept from the fit for the
// fitted current: pattern after pattern, each as one layer of U cells followed by one of V.
inline constexpr std::int32_t kStoredPatternCapacity = kPatternFiles * 2 * kCellCapacity;

// The tolerance of the linear solver, relative to the largest matrix element.
inline constexpr double kSolverTolerance = 1.0E-7;
// The exponent of the diffusion coefficient, as a single-precision constant.
inline constexpr float kDiffusionExponent = 1.333333f;

// The record format of the rows of a current field.
inline constexpr std::string_view kCurrentRowFormat = "(10E8.2)";

// The text of the message about the proposed patterns, blank-padded.
inline constexpr std::size_t kPatternMessageLength = 70;

// The code of a plain water cell.
inline constexpr std::int32_t kWaterCell = 1;

// Units of the work files.
inline constexpr int kAdjustUnit = 50;
inline constexpr int kPierUnit = 56;
inline constexpr int kTracerUnit = 21;
inline constexpr int kDepthUnit = 14;
inline constexpr int kDiffusionUnit = 15;
inline constexpr int kPatternUnit = 12;
inline constexpr int kOmitUnit = 13;
inline constexpr int kBaseUnit = 16;
inline constexpr int kFittedUnit = 17;
inline constexpr int kColoursUnit = 19;
inline constexpr int kBoundaryUnit = 30;
inline constexpr int kRestUnit = 31;

struct Ravel5Run {
  GridDims grid;

  // Layer 1: cell codes; layer 2 (fitPointNumber): 0 or the number of the fit point.
  CheckedArray<std::int32_t, kCodeCapacity> cellCodes;
  // Four layers of one layer's cells each (tracer, gradients or currents, depth ratio).
  CheckedArray<float, kFieldCapacity> fieldLayers;

  std::int32_t fitPointCount = 0;
  std::int32_t pierFlag = 0;
  std::int32_t depthFlag = 0;
  float referenceDepth = 0.0f;
  float cellSize = 0.0f;
  float diffusionCoefficient = 0.0f;
  double tolerance = kSolverTolerance;
  std::int32_t fitDecay = 1;
  std::int32_t baseMessageShown = 0;

  // Pattern currents and the normal equations.
  std::int32_t patternCount = 0;
  std::int16_t omitState = 0;
  CheckedArray<float, kStoredPatternCapacity> storedPatterns;
  CheckedArray<float, kProductCapacity> patternProducts;
  std::int32_t unknownCount = 0;
  CheckedArray2<double, kEquationCapacity, kEquationCapacity> normalMatrix;
  CheckedArray<double, kEquationCapacity> rightHandSide;
  CheckedArray<double, kPackedCapacity> packedMatrix;
  std::int32_t baseFlag = 0;
  std::string patternMessage = std::string(kPatternMessageLength, ' ');

  // Failure notice position, kept for the whole run.
  float noticeRow = 0.0f;
  float noticeColumn = 0.0f;
};

// The program body.
int Ravel5Main(Units& io, const CommandLine& args);

// Index functions of the third and fourth layers, and of a column-ordered array.
std::int32_t GridIndex3(const GridDims& grid, std::int32_t i, std::int32_t j);
std::int32_t GridIndex4(const GridDims& grid, std::int32_t i, std::int32_t j);
std::int32_t ColumnIndex(std::int32_t order, std::int32_t i, std::int32_t j);

// The field layers by what they hold: the tracer and the gradients while the fit is formed,
// the base pattern from its reading on, the fitted current at the end.
inline constexpr std::int32_t kTracerLayer = 1;
inline constexpr std::int32_t kGradientILayer = 2;  // dC/dx, along I
inline constexpr std::int32_t kGradientJLayer = 3;  // dC/dy, along J
inline constexpr std::int32_t kDepthLayer = 4;      // depth ratio
inline constexpr std::int32_t kBaseULayer = 2;
inline constexpr std::int32_t kBaseVLayer = 3;
inline constexpr std::int32_t kFittedULayer = 1;
inline constexpr std::int32_t kFittedVLayer = 2;

// Cell (i, j) of a field layer (1 to 4), its cell code and its fit-point number; inline, as the
// phases reach every cell through them.
inline float& Field(Ravel5Run& run, std::int32_t layer, std::int32_t i, std::int32_t j) {
  switch (layer) {
    case 1:
      return run.fieldLayers(GridIndex(run.grid, i, j));
    case 2:
      return run.fieldLayers(GridIndex2(run.grid, i, j));
    case 3:
      return run.fieldLayers(GridIndex3(run.grid, i, j));
    default:
      return run.fieldLayers(GridIndex4(run.grid, i, j));
  }
}
inline std::int32_t& CellCode(Ravel5Run& run, std::int32_t i, std::int32_t j) {
  return run.cellCodes(GridIndex(run.grid, i, j));
}
inline std::int32_t& FitPointNumber(Ravel5Run& run, std::int32_t i, std::int32_t j) {
  return run.cellCodes(GridIndex2(run.grid, i, j));
}

// The file of a proposed pattern (1 to 3): "DRAGA1.AUX" with the pattern's digit.
std::string PatternFileName(std::int32_t pattern);
// Reads the U row and then the V row of one grid row of a current field into the two spans.
void ReadCurrentRows(Units& io, int unit, std::span<float> u, std::span<float> v);
// Grid row i of the U or V component of a pattern read in the pass (counted in the order
// read), as stored in its file (not scaled by the depth ratio).
enum class Component { U, V };
std::span<float> StoredPatternRow(Ravel5Run& run, std::int32_t pattern, Component component,
                                  std::int32_t i);

// A failure told on the console: the message records, the ENTER pause, the end with status 1
// (input the program refuses).
[[noreturn]] void EndWithMessage(Units& io, std::string_view format);

// Input fields: the grid and its cell codes, the fit points, the tracer, the depth ratio, the
// tracer gradients and the diffusion coefficient. The readers of "TRAINT.AUX" and "TEMEL1.AUX"
// return false when the file is missing: the run then ends at once, without a message.
void ReadAdjustFile(Units& io, Ravel5Run& run);
void ClearFields(Ravel5Run& run);
void TestPiers(Units& io, Ravel5Run& run);
void FindFitPoints(Ravel5Run& run);
[[nodiscard]] bool ReadTracerField(Units& io, Ravel5Run& run);
void ReadDepths(Units& io, Ravel5Run& run);
void ClearGradients(Ravel5Run& run);
void FormGradients(Ravel5Run& run);
[[nodiscard]] bool ReadDiffusionParameter(Units& io, Ravel5Run& run);
// The diffusion length: the parameter of "TEMEL1.AUX" times the cell size times 4; the
// coefficient: the length to the power kDiffusionExponent, over 1000.
float DiffusionLength(float parameter, float cellSize);
float DiffusionCoefficient(float length);

// Pattern currents and the normal equations. ReadPatternCurrents returns false when no pattern
// current exists: the run ends without a fit.
[[nodiscard]] bool ReadPatternCurrents(Units& io, Ravel5Run& run);
void AssembleNormalEquations(Ravel5Run& run);
void ReadBasePattern(Units& io, Ravel5Run& run);
void FormRightHandSide(Ravel5Run& run);
void PackNormalMatrix(Ravel5Run& run);
// The solver's error code; a failure is told on the console, followed by the ENTER pause.
std::int32_t SolveNormalEquations(Units& io, Ravel5Run& run);

// Extinction constant: false when the rate came out negative and the fit is to be repeated
// without the decay unknown.
bool ExtinctionConstant(Units& io, Ravel5Run& run);
// The fitted current in layers 1 and 2, from the pattern rows kept from the fit (the files are
// not read again: they have not changed since) and the base pattern still in layers 2 and 3;
// written to "DRAGA.AUX".
void WriteFittedCurrent(Units& io, Ravel5Run& run);

// Open-boundary flows, the last phase of a successful fit: the run's exit status (1 when a
// segment cannot be decided; nothing is then rewritten).
int WriteBoundaryFlows(Units& io, Ravel5Run& run);

// Failure notice: true when a pattern was omitted and a repeat pass is to start, false when the
// run ends.
[[nodiscard]] bool FailureNotice(Units& io, Ravel5Run& run);

}  // namespace bravelt::ravel5
