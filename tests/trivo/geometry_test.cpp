// The map transform, the clipped boundary segments, the cell routines and the cell size.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "grid_pictures.h"
#include "in_dir.h"
#include "testlib.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {
namespace {

using bravelt::test::Crlf;
using bravelt::test::WorkDir;
using test::AddPoints;

struct ClipCase {
  const char* what;
  Segment in;
  std::optional<Segment> out;  // nothing: wholly beyond one side, not written
};

void PrintTo(const ClipCase& c, std::ostream* os) {
  *os << c.what;
}

class ClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTest, MovesTheEndsOntoTheSidesOfTheSquare) {
  const ClipCase& c = GetParam();
  EXPECT_EQ(ClipSegment(10.0f, c.in), c.out) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Segments, ClipTest,
    ::testing::Values(
        ClipCase{"inside", {1, 2, 3, 4}, Segment{1, 2, 3, 4}},
        ClipCase{"end B beyond S in x", {5, 0, 15, 10}, Segment{5, 0, 10, 5}},
        ClipCase{"both ends at U <= 0", {-1, 2, -3, 4}, std::nullopt},
        ClipCase{"on the line U = 0", {0, 2, 0, 8}, std::nullopt},
        ClipCase{"both ends at V >= S", {2, 10, 5, 12}, std::nullopt},
        ClipCase{"end A beyond 0 in x, end B beyond 0 in y", {-1, 5, 5, -1}, Segment{0, 4, 4, 0}},
        // Misses the square near the corner: each move goes on from the last, the ends end up
        // outside the square.
        ClipCase{"near a corner, all four moves", {-4, 1, 4, -7}, Segment{-3, 0, -3, 0}},
        // After the x moves end B is nearer to end A than the side: the clipping stops there.
        ClipCase{"near a corner, stopped early", {-3, 1, 1, -4}, Segment{0, -2.75f, 1, -4}}),
    test::CaseName());

TEST(CellOfPoint, TruncatesTowardZero) {
  struct Case {
    float x0, y0, cellSize, x, y;
    std::int32_t i, j;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0, 1, 1},
      {0, 0, 1, -0.5f, 1, 1, 2},  // half a cell left of X0 still has the index 1
      {0, 0, 1, -1.01f, 2.5f, 0, 3},
      {10, 20, 0.5f, 12.6f, 20.4f, 6, 1},
  };
  for (const Case& c : cases) {
    const GridCell cell = CellOfPoint(c.x0, c.y0, c.cellSize, c.x, c.y);
    EXPECT_EQ(cell.i, c.i) << c.x << "," << c.y;
    EXPECT_EQ(cell.j, c.j) << c.x << "," << c.y;
  }
}

TEST(CheckCell, FlagsCellsOutsideTheWindow) {
  struct Case {
    GridCell cell;
    bool outside;
  };
  const Case cases[] = {
      {{1, 1}, false}, {{5, 4}, false}, {{0, 1}, true},  {{6, 1}, true},
      {{1, 0}, true},  {{1, 5}, true},  {{3, 2}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckCell(5, 4, c.cell), c.outside) << c.cell.i << "," << c.cell.j;
  }
}

TEST(CheckSegment, FlagsOnlySegmentsWhollyBeyondOneEdge) {
  struct Case {
    GridCell a, b;
    bool beyond;
  };
  const Case cases[] = {
      {{0, 1}, {5, 1}, false},  // rows 0 and 5: crosses into the window
      {{0, 1}, {0, 3}, true},   // both rows below 1
      {{6, 1}, {7, 3}, true},   // both rows beyond NR = 5
      {{2, 0}, {3, -4}, true},  // both columns below 1
      {{2, 5}, {3, 9}, true},   // both columns beyond NC = 4
      {{0, 5}, {6, 0}, false},  // beyond different edges: not flagged
      {{0, 5}, {2, 9}, true},   // in the corner region, but both columns beyond NC
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckSegment(5, 4, c.a, c.b), c.beyond)
        << c.a.i << " " << c.b.i << " " << c.a.j << " " << c.b.j;
  }
}

TEST(CellSize, GivesTheCellAndTheBoundingBoxOfThePoints) {
  auto run = std::make_unique<TrivoRun>();
  run->grid.Set(11, 11);
  run->gridSide = 10.0f;
  run->x0 = 0.0f;
  run->x1 = 10.0f;
  run->pointCode.Fill(kUnusedPoint);
  run->pointCount = 3;
  const float xs[] = {3, -1, 7}, ys[] = {4, 9, -2};
  for (int k = 1; k <= 3; ++k) {
    run->pointCode(k) = k;
    run->x(k) = xs[k - 1];
    run->y(k) = ys[k - 1];
  }
  run->x(4) = 100.0f;  // the closing slot is not a point
  run->y(4) = 100.0f;
  CellSize(*run);
  EXPECT_EQ(run->cellSize, 1.0f);
  EXPECT_EQ(run->xmin, -1.0f);
  EXPECT_EQ(run->xmax, 7.0f);
  EXPECT_EQ(run->ymin, -2.0f);
  EXPECT_EQ(run->ymax, 9.0f);
}

std::unique_ptr<TrivoRun> TransformRun(float scale, float cs, float sn) {
  auto run = std::make_unique<TrivoRun>();
  run->scale = scale;
  run->cosine = cs;
  run->sine = sn;
  run->x0 = 1.0f;
  run->y0 = 2.0f;
  run->cursorX = 5.0f;
  run->cursorY = 6.0f;
  run->pointCount = 1;
  run->pointCode(1) = 1;
  run->x(1) = 3.0f;
  run->y(1) = 4.0f;
  run->pierCount = 1;
  run->piers(1) = {10.0f, 20.0f, 30.0f, 40.0f};
  return run;
}

