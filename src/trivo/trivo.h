// TRIVO, the region definition: from the window of "DOMAIN.AUX" and the basin file it builds
// the grid of water cells and writes the region work files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/checked.h"
#include "platform/command_line.h"
#include "shared/grid.h"
#include "shared/record.h"

namespace bravelt::trivo {

// Capacities.
inline constexpr std::int32_t kMaxPoints = 900;              // boundary and island points
inline constexpr std::int32_t kPointSlots = kMaxPoints + 1;  // one more to close an island ring
inline constexpr std::int32_t kMaxPiers = 5;
inline constexpr std::int32_t kMaxIslands = 9;
inline constexpr std::int32_t kMaxCells = 5000;               // NR*NC of one layer
inline constexpr std::int32_t kGridCapacity = 2 * kMaxCells;  // the two layers
inline constexpr std::int32_t kMaxBasinRecords = 1000;        // records read after record 1
inline constexpr std::int32_t kMaxListingRecords = 1000;      // listing lines searched

// Units.
inline constexpr int kBasinUnit = 8;
inline constexpr int kListingUnit = 9;
inline constexpr int kUsermUnit = 18;
inline constexpr int kGeometUnit = 19;
inline constexpr int kGranicaUnit = 38;
inline constexpr int kDomainUnit = 39;
inline constexpr int kPierUnit = 54;
inline constexpr int kOtokUnit = 72;
inline constexpr int kRegionUnit = 77;

// Point codes: 1..9 boundary points (M digit), 9..18 island points (I digit + 9); -2 unused.
inline constexpr std::int32_t kUnusedPoint = -2;
inline constexpr std::int32_t kIslandCodeOffset = 9;

struct TrivoRun {
  // Mode and passes.
  std::int32_t nbau = 0;
  bool bauExists = false;

  // Window definition.
  std::string basin = std::string(30, ' ');
  GridDims g;
  float cs = 0, sn = 0, scale = 0;
  float x0 = 0, x1 = 0, y0 = 0, xc = 0, yc = 0;
  float s = 0;
  std::int32_t iout = 0;

  // Point list and piers.
  std::int32_t nmi = 0;
  std::int32_t kmax = 0;
  CheckedArray<std::int32_t, kMaxPoints> code;
  CheckedArray<float, kPointSlots> x, y;
  std::int32_t np = 0;
  CheckedArray<float, kMaxPiers> px1, py1, px2, py2;

  // Cell geometry.
  float d = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;

  // The layered grid array: two NR x NC layers.
  CheckedArray<std::int32_t, kGridCapacity> ia;

  // Which region file was written.
  bool wrotePomoc = false;

  std::int32_t& A(std::int32_t i, std::int32_t j) { return ia(GridIndex(g, i, j)); }
  std::int32_t& B(std::int32_t i, std::int32_t j) { return ia(GridIndex2(g, i, j)); }
};

// The whole program (main flow).
int TrivoMain(Units& io, const CommandLine& args);

// Start-up and the size warning.
void SizeWarning(Units& io);

// Basin directory line, basin file, point list and piers.
void ReadBasinFile(TrivoRun& run, Units& io);
void WriteBadRecord(Units& io, std::int32_t row);  // the message, the pause, the end

// Scale and rotation; pier and boundary-segment files.
void MapTransform(TrivoRun& run, Units& io);
void WriteSegmentFiles(TrivoRun& run, Units& io);
void ClipSegment(float s, float& xa, float& ya, float& xb, float& yb, std::int32_t& iflag);

// Cell geometry and the frame test.
void CellOfPoint(float x0, float y0, float d, float x, float y, std::int32_t& i, std::int32_t& j);
void CheckCell(std::int32_t nr, std::int32_t nc, std::int32_t i, std::int32_t j,
               std::int32_t& iflag);
void CheckSegment(std::int32_t nr, std::int32_t nc, std::int32_t i1, std::int32_t i2,
                  std::int32_t j1, std::int32_t j2, std::int32_t& iflag);
void CellSize(TrivoRun& run);
void FrameTest(TrivoRun& run, Units& io);

// Rasterising the coastline and the islands.
void Rasterise(TrivoRun& run, Units& io);
void DrawSegment(TrivoRun& run, std::int32_t i1, std::int32_t j1, std::int32_t i2, std::int32_t j2);
// Grows an island's outline (2 in the second layer) into its mask (1); false when it is empty.
bool GrowIslandMask(TrivoRun& run);

// Closing diagonal gaps and flooding.
void CloseDiagonalGaps(TrivoRun& run);
void Flood(TrivoRun& run, Units& io);
[[noreturn]] void CursorMessage(Units& io);  // the flooding-cursor message, the pause, the end

// Region clean-up.
void CleanUp(TrivoRun& run);

// Window shrinking.
struct ShrinkBox {
  std::int32_t imin, imax, jmin, jmax;
  bool any;  // a non-zero cell in rows 2..NR-1 and columns 2..NC-1
};
ShrinkBox BoundingBox(TrivoRun& run);
// Squares the box and moves the window onto it; false when the new window exceeds the grid's
// capacity (the window is then left as it was).
bool NewWindow(TrivoRun& run, ShrinkBox& box);
void ShrinkWindow(TrivoRun& run, Units& io);

// Region files.
std::int32_t BuildIslandList(TrivoRun& run, CheckedArray<std::int32_t, 2 * kMaxIslands>& pairs);
void WriteRegionFile(TrivoRun& run, Units& io);

// Boundary-conditions help screen.
void HelpScreen(TrivoRun& run, Units& io);

}  // namespace bravelt::trivo
