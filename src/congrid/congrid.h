// CONGRID, the concentration grid: from the region file of the region definition it marks the
// open boundaries along the window's edge, writes the closed region as "IZVOR.AUX" and checks
// the numerical mesh against the capacities of the concentration computation, handing back a
// coarser window in "NOVI.AUX" when the mesh is too large.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/checked.h"
#include "platform/command_line.h"
#include "shared/grid.h"
#include "shared/open_boundary_segment.h"
#include "shared/record.h"

namespace bravelt::congrid {

// Capacities.
inline constexpr std::int32_t kGridCapacity = 10000;          // two layers of rows x columns cells
inline constexpr std::int32_t kMaxCells = kGridCapacity / 2;  // rows x columns of one layer
inline constexpr std::int32_t kMaxKnots = 1500;             // mesh knots of the concentration field
inline constexpr std::int32_t kBandCapacity = 100000;       // band width times mesh knots
inline constexpr std::int32_t kMinSegmentKnots = 4;         // shortest run that is an open boundary
inline constexpr std::int32_t kIslandValuesPerRecord = 20;  // values of one (20I4) record

// Units.
inline constexpr int kRegionInUnit = 10;
inline constexpr int kOpbounUnit = 11;
inline constexpr int kIzvorUnit = 12;
inline constexpr int kDomainUnit = 39;
inline constexpr int kNoviUnit = 40;

// Cell codes in layer 1.
inline constexpr std::int32_t kCodeOutside = 0;
inline constexpr std::int32_t kCodeRegion = 1;
inline constexpr std::int32_t kCodeBoundaryKnot = 2;
inline constexpr std::int32_t kCodeOpenKnot = 3;

// The mode of the full run: the open boundaries are written and the mesh is checked. A mode
// above it only turns "POMOC.AUX" into "IZVOR.AUX".
inline constexpr std::int32_t kFullMode = 0;

struct CongridRun {
  std::int32_t mode = kFullMode;

  // Region file.
  GridDims grid;
  std::int32_t beyondFrame = 0;  // 1: the region reaches beyond the window's frame
  float x0 = 0, x1 = 0, y0 = 0;
  std::int32_t islandCount = 0;
  std::vector<std::int32_t> islandCells;  // row, column of each island, as read
  // Layer 1: cell codes at GridIndex; layer 2: interior flags, then knot numbers, at GridIndex2.
  CheckedArray<std::int32_t, kGridCapacity> cells;

  // Open boundaries.
  std::vector<OpenBoundarySegment> segments;

  // Knot check.
  std::int32_t meshKnotCount = 0;
  std::int32_t maxRows = 0, maxColumns = 0;  // the largest grid the mesh allows
  // The largest and smallest number difference between neighbouring mesh knots, and the band
  // width they give.
  std::int32_t largestStep = 0, smallestStep = 0, bandWidth = 0;

  std::int32_t& Code(std::int32_t i, std::int32_t j) { return cells[GridIndex(grid, i, j)]; }
  std::int32_t& Work(std::int32_t i, std::int32_t j) { return cells[GridIndex2(grid, i, j)]; }
};

// The program body.
int CongridMain(Units& io, const CommandLine& args);

// Main flow and closed region.
void ReadRegionFile(Units& io, CongridRun& run, bool freeListHeader);
void ClearBorderRing(CongridRun& run);
void WriteClosedRegion(Units& io, CongridRun& run);

// Open-boundary segments: marks their knots as open knots; writes their records in the full
// mode ("OPBOUN.AUX" open on kOpbounUnit).
void FindOpenBoundaries(Units& io, CongridRun& run);

// Knot check and coarser-grid request: the last phase; returns the exit status of a normal end.
int KnotCheck(Units& io, CongridRun& run);
void MarkInteriorKnots(CongridRun& run);
void ClassifyKnots(CongridRun& run);
void NumberKnots(CongridRun& run);
void CheckKnotLimit(Units& io, CongridRun& run);
void MeasureBandWidth(CongridRun& run);
void CheckConsistency(Units& io, const CongridRun& run);
void CheckBandLimit(Units& io, CongridRun& run);
void RequestCoarserGrid(Units& io, const CongridRun& run);

}  // namespace bravelt::congrid