TEST(MapTransform, ScalesPointsAndPiersOutsideTheToleranceOnly) {
  Units io;
  for (float scale : {0.99f, 1.01f}) {
    auto run = TransformRun(scale, 1.0f, 0.0f);
    MapTransform(*run, io);
    EXPECT_EQ(run->x(1), 3.0f) << scale;
    EXPECT_EQ(run->piers(1).x2, 30.0f) << scale;
  }
  auto run = TransformRun(0.5f, 1.0f, 0.0f);
  MapTransform(*run, io);
  EXPECT_EQ(run->x(1), 1.5f);
  EXPECT_EQ(run->y(1), 2.0f);
  EXPECT_EQ(run->piers(1).x1, 5.0f);
  EXPECT_EQ(run->piers(1).y2, 20.0f);
  EXPECT_EQ(run->cursorX, 5.0f);  // the cursor is not scaled
  EXPECT_EQ(run->cursorY, 6.0f);
}

TEST(MapTransform, RotatesAboutTheWindowOrigin) {
  Units io;
  // COS = 0, SIN = 1: X = DY + X0, Y = -DX + Y0.
  auto run = TransformRun(1.0f, 0.0f, 1.0f);
  MapTransform(*run, io);
  EXPECT_EQ(run->x(1), 3.0f);  // DX = 2, DY = 2
  EXPECT_EQ(run->y(1), 0.0f);
  EXPECT_EQ(run->cursorX, 5.0f);  // DX = 4, DY = 4
  EXPECT_EQ(run->cursorY, -2.0f);
  EXPECT_EQ(run->piers(1).x1, 19.0f);  // DX = 9, DY = 18
  EXPECT_EQ(run->piers(1).y1, -7.0f);
  EXPECT_EQ(run->piers(1).x2, 39.0f);  // DX = 29, DY = 38
  EXPECT_EQ(run->piers(1).y2, -27.0f);
}

TEST(MapTransform, AnUnrotatedFrameGivesEveryCoordinateBackToTheLastBit) {
  Units io;
  // X - X0 = 3.487395 - 0.37 is not exact in 32 bits: rounded there, X would come back changed.
  auto run = TransformRun(1.0f, 1.0f, 0.0f);
  run->x0 = 0.37f;
  run->y0 = 0.37f;
  run->x(1) = 3.487395f;
  run->y(1) = 3.487395f;
  run->cursorX = 3.487395f;
  run->piers(1).x2 = 3.487395f;
  run->piers(1).y1 = 3.487395f;
  MapTransform(*run, io);
  EXPECT_EQ(run->x(1), 3.487395f);
  EXPECT_EQ(run->y(1), 3.487395f);
  EXPECT_EQ(run->cursorX, 3.487395f);
  EXPECT_EQ(run->cursorY, 6.0f);
  EXPECT_EQ(run->piers(1).x1, 10.0f);
  EXPECT_EQ(run->piers(1).y1, 3.487395f);
  EXPECT_EQ(run->piers(1).x2, 3.487395f);
  EXPECT_EQ(run->piers(1).y2, 40.0f);
}

// A window of S = 10 grid units over map units of 1 (X0 = Y0 = 0, X1 = 10, NR = 11).
std::unique_ptr<TrivoRun> SegmentRun(const std::vector<std::array<float, 3>>& points) {
  auto run = std::make_unique<TrivoRun>();
  run->grid.Set(11, 11);
  run->gridSide = 10.0f;
  run->x1 = 10.0f;
  run->finalWindow = true;
  AddPoints(*run, points);
  return run;
}

// The boundary segments of "GRANICA.AUX": each boundary code is a polyline of its own, each
// island a closed ring, and the islands' codes go on from the last boundary code.
TEST(SegmentFiles, EachCodeIsAPolylineAndIslandsAreClosedRings) {
  struct Case {
    const char* what;
    std::vector<std::array<float, 3>> points;  // {code, x, y}
    std::vector<std::string> granica;
  };
  const Case cases[] = {
      // M1, M2, M1: one code-1 segment from the first point to the third; the code-2 point
      // alone makes none. Island 1 has one point: a segment from the point to itself. Island 9
      // is a ring of three points. Code 1 is the last boundary code written: island 1 gets
      // code 2, island 9 code 10 - 9 = 1.
      {"islands after code 1",
       {{1, 1, 1}, {2, 5, 5}, {1, 2, 3}, {10, 4, 4}, {18, 6, 6}, {18, 7, 6}, {18, 7, 8}},
       {
           "   1.00   1.00   2.00   3.00 1",
           "   4.00   4.00   4.00   4.00 2",
           "   6.00   6.00   7.00   6.00 1",
           "   7.00   6.00   7.00   8.00 1",
           "   7.00   8.00   6.00   6.00 1",
       }},
      // A code-2 boundary segment after the code-1 one: the islands start at code 1. A segment
      // wholly beyond U = 0 is not written and does not count.
      {"islands after code 2",
       {{1, 1, 1}, {1, 2, 2}, {2, 3, 3}, {2, 4, 3}, {3, -1, 1}, {3, -2, 5}, {10, 5, 5}},
       {
           "   1.00   1.00   2.00   2.00 1",
           "   3.00   3.00   4.00   3.00 2",
           "   5.00   5.00   5.00   5.00 1",
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkDir dir;
    {
      bravelt::test::CurrentDir in(dir);
      Units io;
      auto run = SegmentRun(c.points);
      WriteSegmentFiles(*run, io);
    }
    EXPECT_FALSE(dir.Exists("PIER.AUX"));
    EXPECT_EQ(dir.Read("GRANICA.AUX"), Crlf(c.granica));
  }
}

}  // namespace
}  // namespace bravelt::trivo
