// EDDY, the eddy computation: the weight field of an eddy and the numbered mesh for the eddy
// solver, and the dialog that asks for one more iteration of that solver.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked.h"
#include "platform/command_line.h"
#include "shared/grid.h"
#include "shared/record.h"

namespace bravelt::eddy {

// Two layers of knots (cell codes, then eddy marks and later knot numbers).
inline constexpr std::int32_t kKnotCapacity = 10000;
// One weight per knot of a layer.
inline constexpr std::int32_t kWeightCapacity = 5000;
// The point classes counted on record 2 of ADJUST.AUX.
inline constexpr std::int32_t kPointClassCount = 11;
// The solver's arrays: at most this many mesh knots, and band width times knots at most this.
inline constexpr std::int32_t kMaxMeshKnots = 2500;
inline constexpr std::int32_t kMaxBandStorage = 300000;
// The dots of the progress line cycle through this many steps.
inline constexpr std::int32_t kProgressSteps = 6;
inline constexpr std::size_t kProgressLength = 34;
// The word of the progress line; its dots begin after one blank.
inline constexpr std::string_view kProgressWord = "progressing";

// Cell codes of ADJUST.AUX.
inline constexpr std::int32_t kCodeLand = 0;
inline constexpr std::int32_t kCodeWater = 1;
// The code of an eddy mark in CENTRE.AUX.
inline constexpr std::int32_t kEddyMark = 4;
// The weights spread over a city-block radius of a fifth of the rows around the eddy.
inline constexpr std::int32_t kSpreadingRadiusDivisor = 5;

// Units of the work files.
inline constexpr int kAdjustUnit = 50;
inline constexpr int kCentreUnit = 51;
inline constexpr int kPierUnit = 56;
inline constexpr int kRightHandSideUnit = 60;
inline constexpr int kParameterUnit = 61;
inline constexpr int kColourUnit = 17;

// The progress line: "progressing" and 0 to 5 dots, rewritten in place.
struct Progress {
  std::int32_t counter = 0;
  std::string line = std::string(kProgressLength, ' ');
};

// The run state of one EDDY run.
struct EddyRun {
  std::int32_t mode = 0;
  GridDims grid;
  float x1 = 0.0f;
  float x2 = 0.0f;
  float cellSize = 0.0f;  // the x extent over the rows less one, kept but not used
  CheckedArray<std::int32_t, kPointClassCount> classCounts;
  // Layer 1: the cell codes of ADJUST.AUX; layer 2: the marks of CENTRE.AUX, later the knot
  // numbers of the mesh.
  CheckedArray<std::int32_t, kKnotCapacity> knots;
  CheckedArray<float, kWeightCapacity> weights;
  // Set when OPIER.AUX exists: mesh knots need eight neighbours of plain water.
  bool piersPresent = false;
  std::int32_t meshKnotCount = 0;
  std::int32_t bandWidth = 0;
  CheckedArray<float, kMaxMeshKnots> rightHandSide;
  std::int32_t progressSteps = kProgressSteps;
  Progress progress;
};

int EddyMain(Units& io, const CommandLine& args);

// Eddy weights (eddy_weights.cpp).
void ReadAdjust(Units& io, EddyRun& run);
void ReadCentre(Units& io, EddyRun& run);
// Sets the weights of the eddy knots; false when there is none.
bool MarkEddyKnots(EddyRun& run);
void SpreadWeights(Units& io, EddyRun& run);
// For every knot, in GridIndex order from 0, the city-block distance to the nearest eddy mark of
// marks (one layer, in GridIndex order from 0) that lies inside the outermost rows and columns;
// rows + columns when there is none. Linear in the size of the grid.
std::vector<std::int32_t> EddyDistances(const GridDims& grid, std::span<const std::int32_t> marks);
// The weight at a city-block distance from the nearest eddy knot: one over the distance's cube
// plus one.
float EddyWeight(std::int32_t distance);
// The progress line on the console; a count of no steps blanks it.
void ShowProgress(Units& io, Progress& progress, std::int32_t steps);

// Mesh numbering and the solver's input files (mesh.cpp).
void NumberMesh(Units& io, EddyRun& run);
// False (after its messages) when the mesh does not fit the solver's arrays or has no knot.
bool CheckMesh(Units& io, EddyRun& run);
void FillRightHandSide(Units& io, EddyRun& run);
void WriteSolverFiles(Units& io, EddyRun& run);

// The iteration dialog (iteration_dialog.cpp).
void IterationDialog(Units& io);
// One key: its character code, or minus its scan code for an extended key.
std::int32_t ReadKey();
// Waits until the given hundredths of a second have passed on the clock, polling it at most
// kTimedWaitPolls times; gives the number of polls made.
inline constexpr std::int32_t kTimedWaitPolls = 20000;
std::int32_t TimedWait(std::int32_t hundredths);

}  // namespace bravelt::eddy
