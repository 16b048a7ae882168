// TRIVO, the region definition: from the window of "DOMAIN.AUX" and the basin file it builds
// the grid of water cells and writes the region work files.
#pragma once

#include <cstdint>
#include <optional>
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
inline constexpr std::int32_t kMaxCells = 5000;               // rows x columns of one layer
inline constexpr std::int32_t kGridCapacity = 2 * kMaxCells;  // the two layers
inline constexpr std::int32_t kMaxBasinRecords = 1000;        // records read after record 1
inline constexpr std::int32_t kMaxListingRecords = 1000;      // listing lines searched
inline constexpr std::size_t kLineLength = 80;                // a record of a text work file
inline constexpr std::size_t kBasinPathLength = 30;           // the basin path of the window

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

// Point codes: 1..9 boundary points (the digit of an M record), 9..18 island points (the digit of
// an I record plus 9); -2 for an unused entry.
inline constexpr std::int32_t kUnusedPoint = -2;
inline constexpr std::int32_t kIslandCodeOffset = 9;
inline constexpr std::int32_t kMaxBoundaryCode = 9;

// First-layer cells: a wall of the coastline or an island, and a cell that the flood reached
// (other cells are 0).
inline constexpr std::int32_t kWall = 1;
inline constexpr std::int32_t kFlooded = 2;

// A pier: its two ends.
struct Pier {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TrivoRun {
  // The pass works on the final window: always with a global field ("DOMAIN.BAU"), otherwise
  // from the window's shrinking on.
  bool finalWindow = false;
  bool globalFieldExists = false;  // "DOMAIN.BAU" is there: one pass on the window as given

  // The window.
  std::string basinPath = std::string(kBasinPathLength, ' ');  // blank-padded
  GridDims grid;
  float cosine = 0, sine = 0, scale = 0;  // the map's rotation into the window; its scale
  float x0 = 0, x1 = 0, y0 = 0;           // the window's origin and the x of its last row
  float cursorX = 0, cursorY = 0;         // the flooding cursor
  float gridSide = 0;                     // rows - 1: the side of the window in grid units
  bool beyondFrame = false;  // a point lies more than one cell beyond the window's frame

  // The point list (one slot more than the points, to close an island ring) and the piers.
  std::int32_t pointCount = 0;
  std::int32_t islandCount = 0;  // the highest island digit read
  CheckedArray<std::int32_t, kMaxPoints> pointCode;
  CheckedArray<float, kPointSlots> x, y;
  std::int32_t pierCount = 0;
  CheckedArray<Pier, kMaxPiers> piers;

  // The cell size and the bounding box of the points.
  float cellSize = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;

  // The layered grid: the first layer holds the walls, then the flood, then the region mask;
  // the second is the scratch layer of the outlines and the island masks.
  CheckedArray<std::int32_t, kGridCapacity> cells;

  bool wrotePomoc = false;  // the region file written was "POMOC.AUX"

