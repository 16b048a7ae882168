// CONGRID on bad input: missing, empty, truncated and corrupted region files and window
// definitions, grids beyond the 5000 cells of the cell-code array or without rows, a bad mode,
// result files left from a run before. A stop leaves no "OPBOUN.AUX", "IZVOR.AUX" or "NOVI.AUX"
// that the run had no business writing.
#include <cstdio>
#include <string>
#include <vector>

#include "bad_input.h"

namespace bravelt::test::bad_input {
namespace {

// Puts the grid size in fixed columns, as the region files have it: Header(10, 10) starts "  10
// 10   1". With 2000 columns the second field is full and Header(3, 2000) starts "   32000", where
// only the column position parts the 3 from the 2000.
std::string Header(int nr, int nc) {
  // `%4d` sets a least width, not a greatest. Two ints of 11 characters and the 49 fixed ones make
  // 71, so 80 bytes hold the record for whatever size is passed, with its closing zero.
  char header[80];
  std::snprintf(header, sizeof header, "%4d%4d   1    .000000E+00    .100000E+03    .000000E+00",
                nr, nc);
  return header;
}

// The rows are given apart from `nr` and `nc`, so header and body can disagree: Region(10, 10,
// Rows(6, 10)) promises ten rows and holds six. `islands` is the second record, by default a count
// of 0.
std::string Region(int nr, int nc, const std::vector<std::string>& rows,
                   const std::string& islands = "   0") {
  return Crlf(Join({Header(nr, nc), islands}, rows));
}

std::string Region(int nr, int nc) {
  // A negative size still goes into the header as it is, but the row builder gets 0 in its place:
  // Region(-5, -5) has "  -5  -5" in its header and no rows.
  return Region(nr, nc, Rows(std::max(nr, 0), std::max(nc, 0)));
}

// A sound region of 100 cells, for the cases where something other than the region must cause the
// stop.
const std::string kRegion = Region(10, 10);
// 50 x 100 water cells: far more than 1500 mesh knots, so a coarser grid is asked for.
const std::string kLargeRegion = Region(50, 100);
// Record 2 begins with the rows and columns of the window, 50 and 100, the same as in
// `kLargeRegion`. The cases below change one record of this text at a time, so a change here has
// to be made there too.
const std::string kDomain = Crlf({"DOC\\BAY1.BAY", "50 100 1.0 0.0 2.5", "0.0 10.0 0.0 5.0 5.0"});
// Used as the list of files that must not be there afterwards. A case that brings one of them
// along takes it out of this list and names it in the last argument instead.
const std::vector<std::string> kResults = {"OPBOUN.AUX", "IZVOR.AUX", "NOVI.AUX"};

// Each case gives its name, input files, console input, program arguments, kind of outcome,
// expected text, exit code, files that must be absent and files that must remain. The cases up to
// the coarser-grid request have no console input, since they end before the pause.
std::vector<Case> Cases() {
  std::vector<std::string> badRow = Rows(10, 10);
  // The row keeps its ten characters, so the sign in column 5 of the fifth row is the only thing
  // wrong and the row cannot fail for its length.
  badRow[4] = "1111-11111";
  // The size cases pass the limit in different ways: 80 x 70 is 5600 cells and 3 x 2000 is 6000,
  // while -5 x -5 gives 25, so a test of the product alone would let it through. `kLargeRegion`
  // has exactly 5000 and must get past this limit to reach "DOMAIN.AUX". The cases with it check
  // only "NOVI.AUX" for absence and say nothing of the other two results. Failed reads and opens
  // expect exit code 1, the R6001 and R6003 stops 2.
  return {
      Case("no region file", {}, "", {}, Outcome::Ends, "", 0, kResults),
      // "POMOC.AUX".
      Case("POMOC.AUX empty", {{"POMOC.AUX", ""}}, "", {}, Outcome::Stops, "READ(POMOC.AUX)", 1,
           kResults),
      Case("POMOC.AUX header not numbers",
           {{"POMOC.AUX",
             Crlf(Join({"  1O  10   1    .000000E+00    .100000E+03    .000000E+00", "   0"},
                       Rows(10, 10)))}},
           "", {}, Outcome::Stops, "READ(POMOC.AUX)", 1, kResults),
      Case("POMOC.AUX only its header", {{"POMOC.AUX", Crlf({Header(10, 10)})}}, "", {},
           Outcome::Stops, "READ(POMOC.AUX)", 1, kResults),
      Case("POMOC.AUX island count not a number",
           {{"POMOC.AUX", Region(10, 10, Rows(10, 10), "   x")}}, "", {}, Outcome::Stops,
           "READ(POMOC.AUX)", 1, kResults),
      Case("POMOC.AUX island list cut short", {{"POMOC.AUX", Region(10, 10, {}, "  12   2   2")}},
           "", {}, Outcome::Stops, "READ(POMOC.AUX)", 1, kResults),
      Case("POMOC.AUX rows cut short", {{"POMOC.AUX", Region(10, 10, Rows(6, 10))}}, "", {},
           Outcome::Stops, "READ(POMOC.AUX)", 1, kResults),
      Case("POMOC.AUX sign in a row", {{"POMOC.AUX", Region(10, 10, badRow)}}, "", {},
           Outcome::Stops, "READ(POMOC.AUX)", 1, kResults),
      Case("POMOC.AUX grid beyond 5000 cells", {{"POMOC.AUX", Region(80, 70)}}, "", {},
           Outcome::Stops, "R6001", 2, kResults),
      Case("POMOC.AUX 3 rows of 2000 cells", {{"POMOC.AUX", Region(3, 2000)}}, "", {},
           Outcome::Stops, "R6001", 2, kResults),
      Case("POMOC.AUX grid beyond 5000 cells in mode 5", {{"POMOC.AUX", Region(80, 70)}}, "", {"5"},
           Outcome::Stops, "R6001", 2, kResults),
      Case("POMOC.AUX grid without rows", {{"POMOC.AUX", Region(0, 5)}}, "", {}, Outcome::Stops,
           "R6001", 2, kResults),
      Case("POMOC.AUX grid without columns", {{"POMOC.AUX", Region(5, 0, Rows(5, 1))}}, "", {},
           Outcome::Stops, "R6001", 2, kResults),
      Case("POMOC.AUX negative grid size", {{"POMOC.AUX", Region(-5, -5)}}, "", {}, Outcome::Stops,
           "R6001", 2, kResults),
      Case("mode not a number", {{"POMOC.AUX", kRegion}}, "", {"A"}, Outcome::Stops,
           "READ(internal)", 1, kResults),
      Case("OPBOUN.AUX left from a run before", {{"POMOC.AUX", kRegion}, {"OPBOUN.AUX", "old\r\n"}},
           "", {}, Outcome::Stops, "OPEN(OPBOUN.AUX)", 1, {"IZVOR.AUX", "NOVI.AUX"},
           {"OPBOUN.AUX"}),
      Case("IZVOR.AUX left from a run before", {{"POMOC.AUX", kRegion}, {"IZVOR.AUX", "old\r\n"}},
           "", {"3"}, Outcome::Stops, "OPEN(IZVOR.AUX)", 1, {"OPBOUN.AUX", "NOVI.AUX"},
           {"IZVOR.AUX"}),
      // "IZVOR.AUX" read directly: nothing is written to it.
      Case("IZVOR.AUX header not numbers",
           {{"IZVOR.AUX", Crlf(Join({"ten ten 0 0.0 1.0 0.0", "   0"}, Rows(10, 10)))}}, "", {},
           Outcome::Stops, "READ(IZVOR.AUX)", 1, {"OPBOUN.AUX", "NOVI.AUX"}, {"IZVOR.AUX"}),
      Case("IZVOR.AUX rows cut short", {{"IZVOR.AUX", Region(10, 10, Rows(9, 10))}}, "", {},
           Outcome::Stops, "READ(IZVOR.AUX)", 1, {"OPBOUN.AUX", "NOVI.AUX"}, {"IZVOR.AUX"}),
      Case("IZVOR.AUX grid beyond 5000 cells", {{"IZVOR.AUX", Region(80, 70)}}, "", {},
           Outcome::Stops, "R6001", 2, {"OPBOUN.AUX", "NOVI.AUX"}, {"IZVOR.AUX"}),
      Case("IZVOR.AUX negative grid size", {{"IZVOR.AUX", Region(-5, -5)}}, "", {}, Outcome::Stops,
           "R6001", 2, {"OPBOUN.AUX", "NOVI.AUX"}, {"IZVOR.AUX"}),
      // The coarser-grid request and its window definition.
      Case("DOMAIN.AUX missing for a coarser grid", {{"POMOC.AUX", kLargeRegion}}, "\n\n", {},
           Outcome::Stops, "OPEN(DOMAIN.AUX)", 1, {"NOVI.AUX"}),
      Case("DOMAIN.AUX empty", {{"POMOC.AUX", kLargeRegion}, {"DOMAIN.AUX", ""}}, "\n\n", {},
           Outcome::Stops, "READ(DOMAIN.AUX)", 1, {"NOVI.AUX"}, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX window size not numbers",
           {{"POMOC.AUX", kLargeRegion},
            {"DOMAIN.AUX",
             Crlf({"DOC\\BAY1.BAY", "fifty 100 1.0 0.0 2.5", "0.0 10.0 0.0 5.0 5.0"})}},
           "\n\n", {}, Outcome::Stops, "READ(DOMAIN.AUX)", 1, {"NOVI.AUX"}, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX record 3 cut short",
           {{"POMOC.AUX", kLargeRegion},
            {"DOMAIN.AUX", Crlf({"DOC\\BAY1.BAY", "50 100 1.0 0.0 2.5", "0.0 10.0 0.0"})}},
           "\n\n", {}, Outcome::Stops, "READ(DOMAIN.AUX)", 1, {"NOVI.AUX"}, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX window of no columns",
           {{"POMOC.AUX", kLargeRegion},
            {"DOMAIN.AUX", Crlf({"DOC\\BAY1.BAY", "50 0 1.0 0.0 2.5", "0.0 10.0 0.0 5.0 5.0"})}},
           "\n\n", {}, Outcome::Stops, "R6003", 2, {"NOVI.AUX"}, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX window of no rows",
           {{"POMOC.AUX", kLargeRegion},
            {"DOMAIN.AUX", Crlf({"DOC\\BAY1.BAY", "0 100 1.0 0.0 2.5", "0.0 10.0 0.0 5.0 5.0"})}},
           "\n\n", {}, Outcome::Stops, "R6003", 2, {"NOVI.AUX"}, {"DOMAIN.AUX"}),
      Case("no ENTER for the pause", {{"POMOC.AUX", kLargeRegion}, {"DOMAIN.AUX", kDomain}}, "", {},
           Outcome::Stops, "READ(CON)", 1, {"NOVI.AUX"}, {"DOMAIN.AUX"}),
      Case("NOVI.AUX left from a run before",
           {{"POMOC.AUX", kLargeRegion}, {"DOMAIN.AUX", kDomain}, {"NOVI.AUX", "old\r\n"}}, "\n\n",
           {}, Outcome::Stops, "OPEN(NOVI.AUX)", 1, {}, {"NOVI.AUX", "DOMAIN.AUX"}),
  };
}

BRAVELT_BAD_INPUT_TEST(BadInputCongrid, "congrid", Cases());

}  // namespace
}  // namespace bravelt::test::bad_input
