// The region clean-up: marking, the window's edge, the frame ring and thin parts.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "grid_pictures.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {
namespace {

using test::LayerPicture;
using test::Picture;
using test::RunWithLayer;

struct CleanCase {
  const char* what;
  bool beyondFrame;  // the region reaches beyond the window's frame
  Picture before;    // after the flood: 2 flooded, 1 boundary, 0 other
  Picture after;     // the region mask
};

void PrintTo(const CleanCase& c, std::ostream* os) {
  *os << c.what;
}

class CleanUpTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanUpTest, LeavesTheRegionMask) {
  const CleanCase& c = GetParam();
  auto run = RunWithLayer(c.before);
  run->beyondFrame = c.beyondFrame;
  for (std::int32_t k = 1; k <= run->grid.nrnc; ++k) run->Scratch(1, k) = 7;  // scratch left over
  CleanUp(*run);
  EXPECT_EQ(LayerPicture(*run, 1), c.after) << c.what;
  for (std::int32_t k = 1; k <= run->grid.nrnc; ++k) ASSERT_EQ(run->Scratch(1, k), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Regions, CleanUpTest,
    ::testing::Values(
        // The walls touching the flooded cells join the region, also those touching it at a
        // corner only ((2, 2), (2, 6)); the wall cell (6, 6) touches none and stays out.
        CleanCase{"walls touching the water",
                  false,
                  {"0000000", "0111110", "0122210", "0122210", "0111100", "0000010", "0000000"},
                  {"0000000", "0111110", "0111110", "0111110", "0111100", "0000000", "0000000"}},
        CleanCase{"a boundary cell touching no water",
                  false,
                  {"000000", "011100", "012100", "011100", "000010", "000000"},
                  {"000000", "011100", "011100", "011100", "000000", "000000"}},
        // A single cell and a line one cell wide go; an isolated 2 x 2 block stays.
        CleanCase{"thin parts",
                  false,
                  {"00000000", "02000220", "00000220", "00000000", "02222200", "00000000"},
                  {"00000000", "00000110", "00000110", "00000000", "00000000", "00000000"}},
        // The only full block of (2, 3) and (2, 4) reaches into row 1: it is never tried, so
        // both go; the edge cells over them stay (beyond the frame).
        CleanCase{"row-2 cells whose block reaches row 1",
                  true,
                  {"002200", "002200", "000000", "000000"},
                  {"001100", "000000", "000000", "000000"}},
        CleanCase{"three rows: no block can be tried",
                  true,
                  {"222", "222", "222"},
                  {"111", "101", "111"}},
        CleanCase{
            "three rows within the frame", false, {"222", "222", "222"}, {"000", "000", "000"}},
        // Beyond the frame: the edge cells stay where the cell toward the inside was 1 after
        // marking, even when the thin-part removal clears that cell ((1, 2) over (2, 2), (3, 1)
        // beside (3, 2)); (1, 3) and (1, 5) go, the cells under them were not region cells.
        CleanCase{"edges beyond the frame",
                  true,
                  {"222020", "220000", "220000", "000000", "000000"},
                  {"110000", "100000", "100000", "000000", "000000"}},
        // The corner (1, 1) stays only when (1, 1), (2, 1) and (2, 2) all were region cells:
        // (2, 1) is 0 after the column pass, so (1, 1) goes.
        CleanCase{"a corner beyond the frame",
                  true,
                  {"22200", "02200", "02200", "00000", "00000"},
                  {"01100", "01100", "01100", "00000", "00000"}},
        CleanCase{"the frame ring is cleared within the frame",
                  false,
                  {"22222", "22222", "22222", "22222", "22222"},
                  {"00000", "01110", "01110", "01110", "00000"}}),
    test::CaseName());

}  // namespace
}  // namespace bravelt::trivo
