// RAVEL5, the current-pattern fitting: the run state and the phases of the main flow.
#pragma once

#include <cstdint>
#include <string>

#include "platform/checked.h"
#include "platform/command_line.h"
#include "shared/grid.h"
#include "shared/record.h"

namespace bravelt::ravel5 {

// Fixed capacities.
inline constexpr std::int32_t kCodeCapacity = 10000;     // two layers of cell codes
inline constexpr std::int32_t kFieldCapacity = 20000;    // four layers of field values
inline constexpr std::int32_t kRowCapacity = 150;        // one grid row of a current pattern
inline constexpr std::int32_t kProductCapacity = 10000;  // pattern products G(k, w)
inline constexpr std::int32_t kEquationCapacity = 30;    // order of the normal equations
inline constexpr std::int32_t kPackedCapacity = kEquationCapacity * kEquationCapacity;
inline constexpr std::int32_t kSegmentCapacity = 20;  // open-boundary segments read
inline constexpr std::int32_t kMinRows = 2;           // the cell size needs two rows

// The tolerance of the linear solver, relative to the largest matrix element.
inline constexpr double kSolverTolerance = 1.0E-7;
// The exponent of the diffusion coefficient, as a single-precision constant.
inline constexpr float kDiffusionExponent = 1.333333f;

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

// One open-boundary segment of "OPBOUN.AUX" with its flow.
struct Segment {
  std::int32_t i0 = 0, j0 = 0;  // start knot
  std::int32_t di = 0, dj = 0;  // row step, column step
  std::int32_t s = 0;           // step sign
  std::int32_t nl = 0;          // length less one
  std::int16_t boundaryType = 0;
  float flow = 0.0f;
  std::int32_t flowSign = 1;
};

struct Ravel5Run {
  GridDims grid;  // NI, NJ, NIJ

  // Layer 1: cell codes; layer 2 (fitPointNumber): 0 or the number of the fit point.
  CheckedArray<std::int32_t, kCodeCapacity> cellCodes;
  // Four layers of NIJ cells (tracer, gradients or currents, depth ratio).
  CheckedArray<float, kFieldCapacity> fieldLayers;

  std::int32_t fitPointCount = 0;
  std::int32_t pierFlag = 0;
  std::int32_t depthFlag = 0;
  float referenceDepth = 0.0f;
  float cellSize = 0.0f;
  float diffusionCoefficient = 0.0f;
  double tolerance = 0.0;
  std::int32_t fitDecay = 1;
  std::int32_t baseMessageShown = 0;

  // Pattern currents and the normal equations.
  std::string patternName = "DRAGA1.AUX";
  CheckedArray<float, kRowCapacity> rowU;
  CheckedArray<float, kRowCapacity> rowV;
  std::int32_t patternCount = 0;
  std::int16_t omitState = 0;
  CheckedArray<float, kProductCapacity> patternProducts;
  std::int32_t unknownCount = 0;
  CheckedArray2<double, kEquationCapacity, kEquationCapacity> normalMatrix;
  CheckedArray<double, kEquationCapacity> rightHandSide;
  CheckedArray<double, kPackedCapacity> packedMatrix;
  std::int32_t baseFlag = 0;
  std::string patternMessage = std::string(70, ' ');

  // Failure notice position, kept for the whole run.
  float noticeRow = 0.0f;
  float noticeColumn = 0.0f;

  // Open-boundary segments.
  CheckedArray<Segment, kSegmentCapacity> segments;
  std::int32_t segmentCount = 0;

  // The cursor is hidden (so that every end shows it again).
  bool cursorHidden = false;
};

// The program body.
int Ravel5Main(Units& io, const CommandLine& args);

// Index functions of the third and fourth layers, and of a column-ordered array.
std::int32_t GridIndex3(const GridDims& g, std::int32_t i, std::int32_t j);
std::int32_t GridIndex4(const GridDims& g, std::int32_t i, std::int32_t j);
std::int32_t ColumnIndex(std::int32_t n, std::int32_t i, std::int32_t j);

// Cell (I, J) of a field layer (1 to 4), its cell code and its fit-point number.
float& Field(Ravel5Run& run, std::int32_t layer, std::int32_t i, std::int32_t j);
std::int32_t& CellCode(Ravel5Run& run, std::int32_t i, std::int32_t j);
std::int32_t& FitPointNumber(Ravel5Run& run, std::int32_t i, std::int32_t j);

// Cursor off and on, remembering the state; EndRun shows the cursor again when it is hidden
// and ends the run with the status (0 for the ends of the run, 1 for input it refuses).
void CursorOff(Ravel5Run& run);
void CursorOn(Ravel5Run& run);
[[noreturn]] void EndRun(Ravel5Run& run, int status = 0);
// A failure told on the console: the message records, the ENTER pause, the end.
[[noreturn]] void EndWithMessage(Units& io, Ravel5Run& run, std::string_view format);

// Input fields (main flow steps 1 to 9).
void StartRun(Ravel5Run& run);
void ReadAdjustFile(Units& io, Ravel5Run& run);
void ClearFields(Ravel5Run& run);
void TestPiers(Units& io, Ravel5Run& run);
void FindFitPoints(Ravel5Run& run);
void ReadTracerField(Units& io, Ravel5Run& run);
void ReadDepths(Units& io, Ravel5Run& run);
void ClearGradients(Ravel5Run& run);
void FormGradients(Ravel5Run& run);
void ReadDiffusionParameter(Units& io, Ravel5Run& run);
// P = W x cellSize x 4.0, then K = P ** 1.333333 / 1000.0; P is handed back for its test.
float DiffusionCoefficient(float w, float cellSize, float& p);

// Pattern currents and the normal equations.
void ReadPatternCurrents(Units& io, Ravel5Run& run);
void AssembleNormalEquations(Ravel5Run& run);
void ReadBasePattern(Units& io, Ravel5Run& run);
void FormRightHandSide(Ravel5Run& run);
void PackNormalMatrix(Ravel5Run& run);
// The solver's error code; a failure is told on the console, followed by the ENTER pause.
std::int32_t SolveNormalEquations(Units& io, Ravel5Run& run);

// Extinction constant: false when the rate came out negative and the fit is to be repeated
// without the decay unknown.
bool ExtinctionConstant(Units& io, Ravel5Run& run);
void WriteFittedCurrent(Units& io, Ravel5Run& run);

// Open-boundary flows; the end of the run.
[[noreturn]] void WriteBoundaryFlows(Units& io, Ravel5Run& run);

// Failure notice; returns when a repeat pass is to start, else ends the run.
void FailureNotice(Units& io, Ravel5Run& run);

}  // namespace bravelt::ravel5
