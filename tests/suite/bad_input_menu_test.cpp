// MENU on bad input: answers that run out or are not numbers, and on choice 2 the window
// definition, the region file and the basin file of the tracer-point conversion missing, empty,
// truncated or corrupted. Stand-in sibling programs bring the work files in, as the suite's own
// would (the menu clears every .AUX file before a new region); "TRACON.AUX" is written only for
// points on the grid.
#include <string>
#include <vector>

#include "bad_input.h"

namespace bravelt::test::bad_input {
namespace {

// "TRIVO.EXE" is not listed, because Suite() adds it with a script of its own and a second entry
// would clash with that one. Only names in this list can receive the extra script lines.
const std::vector<std::string> kSiblings = {
    "TELMO.EXE",  "DORVEL.EXE", "ZUBO.EXE",   "VERINDAL.EXE", "SKOVAR.EXE",  "PALMOUR.EXE",
    "BEKTAN.EXE", "PENTO2.EXE", "PENTO3.EXE", "MIRAZO.EXE",   "WENDLAB.EXE", "HOSKIN.EXE",
    "LUMBEX.EXE", "FARVIK.EXE", "JOVRIL.EXE", "GOSMEL.EXE",   "QUIBEX.EXE"};

// The 20 and 40 of record 2 agree with `kHeader`, and record 1 names the basin file that `kBasin`
// puts in place. Change them together.
const std::string kDomain = Crlf({"DOC\\GULF.BAY", "20 40 1.0 0.0 1.0", "0.0 19.0 0.0 10.0 10.0"});
// A 20 x 40 grid from x 0 to 19 (cell size 1) and y 0.
std::string Region(const std::string& header, int rows, char code = '1') {
  // The header comes in as finished text and is not checked against `rows`, so a case can spoil it
  // ("2O" with a letter O) or promise 20 rows and write 12.
  std::vector<std::string> records = {header, "   0"};
  // Each row has 40 characters whatever the header says, so a header for another case has to keep
  // 40 columns.
  for (int i = 0; i < rows; ++i) records.push_back(std::string(40, code));
  return Crlf(records);
}
// Twenty rows from 0 to 19 are 19 steps, which gives the cell size of 1. It must be defined before
// `kRegion`, which is built from it at start-up.
const std::string kHeader = "  20  40   0    .000000E+00    .190000E+02    .000000E+00";
const std::string kRegion = Region(kHeader, 20);
// The same file as "DOC\GULF.BAY" in `kDomain`, with the slash of the host system, where the test
// creates it.
const std::string kBasin = "DOC/GULF.BAY";
const std::string kChoice2 = "2\n";

// Every sibling a stand-in: VERINDAL brings "DOMAIN.AUX" and TRIVO "IZVOR.AUX" from t/ when
// they are there; `more` adds to the script of one stand-in.
Case::Files Suite(const std::string& domain, const std::string& region, const std::string& basin,
                  const std::string& moreProgram = "", const std::string& more = "") {
  Case::Files files;
  for (const auto& name : kSiblings) {
    std::string script = "#!/bin/sh\n";
    // The file waits in t/ until this program's turn, since a copy in the work directory would be
    // lost when the menu clears the .AUX files.
    if (name == "VERINDAL.EXE")
      script += "[ -f t/DOMAIN.AUX ] && cp t/DOMAIN.AUX DOMAIN.AUX\n";
    // `more` has to end in a line end, or the "exit 0" added next would run into its last command.
    // A program name that is not in `kSiblings` matches nothing, and `more` is then dropped
    // without notice.
    if (name == moreProgram)
      script += more;
    // The fixed exit status matters where the file test above fails: without it the script would
    // end with that failure as its own status.
    files.emplace_back(name, script + "exit 0\n");
  }
  files.emplace_back("TRIVO.EXE",
                     "#!/bin/sh\n[ -f t/IZVOR.AUX ] && cp t/IZVOR.AUX IZVOR.AUX\n"
                     "exit 0\n");
  // An empty string means that the file is absent, not that it is empty. The case of a definition
  // without numbers therefore passes " ".
  if (!domain.empty())
    files.emplace_back("t/DOMAIN.AUX", domain);
  if (!region.empty())
    files.emplace_back("t/IZVOR.AUX", region);
  // The basin file goes straight to its final place, as it is no .AUX file and outlasts the
  // clearing.
  if (!basin.empty())
    files.emplace_back(kBasin, basin);
  return files;
}

// Window and region are sound here, so what the run reports can only come from the basin lines.
Case::Files WithBasin(const std::vector<std::string>& lines) {
  return Suite(kDomain, kRegion, Crlf(lines));
}

const std::vector<std::string> kNoTracon = {"TRACON.AUX"};
const std::string kNoPoint = "No point with a defined concentration";

std::vector<Case> Cases() {
  std::vector<std::string> many = {"GULF"};
  // x runs through 2.5, 3.5 and so on to 16.5 and starts again at k = 15, so the 150 records cover
  // 15 places ten times each. All lie within x 0 to 19, at y 3.5.
  for (int k = 0; k < 150; ++k) many.push_back("S," + std::to_string(2 + k % 15) + ".5,3.5,7");
  // The first three console cases expect "LOSE.AUX" to remain: without a valid choice the menu
  // must not have cleared anything. Row numbers in the basin messages count from the first line,
  // so the record after "GULF" is row 2, and with "H" between them row 3. Bad basin records end
  // the run with code 0, unlike a bad window definition, which stops it with 1. The string of
  // control characters needs its length of 3, as it begins with a zero byte that would otherwise
  // end it.
  return {
      // The console.
      Case("no answer to the choice",
           Join(Suite(kDomain, kRegion, Crlf({"G"})), {{"LOSE.AUX", ""}}), "", {}, Outcome::Stops,
           "READ(CON)", 1, kNoTracon, {"LOSE.AUX"}),
      Case("choice not a number", Join(Suite(kDomain, kRegion, Crlf({"G"})), {{"LOSE.AUX", ""}}),
           "two\n", {}, Outcome::Stops, "READ(CON)", 1, kNoTracon, {"LOSE.AUX"}),
      Case("choice not an integer", Join(Suite(kDomain, kRegion, Crlf({"G"})), {{"LOSE.AUX", ""}}),
           "2.5\n", {}, Outcome::Stops, "READ(CON)", 1, kNoTracon, {"LOSE.AUX"}),
      Case("no answer to the question", Suite(kDomain, kRegion, Crlf({"G"})), "1\n", {},
           Outcome::Stops, "READ(CON)", 1, kNoTracon),
      // The window definition.
      Case("DOMAIN.AUX without its numbers", Suite(" ", kRegion, Crlf({"G", "S,2.5,3.5,7"})),
           kChoice2, {}, Outcome::Stops, "READ(DOMAIN.AUX)", 1, kNoTracon),
      Case("DOMAIN.AUX window not numbers",
           Suite(Crlf({"DOC\\GULF.BAY", "20 40 one 0.0 1.0", "0.0 19.0 0.0 10.0 10.0"}), kRegion,
                 Crlf({"G", "S,2.5,3.5,7"})),
           kChoice2, {}, Outcome::Stops, "READ(DOMAIN.AUX)", 1, kNoTracon),
      Case("DOMAIN.AUX record 3 missing",
           Suite(Crlf({"DOC\\GULF.BAY", "20 40 1.0 0.0 1.0"}), kRegion, Crlf({"G", "S,2.5,3.5,7"})),
           kChoice2, {}, Outcome::Stops, "READ(DOMAIN.AUX)", 1, kNoTracon),
      // The basin file.
      Case("basin file missing", Suite(kDomain, kRegion, ""), kChoice2, {}, Outcome::Ends, "", 0,
           kNoTracon),
      Case("basin S record not numbers", WithBasin({"GULF", "S,2.5,three,7"}), kChoice2, {},
           Outcome::Ends, "Incorrect data in the row:    2.", 0, kNoTracon),
      Case("basin S record without its comma", WithBasin({"GULF", "H", "S 2.5,3.5,7"}), kChoice2,
           {}, Outcome::Ends, "Incorrect data in the row:    3.", 0, kNoTracon),
      Case("basin B record without its comma", WithBasin({"GULF", "B,2.5,3.5,7"}), kChoice2, {},
           Outcome::Ends, "Incorrect data in the row:    2.", 0, kNoTracon),
      Case("basin S record with two numbers", WithBasin({"GULF", "S,2.5,3.5"}), kChoice2, {},
           Outcome::Ends, "Incorrect data in the row:    2.", 0, kNoTracon),
      Case("basin number beyond single precision", WithBasin({"GULF", "S,2.5E99,3.5,7"}), kChoice2,
           {}, Outcome::Ends, "Incorrect data in the row:    2.", 0, kNoTracon),
      Case("basin without measurements", WithBasin({"GULF", "M1,1.0,1.0", "BC,1,2,3"}), kChoice2,
           {}, Outcome::Ends, kNoPoint, 0, kNoTracon),
      Case("basin points far off the grid",
           WithBasin({"GULF", "S,1.0E30,-1.0E30,7", "B1,-9E9,9E9,1"}), kChoice2, {}, Outcome::Ends,
           kNoPoint, 0, kNoTracon),
      Case("basin control characters passed over",
           WithBasin({"GULF", std::string("\x00\xff\x1a", 3), "Q,1,2,3"}), kChoice2, {},
           Outcome::Ends, kNoPoint, 0, kNoTracon),
      Case("basin of 150 measurements", WithBasin(many), kChoice2, {}, Outcome::Ends, "", 0),
      // The region file.
      Case("IZVOR.AUX missing", Suite(kDomain, "", Crlf({"G", "S,2.5,3.5,7"})), kChoice2, {},
           Outcome::Stops, "OPEN(IZVOR.AUX)", 1, kNoTracon),
      Case("IZVOR.AUX header not numbers",
           Suite(kDomain, Region("  2O  40   0 0.0 19.0 0.0", 20), Crlf({"G", "S,2.5,3.5,7"})),
           kChoice2, {}, Outcome::Ends, "", 0, kNoTracon),
      Case("IZVOR.AUX island list missing",
           Suite(kDomain, Crlf({kHeader}), Crlf({"G", "S,2.5,3.5,7"})), kChoice2, {},
           Outcome::Stops, "READ(IZVOR.AUX)", 1, kNoTracon),
      Case("IZVOR.AUX rows cut short",
           Suite(kDomain, Region(kHeader, 12), Crlf({"G", "S,2.5,3.5,7"})), kChoice2, {},
           Outcome::Stops, "READ(IZVOR.AUX)", 1, kNoTracon),
      Case("IZVOR.AUX letter in a row",
           Suite(kDomain, Region(kHeader, 20, 'k'), Crlf({"G", "S,2.5,3.5,7"})), kChoice2, {},
           Outcome::Stops, "READ(IZVOR.AUX)", 1, kNoTracon),
      Case("IZVOR.AUX grid of one row",
           Suite(kDomain, Region("   1  40   0 0.0 19.0 0.0", 1), Crlf({"G", "S,2.5,3.5,7"})),
           kChoice2, {}, Outcome::Ends, "", 0),
      Case("IZVOR.AUX grid beyond 5000 cells",
           Suite(kDomain, Region("  90  40   0 0.0 19.0 0.0", 90), Crlf({"G", "S,2.5,3.5,7"})),
           kChoice2, {}, Outcome::Ends, "", 0),
      Case("TRACON.AUX left by a program before",
           Suite(kDomain, kRegion, Crlf({"G", "S,2.5,3.5,7"}), "PALMOUR.EXE", ": > TRACON.AUX\n"),
           kChoice2, {}, Outcome::Stops, "OPEN(TRACON.AUX)", 1),
  };
}

// The menu starts other programs, so it too is given a COMSPEC that leads to the suite's
// command.com.
BRAVELT_BAD_INPUT_TEST(BadInputMenu, "menu", Cases(), {{"COMSPEC", BinPath("command.com")}});

}  // namespace
}  // namespace bravelt::test::bad_input
