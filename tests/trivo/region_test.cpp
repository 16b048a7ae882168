// The region file's island list, and rows longer than one record.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "grid_pictures.h"
#include "in_dir.h"
#include "testlib.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {
namespace {

using test::AddPoints;
using test::Block;
using test::Picture;
using test::RunWithLayer;

// A run over the window X0 = Y0 = 0, D = 1 with island points {island digit, x, y}.
std::unique_ptr<TrivoRun> IslandRun(const Picture& mask,
                                    const std::vector<std::array<float, 3>>& points) {
  auto run = RunWithLayer(mask);
  run->cellSize = 1.0f;
  std::vector<std::array<float, 3>> coded = {{1.0f, 0.0f, 0.0f}};  // a coastline point first
  for (const auto& p : points) coded.push_back({p[0] + kIslandCodeOffset, p[1], p[2]});
  AddPoints(*run, coded);
  return run;
}

std::vector<std::int32_t> IslandList(TrivoRun& run) {
  CheckedArray<std::int32_t, 2 * kMaxIslands> pairs;
  const std::int32_t n = BuildIslandList(run, pairs);
  std::vector<std::int32_t> list{n};
  for (std::int32_t k = 1; k <= 2 * n; ++k) list.push_back(pairs(k));
  return list;
}

TEST(IslandList, ListsIslandsInsideTheRegionWithTheCellOfTheirLastPoint) {
  Picture mask = Block(10, 10, 2, 9, 2, 9);
  mask[6][6] = '0';  // (7, 7) is no region cell
  auto run = IslandRun(mask, {
                                 {1, 3.5f, 3.5f},  // cells (4, 4), then (5, 4): listed
                                 {1, 4.5f, 3.5f},
                                 {2, 5.5f, 5.5f},  // (6, 6) has (7, 7) as neighbour
                                 {3, 2.5f, 5.5f},  // (3, 6): listed
                                 {4, 2.5f, 2.5f},  // (3, 3), then outside the window
                                 {4, -3.0f, 2.5f},
                                 {6, 1.5f, 4.5f},  // (2, 5): its neighbour (1, 5) is 0
                                                   // island 5 has no point: not listed
                             });
  EXPECT_EQ(IslandList(*run), (std::vector<std::int32_t>{2, 5, 4, 3, 6}));
}

TEST(IslandList, NothingOutsideTheGridCountsAsRegion) {
  // A region over the whole window, the second layer full of 1 as well: island points in the
  // last column, the last row and the first row reach beyond the grid and are not listed.
  auto run = IslandRun(Block(6, 6, 1, 6, 1, 6),
                       {{1, 2.5f, 5.5f}, {2, 5.5f, 2.5f}, {3, 0.5f, 2.5f}, {4, 2.5f, 2.5f}});
  for (std::int32_t i = 1; i <= 6; ++i) {
    for (std::int32_t j = 1; j <= 6; ++j) run->Scratch(i, j) = 1;
  }
  EXPECT_EQ(IslandList(*run), (std::vector<std::int32_t>{1, 3, 3}));
}

TEST(IslandList, IsEmptyWithoutIslands) {
  auto run = IslandRun(Block(6, 6, 2, 5, 2, 5), {});
  EXPECT_EQ(IslandList(*run), (std::vector<std::int32_t>{0}));
}

TEST(RegionFile, RowsOfMoreThanEightyCellsContinueOnFurtherRecords) {
  bravelt::test::WorkDir dir;
  auto run = IslandRun(Block(2, 200, 1, 1, 1, 200), {});
  run->x1 = 1.0f;
  {
    bravelt::test::CurrentDir in(dir);
    Units io;
    WriteRegionFile(*run, io);
  }
  EXPECT_FALSE(run->wrotePomoc);
  const std::string ones(80, '1'), zeros(80, '0');
  EXPECT_EQ(
      dir.Read("IZVOR.AUX"),
      bravelt::test::Crlf({"   2 200   0    .000000E+00    .100000E+01    .000000E+00", "   0",
                           ones, ones, std::string(40, '1'), zeros, zeros, std::string(40, '0')}));
}

// The rows are written as the one-digit integer fields would write them, a code that does not
// fit included; both layers, rows of exactly 80 cells and of more.
TEST(CellRows, AreWrittenAsTheOneDigitFieldsWouldWriteThem) {
  for (std::int32_t columns : {7, 80, 81, 165}) {
    auto run = std::make_unique<TrivoRun>();
    run->grid.Set(3, columns);
    for (std::int32_t k = 1; k <= 2 * run->grid.nrnc; ++k) run->cells(k) = (k * 7) % 13 - 2;
    bravelt::test::WorkDir dir;
    {
      bravelt::test::CurrentDir in(dir);
      Units io;
      for (const bool scratch : {false, true}) {
        io.Open(30, "ROWS.AUX", FileStatus::New);
        WriteCellRows(*run, io, 30, scratch);
        io.Close(30);
        io.Open(31, "FIELDS.AUX", FileStatus::New);
        for (std::int32_t i = 1; i <= run->grid.nr; ++i) {
          const std::int32_t first =
              scratch ? GridIndex2(run->grid, i, 1) : GridIndex(run->grid, i, 1);
          io.Write(31, "(80I1)", run->cells.span(first, columns));
        }
        io.Close(31);
        EXPECT_EQ(dir.Read("ROWS.AUX"), dir.Read("FIELDS.AUX")) << columns << " " << scratch;
        dir.Remove("ROWS.AUX");
        dir.Remove("FIELDS.AUX");
      }
    }
  }
}

}  // namespace
}  // namespace bravelt::trivo
