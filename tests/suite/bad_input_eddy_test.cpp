// EDDY on bad input: missing, empty, truncated and corrupted ADJUST.AUX, CENTRE.AUX and
// INDCOL.DAT, grids beyond the 5000 knots, a bad mode, solver files left from a run before.
#include <string>
#include <vector>

#include "bad_input.h"

namespace bravelt::test::bad_input {
namespace {

// Must stay above `kAdjust`: constants of one file are initialised from top to bottom, and
// `kAdjust` reads this string through Adjust() while it is being built.
const std::string kCounts = "0 0 0 0 0 0 0 0 0 0 0";

// Builds "ADJUST.AUX" from the size record, the class counts and the rows as given. Nothing ties
// the rows to `nr` and `nc`, which is how a case promises ten rows and delivers six, or pairs ten
// sound rows with a count of -10.
std::string Adjust(int nr, int nc, const std::vector<std::string>& rows) {
  // The numbers are parted by blanks, not set in columns, so a size of any width stays readable:
  // Adjust(200, 30, ...) starts "200 30 0.0 9.0".
  return Crlf(Join({std::to_string(nr) + " " + std::to_string(nc) + " 0.0 9.0", kCounts}, rows));
}

// A 10 x 10 water grid with one eddy mark at (5, 5).
const std::string kAdjust = Adjust(10, 10, Rows(10, 10, "1"));
// The two header records carry no grid size, so the rows have to match the size in "ADJUST.AUX";
// the cases with other grids build their own text for that reason. Marks are counted from 1, as
// the one-row grid marked at {1, 5} shows.
const std::string kCentre = Crlf(Join({"1 1", "1"}, Rows(10, 10, "0", {{5, 5}})));
// Two readable colours. The cases on missing keys need them, because the run has to get past
// "INDCOL.DAT" before it can stop at READ(CON).
const std::string kColours = Crlf({"14 1"});

// Neither file may exist after a mode 1 run that fails on its input or finds no usable eddy. The
// "OPIER.AUX" case passes an empty list instead, since that run goes on to prepare the data.
const std::vector<std::string> kSolverFiles = {"DESNA.AUX", "PARAM.AUX"};

// The cases form two groups by argument: mode "1" reads "ADJUST.AUX" and "CENTRE.AUX", mode "2"
// reads "INDCOL.DAT" and waits for a key. A new case needs the files of its own mode, or it stops
// on a missing file before it reaches the fault it is about.
std::vector<Case> Cases() {
  std::vector<std::string> rows = Rows(10, 10, "1");
  std::vector<std::string> badRow = rows;
  // Still ten characters, so the letter in the fourth row is the only fault.
  badRow[3] = "11111x1111";
  // What the mode 2 cases share. "INDCOL.DAT" is not in it, because each of them adds its own
  // through `with`; "DRAGA.AUX" and "RJESE.AUX" hold filler text and are expected to remain after
  // the stop.
  const std::vector<std::pair<std::string, std::string>> dialogFiles = {
      {"CENTRE.AUX", kCentre}, {"DRAGA.AUX", "draga\r\n"}, {"RJESE.AUX", "rjese\r\n"}};
  // Takes the list by value, so each call extends a copy and `dialogFiles` stays the same for the
  // next case.
  auto with = [](std::vector<std::pair<std::string, std::string>> files, std::string name,
                 std::string bytes) {
    files.emplace_back(std::move(name), std::move(bytes));
    return files;
  };
  // The sign of a size matters by place: 10 x -10 stops with R6001, while -10 x 10, with the same
  // product of -100, ends normally with the notice that there is no eddy, as 0 x 0 does. 80 x 70
  // and 200 x 30 give 5600 and 6000 knots, both over the limit. The colour cases send "y" so that
  // their stop cannot come from input running out. In "abc\x1b[A" the last three characters are
  // the escape sequence of the cursor-up key, which must not count as an answer.
  return {
      Case("ADJUST.AUX missing", {{"CENTRE.AUX", kCentre}}, "", {"1"}, Outcome::Stops,
           "OPEN(ADJUST.AUX)", 1, kSolverFiles),
      Case("ADJUST.AUX empty", {{"ADJUST.AUX", ""}, {"CENTRE.AUX", kCentre}}, "", {"1"},
           Outcome::Stops, "READ(ADJUST.AUX)", 1, kSolverFiles),
      Case("ADJUST.AUX grid size not a number",
           {{"ADJUST.AUX", Crlf(Join({"ten 10 0.0 9.0", kCounts}, rows))}, {"CENTRE.AUX", kCentre}},
           "", {"1"}, Outcome::Stops, "READ(ADJUST.AUX)", 1, kSolverFiles),
      Case("ADJUST.AUX only its first record",
           {{"ADJUST.AUX", Crlf({"10 10 0.0 9.0"})}, {"CENTRE.AUX", kCentre}}, "", {"1"},
           Outcome::Stops, "READ(ADJUST.AUX)", 1, kSolverFiles),
      Case("ADJUST.AUX class counts not numbers",
           {{"ADJUST.AUX", Crlf(Join({"10 10 0.0 9.0", "0 0 a 0 0 0 0 0 0 0 0"}, rows))},
            {"CENTRE.AUX", kCentre}},
           "", {"1"}, Outcome::Stops, "READ(ADJUST.AUX)", 1, kSolverFiles),
      Case("ADJUST.AUX rows cut short",
           {{"ADJUST.AUX", Adjust(10, 10, Rows(6, 10, "1"))}, {"CENTRE.AUX", kCentre}}, "", {"1"},
           Outcome::Stops, "READ(ADJUST.AUX)", 1, kSolverFiles),
      Case("ADJUST.AUX letter in a row",
           {{"ADJUST.AUX", Adjust(10, 10, badRow)}, {"CENTRE.AUX", kCentre}}, "", {"1"},
           Outcome::Stops, "READ(ADJUST.AUX)", 1, kSolverFiles),
      Case("ADJUST.AUX grid beyond 5000 knots",
           {{"ADJUST.AUX", Adjust(80, 70, Rows(80, 70, "1"))},
            {"CENTRE.AUX", Crlf(Join({"1 1", "1"}, Rows(80, 70, "0", {{5, 5}})))}},
           "", {"1"}, Outcome::Stops, "R6001", 2, kSolverFiles),
      Case("ADJUST.AUX 200 rows of 30 columns",
           {{"ADJUST.AUX", Adjust(200, 30, Rows(200, 30, "1"))},
            {"CENTRE.AUX", Crlf(Join({"1 1", "1"}, Rows(200, 30, "0", {{5, 5}})))}},
           "", {"1"}, Outcome::Stops, "R6001", 2, kSolverFiles),
      Case("ADJUST.AUX negative column count",
           {{"ADJUST.AUX", Adjust(10, -10, rows)}, {"CENTRE.AUX", kCentre}}, "", {"1"},
           Outcome::Stops, "R6001", 2, kSolverFiles),
      Case("ADJUST.AUX negative row count",
           {{"ADJUST.AUX", Adjust(-10, 10, rows)}, {"CENTRE.AUX", kCentre}}, "", {"1"},
           Outcome::Ends, "There is no accettible eddy.", 0, kSolverFiles),
      Case("ADJUST.AUX grid of no cells",
           {{"ADJUST.AUX", Adjust(0, 0, {})}, {"CENTRE.AUX", kCentre}}, "", {"1"}, Outcome::Ends,
           "There is no accettible eddy.", 0, kSolverFiles),
      Case("ADJUST.AUX grid of one row",
           {{"ADJUST.AUX", Adjust(1, 10, Rows(1, 10, "1"))},
            {"CENTRE.AUX", Crlf(Join({"1 1", "1"}, Rows(1, 10, "0", {{1, 5}})))}},
           "", {"1"}, Outcome::Refuses, "The numerical mesh has no knot", 1, kSolverFiles),
      Case("CENTRE.AUX empty", {{"ADJUST.AUX", kAdjust}, {"CENTRE.AUX", ""}}, "", {"1"},
           Outcome::Stops, "READ(CENTRE.AUX)", 1, kSolverFiles),
      Case("CENTRE.AUX header not numbers",
           {{"ADJUST.AUX", kAdjust},
            {"CENTRE.AUX", Crlf(Join({"one one", "1"}, Rows(10, 10, "0", {{5, 5}})))}},
           "", {"1"}, Outcome::Stops, "READ(CENTRE.AUX)", 1, kSolverFiles),
      Case("CENTRE.AUX rows cut short",
           {{"ADJUST.AUX", kAdjust}, {"CENTRE.AUX", Crlf(Join({"1 1", "1"}, Rows(7, 10, "0")))}},
           "", {"1"}, Outcome::Stops, "READ(CENTRE.AUX)", 1, kSolverFiles),
      Case("CENTRE.AUX letter in a row",
           {{"ADJUST.AUX", kAdjust},
            {"CENTRE.AUX", Crlf(Join({"1 1", "1"}, Rows(10, 10, "0", {{5, 5}}, 'E')))}},
           "", {"1"}, Outcome::Stops, "READ(CENTRE.AUX)", 1, kSolverFiles),
      Case("mode not a number", {{"ADJUST.AUX", kAdjust}, {"CENTRE.AUX", kCentre}}, "", {"A"},
           Outcome::Stops, "READ(internal)", 1, kSolverFiles),
      Case("OPIER.AUX unreadable only tightens the mesh test",
           {{"ADJUST.AUX", kAdjust}, {"CENTRE.AUX", kCentre}, {"OPIER.AUX", "\x01\x02 junk"}}, "",
           {"1"}, Outcome::Ends, "Preparing data for computing the eddy", 0, {}, {"OPIER.AUX"}),
      Case("DESNA.AUX left from a run before",
           {{"ADJUST.AUX", kAdjust}, {"CENTRE.AUX", kCentre}, {"DESNA.AUX", "old\r\n"}}, "", {"1"},
           Outcome::Stops, "OPEN(DESNA.AUX)", 1, {"PARAM.AUX"}, {"DESNA.AUX"}),
      Case("INDCOL.DAT empty", with(dialogFiles, "INDCOL.DAT", ""), "y", {"2"}, Outcome::Stops,
           "READ(INDCOL.DAT)", 1, {"DESNA.AUX"}, {"DRAGA.AUX", "RJESE.AUX"}),
      Case("INDCOL.DAT colours not numbers", with(dialogFiles, "INDCOL.DAT", Crlf({"blue white"})),
           "y", {"2"}, Outcome::Stops, "READ(INDCOL.DAT)", 1, {"DESNA.AUX"},
           {"DRAGA.AUX", "RJESE.AUX"}),
      Case("INDCOL.DAT one colour only", with(dialogFiles, "INDCOL.DAT", Crlf({"14"})), "y", {"2"},
           Outcome::Stops, "READ(INDCOL.DAT)", 1, {"DESNA.AUX"}, {"DRAGA.AUX", "RJESE.AUX"}),
      Case("no key before the end of input", with(dialogFiles, "INDCOL.DAT", kColours), "", {"2"},
           Outcome::Stops, "READ(CON)", 1, {"DESNA.AUX"}, {"DRAGA.AUX", "RJESE.AUX"}),
      Case("only other keys before the end of input", with(dialogFiles, "INDCOL.DAT", kColours),
           "abc\x1b[A", {"2"}, Outcome::Stops, "READ(CON)", 1, {"DESNA.AUX"},
           {"DRAGA.AUX", "RJESE.AUX"}),
  };
}

// COMSPEC is the variable in which DOS programs look for the command interpreter; here it points
// to the suite's own command.com.
BRAVELT_BAD_INPUT_TEST(BadInputEddy, "eddy", Cases(), {{"COMSPEC", BinPath("command.com")}});

}  // namespace
}  // namespace bravelt::test::bad_input