  std::int32_t& Cell(std::int32_t i, std::int32_t j) { return cells(GridIndex(grid, i, j)); }
  std::int32_t& Scratch(std::int32_t i, std::int32_t j) { return cells(GridIndex2(grid, i, j)); }
};

// Sets the window's grid of nr rows and nc columns, and its side in grid units.
inline void SetWindowGrid(TrivoRun& run, std::int32_t nr, std::int32_t nc) {
  run.grid.Set(nr, nc);
  run.gridSide = static_cast<float>(Sub32(run.grid.nr, 1));
}

// The sum of the first-layer cells of the 2 x 2 block from cell (i, j) on.
inline std::int32_t BlockSum(TrivoRun& run, std::int32_t i, std::int32_t j) {
  return Add32(Add32(run.Cell(i, j), run.Cell(i, j + 1)),
               Add32(run.Cell(i + 1, j), run.Cell(i + 1, j + 1)));
}

// The slot behind the last point, which takes a copy of a ring's first point to close it.
inline std::int32_t ClosingSlot(const TrivoRun& run) {
  return Add32(run.pointCount, 1);
}
inline void CopyToClosingSlot(TrivoRun& run, std::int32_t p) {
  run.x(ClosingSlot(run)) = run.x(p);
  run.y(ClosingSlot(run)) = run.y(p);
}

// The first point after `from` for which `holds` is true; 0 when there is none.
template <class Test>
std::int32_t NextPointWhere(const TrivoRun& run, std::int32_t from, Test holds) {
  for (std::int32_t p = from + 1; p <= run.pointCount; ++p) {
    if (holds(p))
      return p;
  }
  return 0;
}

// Visits the points of a chain (those for which `inChain` holds) in file order, each with the
// next point of the chain. A ring joins its last point to its first, through a copy in the
// closing slot; the last point of an open line is visited with 0.
template <class InChain, class Visit>
void ForEachLink(TrivoRun& run, InChain inChain, bool ring, Visit visit) {
  bool first = true;
  for (std::int32_t p = 1; p <= run.pointCount; ++p) {
    if (!inChain(p))
      continue;
    if (ring && first) {
      CopyToClosingSlot(run, p);
      first = false;
    }
    std::int32_t next = NextPointWhere(run, p, inChain);
    if (next == 0 && ring)
      next = ClosingSlot(run);
    visit(p, next);
  }
}

// A cell of the grid by row and column; it may lie outside the window.
struct GridCell {
  std::int32_t i = 0, j = 0;
};

// A segment by its two ends A and B.
struct Segment {
  float xa = 0, ya = 0, xb = 0, yb = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// The whole program (main flow).
int TrivoMain(Units& io, const CommandLine& args);

// Start-up, the size warning and the message for a window beyond the grid's capacity.
void SizeWarning(Units& io);
void WindowTooLarge(Units& io);

// Basin directory line, basin file, point list and piers.
void ReadBasinFile(TrivoRun& run, Units& io);
[[noreturn]] void WriteBadRecord(Units& io, std::int32_t row);  // the message, the pause, the end

// Scale and rotation; pier and boundary-segment files.
void MapTransform(TrivoRun& run, Units& io);
void WriteSegmentFiles(TrivoRun& run, Units& io);
// The segment clipped to the square [0, side] x [0, side]; nothing when it lies wholly on the
// outer side of one side of the square.
std::optional<Segment> ClipSegment(float side, Segment segment);

// Cell geometry and the frame test.
GridCell CellOfPoint(float x0, float y0, float cellSize, float x, float y);
// True when the cell lies outside the window's nr x nc cells.
bool CheckCell(std::int32_t nr, std::int32_t nc, GridCell cell);
// True when both end cells of a segment lie beyond the same edge of the window.
bool CheckSegment(std::int32_t nr, std::int32_t nc, GridCell a, GridCell b);
void CellSize(TrivoRun& run);
void FrameTest(TrivoRun& run, Units& io);

// Rasterising the coastline and the islands.
void Rasterise(TrivoRun& run, Units& io);
void DrawSegment(TrivoRun& run, GridCell a, GridCell b);
// Grows an island's outline (2 in the scratch layer) into its mask (1); false when it is empty.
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
  bool any;  // a non-zero cell off the window's edge rows and columns
};
ShrinkBox BoundingBox(TrivoRun& run);
// Squares the box and moves the window onto it; false when the new window exceeds the grid's
// capacity (the window is then left as it was).
bool NewWindow(TrivoRun& run, ShrinkBox& box);
void ShrinkWindow(TrivoRun& run, Units& io);

// Region files.
using IslandCells = CheckedArray<std::int32_t, 2 * kMaxIslands>;  // row, column of each island
std::int32_t BuildIslandList(TrivoRun& run, IslandCells& pairs);
void WriteRegionFile(TrivoRun& run, Units& io);
// The rows of one layer of the grid, each as records of at most 80 one-digit codes.
void WriteCellRows(TrivoRun& run, Units& io, int unit, bool scratchLayer);

// Boundary-conditions help screen.
void HelpScreen(TrivoRun& run, Units& io);

}  // namespace bravelt::trivo
