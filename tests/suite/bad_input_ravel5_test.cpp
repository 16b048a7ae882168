// RAVEL5 on bad input: missing, empty, truncated and corrupted grid, tracer, depth, diffusion,
// pattern, boundary and colour files, grids beyond the capacities, result files left from a run
// before. The fitted-current example of the suite (examples/) is the sound input that each case
// spoils in one place.
#include <algorithm>
#include <string>
#include <vector>

#include "bad_input.h"

namespace bravelt::test::bad_input {
namespace {

// The files of the sound run. "TOPOGH.AUX", "SLOJ.AUX", "OPBOUN.AUX" and "DRAGA.AUX" are not among
// them; a case that needs one brings it in through the `replaced` argument of Fit().
const std::vector<std::string> kInputs = {"ADJUST.AUX", "TRAINT.AUX", "DRAGA0.AUX", "DRAGA1.AUX",
                                          "DRAGA2.AUX", "DRAGA3.AUX", "TEMEL1.AUX", "INDCOL.DAT"};

// The example's input files, with some replaced (an empty name list entry drops the file).
Case::Files Fit(const Case::Files& replaced = {}, const std::vector<std::string>& dropped = {}) {
  Case::Files files;
  for (const auto& name : kInputs) {
    bool skip = std::find(dropped.begin(), dropped.end(), name) != dropped.end();
    // A replaced file is skipped here as well, because Join() below adds the new one and the list
    // would otherwise hold the name twice.
    for (const auto& [n, bytes] : replaced) skip = skip || n == name;
    if (!skip)
      files.emplace_back(name, ReadExample(name));
  }
  // `replaced` is added whole, so names outside `kInputs` come in this way too:
  // Fit({{"TOPOGH.AUX", Depths()}}) is the full example plus a depth file.
  return Join(files, replaced);
}

// The example's tracer field (the first records of a file of rows under (5E12.6)) cut to its
// first `records` records.
std::string FirstRecords(const std::string& bytes, int records) {
  std::size_t at = 0;
  // The offset moves just past each line end, so the last record kept is complete with its own.
  // FirstRecords(Depths(), 20) keeps the first record and 19 more, which is nine full grid rows
  // and the first half of the tenth.
  for (int k = 0; k < records && at != std::string::npos; ++k) at = bytes.find('\n', at) + 1;
  return bytes.substr(0, at);
}

// Replaces the first `what` in `bytes`.
std::string Spoil(std::string bytes, const std::string& what, const std::string& by) {
  // `bytes` is a copy, so the example text read once in Cases() can be spoiled afresh for each
  // case.
  const std::size_t at = bytes.find(what);
  // If the example files change and the pattern is gone, this reports it; otherwise the case would
  // run on sound input and fail for a reason hard to see.
  EXPECT_NE(at, std::string::npos) << what;
  // The check above does not end the function, and replace() throws when given npos as its
  // position.
  if (at != std::string::npos)
    bytes.replace(at, what.size(), by);
  return bytes;
}

// Depths of the 25 x 19 example grid, all 1.0, under (10E10.4).
std::string Depths() {
  std::vector<std::string> records = {"0.0 1.0"};
  for (int i = 0; i < 25; ++i) {
    // A record under (10E10.4) holds ten values of ten characters, so the 19 columns take one
    // record of ten and one of nine. With the opening record that makes 51 in all.
    records.push_back(Repeat(" .1000E+01", 10));
    records.push_back(Repeat(" .1000E+01", 9));
  }
  return Crlf(records);
}

// The open boundary of the example along row 24, as CONGRID writes it.
const std::string kSegment = "  24   3   0   1   1  15   .00E+00   1   1   1";

// A grid of 4 x 4 water cells has no fit point: the fit of "DRAGA1.AUX" is singular, and the
// failure notice (in the colours of "INDCOL.DAT") leaves "DRAGA1.AUX" out.
Case::Files Singular(const std::string& colours, bool withColours = true) {
  // Four values of 12 characters, the width of the (5E12.6) records. Four columns fit in one
  // record, so each grid row is one line.
  const std::string row4 = " .100000E+01 .200000E+01 .300000E+01 .400000E+01";
  const std::string uv4 = " .10E+01 .10E+01 .10E+01 .10E+01";
  // The files agree on 4 x 4 cells: four rows of tracer values, and eight records in "DRAGA1.AUX",
  // two values for each cell. The other pattern currents are left out, so no other fit can succeed
  // in place of the singular one.
  Case::Files files = {{"ADJUST.AUX", Crlf({"4 4 0.0 3.0", "0 0 0 0 0 0 0 0 0 0 0", "1111", "1111",
                                            "1111", "1111"})},
                       {"TRAINT.AUX", Crlf({"0.0 1.0", row4, row4, row4, row4})},
                       {"TEMEL1.AUX", Crlf({"1.0 1.0 10.0"})},
                       {"DRAGA1.AUX", Crlf({uv4, uv4, uv4, uv4, uv4, uv4, uv4, uv4})}};
  // No file and an empty file are different cases: Singular("", false) still ends with the notice
  // and code 0, while Singular("") stops at READ(INDCOL.DAT).
  if (withColours)
    files.emplace_back("INDCOL.DAT", colours);
  return files;
}

// Passed to every case but the one about the missing ENTER, so that a pause on the way does not
// end a run with READ(CON) and hide the stop that is expected.
const std::string kPauses = "\n\n\n\n\n\n";
// Files that must be absent after the run. "OPBOUN.AUX" is both input and result, so the cases
// that supply it expect it to remain and check only "REST.AUX" for absence.
const std::vector<std::string> kResults = {"DRAGA.AUX", "REST.AUX", "OPBOUN.AUX"};
const std::vector<std::string> kFitResults = {"DRAGA.AUX", "REST.AUX"};

std::vector<Case> Cases() {
  // The two texts that several cases spoil are read once. The pattern files are read where they
  // are used.
  const std::string adjust = ReadExample("ADJUST.AUX");
  const std::string traint = ReadExample("TRAINT.AUX");
  // 20 x 200 is 4000 cells, within the 5000, so the run gets past that limit and must be refused
  // for its 200 columns.
  std::vector<std::string> wide = {"20 200 0.0 9.0", "0 0 0 0 0 0 0 0 0 0 0"};
  // 80 x 70 is 5600 cells with only 70 columns, so here the cell limit alone is exceeded.
  std::vector<std::string> big = {"80 70 0.0 9.0", "0 0 0 0 0 0 0 0 0 0 0"};
  // A row longer than 80 cells goes on in further records: 200 is written as 80, 80 and 40.
  for (int i = 0; i < 20; ++i)
    wide = Join(wide, {std::string(80, '1'), std::string(80, '1'), std::string(40, '1')});
  // Seventy cells fit in one record, so each row stays whole.
  for (int i = 0; i < 80; ++i) big.push_back(std::string(70, '1'));
  // Three kinds of failure are told apart: a failed open or read stops with 1, an R6001 or R6003
  // stop gives 2, and input that reads well but makes no sense is refused with 1 and a message.
  // Patterns that begin with a line end can only match at the start of a later record, so the
  // tracer file's first record stays sound. In the 32-bit case 2000000000 still fits, but times
  // the step of 2 it is 4000000000, over the limit of 2147483647. Two boundary cases put the good
  // `kSegment` first, to show that one sound segment does not get the old file overwritten.
  return {
      // The grid.
      Case("ADJUST.AUX missing", Fit({}, {"ADJUST.AUX"}), kPauses, {}, Outcome::Stops,
           "OPEN(ADJUST.AUX)", 1, kResults),
      Case("ADJUST.AUX empty", Fit({{"ADJUST.AUX", ""}}), kPauses, {}, Outcome::Stops,
           "READ(ADJUST.AUX)", 1, kResults),
      Case("ADJUST.AUX grid size not numbers",
           Fit({{"ADJUST.AUX", Spoil(adjust, "  25  19", " 2S 19")}}), kPauses, {}, Outcome::Stops,
           "READ(ADJUST.AUX)", 1, kResults),
      Case("ADJUST.AUX rows cut short", Fit({{"ADJUST.AUX", FirstRecords(adjust, 14)}}), kPauses,
           {}, Outcome::Stops, "READ(ADJUST.AUX)", 1, kResults),
      Case("ADJUST.AUX letter in a row",
           Fit({{"ADJUST.AUX", Spoil(adjust, "0111111111111111100", "01111111l1111111100")}}),
           kPauses, {}, Outcome::Stops, "READ(ADJUST.AUX)", 1, kResults),
      Case("ADJUST.AUX grid beyond 5000 cells", Fit({{"ADJUST.AUX", Crlf(big)}}), kPauses, {},
           Outcome::Stops, "R6001", 2, kResults),
      Case("ADJUST.AUX negative column count",
           Fit({{"ADJUST.AUX", Crlf({"25 -19 0.0 9.0", "0 0 0 0 0 0 0 0 0 0 0"})}}), kPauses, {},
           Outcome::Stops, "R6001", 2, kResults),
      Case("ADJUST.AUX more than 150 columns", Fit({{"ADJUST.AUX", Crlf(wide)}}), kPauses, {},
           Outcome::Refuses, "more than 150 columns", 1, kResults),
      Case("ADJUST.AUX grid of one row",
           Fit({{"ADJUST.AUX",
                 Crlf({"1 19 0.0 9.0", "0 0 0 0 0 0 0 0 0 0 0", std::string(19, '1')})}}),
           kPauses, {}, Outcome::Refuses, "fewer than 2 rows", 1, kResults),
      // The tracer, depth and diffusion fields.
      Case("TRAINT.AUX missing", Fit({}, {"TRAINT.AUX"}), kPauses, {}, Outcome::Ends, "", 0,
           kResults),
      Case("TRAINT.AUX empty", Fit({{"TRAINT.AUX", ""}}), kPauses, {}, Outcome::Stops,
           "READ(TRAINT.AUX)", 1, kResults),
      Case("TRAINT.AUX rows cut short", Fit({{"TRAINT.AUX", FirstRecords(traint, 40)}}), kPauses,
           {}, Outcome::Stops, "READ(TRAINT.AUX)", 1, kResults),
      Case("TRAINT.AUX value not a number",
           Fit({{"TRAINT.AUX", Spoil(traint, "\n .000000E+00", "\n .0000x0E+00")}}), kPauses, {},
           Outcome::Stops, "READ(TRAINT.AUX)", 1, kResults),
      Case("TRAINT.AUX value beyond single precision",
           Fit({{"TRAINT.AUX", Spoil(traint, "\n .000000E+00", "\n .10E+0999")}}), kPauses, {},
           Outcome::Stops, "READ(TRAINT.AUX)", 1, kResults),
      Case("TOPOGH.AUX without SLOJ.AUX", Fit({{"TOPOGH.AUX", Depths()}}), kPauses, {},
           Outcome::Stops, "OPEN(SLOJ.AUX)", 1, kResults),
      Case("TOPOGH.AUX rows cut short",
           Fit({{"TOPOGH.AUX", FirstRecords(Depths(), 20)}, {"SLOJ.AUX", Crlf({"1.0"})}}), kPauses,
           {}, Outcome::Stops, "READ(TOPOGH.AUX)", 1, kResults),
      Case("SLOJ.AUX not a number", Fit({{"TOPOGH.AUX", Depths()}, {"SLOJ.AUX", Crlf({"deep"})}}),
           kPauses, {}, Outcome::Stops, "READ(SLOJ.AUX)", 1, kResults),
      Case("TEMEL1.AUX missing", Fit({}, {"TEMEL1.AUX"}), kPauses, {}, Outcome::Ends, "", 0,
           kResults),
      Case("TEMEL1.AUX two values only", Fit({{"TEMEL1.AUX", Crlf({"1.0 1.0"})}}), kPauses, {},
           Outcome::Stops, "READ(TEMEL1.AUX)", 1, kResults),
      Case("TEMEL1.AUX negative diffusion", Fit({{"TEMEL1.AUX", Crlf({"1.0 1.0 -10.0"})}}), kPauses,
           {}, Outcome::Refuses, "is negative", 1, kResults),
      // The pattern currents.
      Case("no pattern current", Fit({}, {"DRAGA1.AUX", "DRAGA2.AUX", "DRAGA3.AUX"}), kPauses, {},
           Outcome::Ends, "", 0, kResults),
      Case("DRAGA1.AUX cut short",
           Fit({{"DRAGA1.AUX", FirstRecords(ReadExample("DRAGA1.AUX"), 7)}}), kPauses, {},
           Outcome::Stops, "READ(DRAGA1.AUX)", 1, kResults),
      Case("DRAGA1.AUX value not a number",
           Fit({{"DRAGA1.AUX", Spoil(ReadExample("DRAGA1.AUX"), " .00E+00", " .0?E+00")}}), kPauses,
           {}, Outcome::Stops, "READ(DRAGA1.AUX)", 1, kResults),
      Case("DRAGA0.AUX cut short",
           Fit({{"DRAGA0.AUX", FirstRecords(ReadExample("DRAGA0.AUX"), 9)}}), kPauses, {},
           Outcome::Stops, "READ(DRAGA0.AUX)", 1, kResults),
      Case("DRAGA.AUX left from a run before", Fit({{"DRAGA.AUX", "old\r\n"}}), kPauses, {},
           Outcome::Stops, "OPEN(DRAGA.AUX)", 1, {"REST.AUX"}, {"DRAGA.AUX"}),
      // The open boundaries: the old "OPBOUN.AUX" stays until every segment can be rewritten.
      Case("OPBOUN.AUX value not a number",
           Fit({{"OPBOUN.AUX", Crlf({"  24   3   0   1   x  15   .00E+00   1   1   1"})}}), kPauses,
           {}, Outcome::Stops, "READ(OPBOUN.AUX)", 1, {"REST.AUX"}, {"OPBOUN.AUX"}),
      Case(
          "OPBOUN.AUX segment off the grid",
          Fit({{"OPBOUN.AUX", Crlf({kSegment, "  90  90   0   1   1  15   .00E+00   1   1   1"})}}),
          kPauses, {}, Outcome::Refuses, "outside the grid", 1, {"REST.AUX"}, {"OPBOUN.AUX"}),
      Case("OPBOUN.AUX segment running off the grid",
           Fit({{"OPBOUN.AUX", Crlf({"  24   3   0   1   1 9999   .00E+00   1   1   1"})}}),
           kPauses, {}, Outcome::Refuses, "outside the grid", 1, {"REST.AUX"}, {"OPBOUN.AUX"}),
      Case("OPBOUN.AUX step beyond 32 bits",
           Fit({{"OPBOUN.AUX", Crlf({"24 3 0 2 2000000000 15 0.0 1 1 1"})}}), kPauses, {},
           Outcome::Stops, "R6003", 2, {"REST.AUX"}, {"OPBOUN.AUX"}),
      Case(
          "OPBOUN.AUX segment inside the mesh",
          Fit({{"OPBOUN.AUX", Crlf({kSegment, "  12   5   1   0   1   3   .00E+00   1   1   1"})}}),
          kPauses, {}, Outcome::Refuses, "both of its side cells", 1, {"REST.AUX"}, {"OPBOUN.AUX"}),
      // The failure notice and its colours.
      Case("INDCOL.DAT missing", Singular("", false), kPauses, {}, Outcome::Ends,
           "Resolution error because of too many water paths.", 0, kResults, {"DRAGA1.AUX"}),
      Case("INDCOL.DAT empty", Singular(""), kPauses, {}, Outcome::Stops, "READ(INDCOL.DAT)", 1,
           kResults, {"DRAGA1.AUX"}),
      Case("INDCOL.DAT one colour only", Singular(Crlf({"14"})), kPauses, {}, Outcome::Stops,
           "READ(INDCOL.DAT)", 1, kResults, {"DRAGA1.AUX"}),
      Case("INDCOL.DAT colours not numbers", Singular(Crlf({"blue,white"})), kPauses, {},
           Outcome::Stops, "READ(INDCOL.DAT)", 1, kResults, {"DRAGA1.AUX"}),
      Case("INDCOL.DAT text colour beyond 16 bits", Singular(Crlf({"1,70000"})), kPauses, {},
           Outcome::Stops, "R6003", 2, kResults, {"DRAGA1.AUX"}),
      Case("no ENTER after the failure", Singular(Crlf({"1,14"})), "", {}, Outcome::Stops,
           "READ(CON)", 1, kResults, {"DRAGA1.AUX"}),
  };
}

// Passes no environment, unlike the tables of EDDY and MENU, which set COMSPEC.
BRAVELT_BAD_INPUT_TEST(BadInputRavel5, "ravel5", Cases());

}  // namespace
}  // namespace bravelt::test::bad_input
