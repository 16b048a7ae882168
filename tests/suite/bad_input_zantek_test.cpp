// ZANTEK on bad input: missing, empty, truncated and corrupted IZVOR.AUX, ADJUST.AUX, ZATON.AUX
// and OPIER.AUX, grids and point lists beyond the capacities, answers that run out or are not
// numbers. No plot file is left behind by a stop before the plot is written, and an old plot
// that the user agreed to replace is kept as it was when the run then fails.
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bad_input.h"

namespace bravelt::test::bad_input {
namespace {

std::string Region(int nr, int nc, const std::string& islands = "   0") {
  char header[80];
  std::snprintf(header, sizeof header, "%4d%4d   0    .000000E+00    .100000E+03    .000000E+00",
                nr, nc);
  return Crlf(Join({header, islands}, Rows(nr, nc, "1")));
}

std::string Adjust(int nr, int nc, const std::vector<std::string>& rows,
                   const std::string& counts = "0 0 0 0 0 0 0 0 0 0 0",
                   const std::vector<std::string>& points = {}) {
  return Crlf(Join(Join({std::to_string(nr) + " " + std::to_string(nc) + " 0.0 9.0", counts}, rows),
                   points));
}

std::string Zaton(int nr, int nc, const std::string& counts,
                  const std::vector<std::string>& stations) {
  return Crlf(Join(Join({"6 6"}, Rows(nr, nc, "011110")), Join({"0.0 1.0", counts}, stations)));
}

const std::vector<std::string> kRows = Rows(6, 6, "011110");
const std::string kAdjust = Adjust(6, 6, kRows);
const std::string kRegion = Region(6, 6);
const std::string kDraga = "draga\r\n";
// Current field: kind, name P, standard characters, title.
const std::string kCurrent = "y\nP\ny\nT\n";
// Concentration field: kind, no omissions, standard marks, name P, standard characters, title.
const std::string kConcentration = "y\nn\nn\nP\ny\nT\n";
const std::vector<std::string> kNoPlot = {"P.WPG"};

Case::Files CurrentFiles(std::string region, std::string adjust) {
  return {
      {"DRAGA.AUX", kDraga}, {"IZVOR.AUX", std::move(region)}, {"ADJUST.AUX", std::move(adjust)}};
}

Case::Files ConcentrationFiles(std::string zaton) {
  return {{"IZVOR.AUX", kRegion}, {"ZATON.AUX", std::move(zaton)}};
}

std::vector<Case> Cases() {
  std::vector<std::string> badRow = kRows;
  badRow[2] = "01?110";
  std::vector<std::string> stripes;  // wet and dry rows in turn: one outline segment per cell
  for (int i = 0; i < 50; ++i) stripes = Join(stripes, Rows(1, 100, i % 2 ? "0" : "1"));
  return {
      // The region file.
      Case("IZVOR.AUX missing", {{"DRAGA.AUX", kDraga}, {"ADJUST.AUX", kAdjust}}, kCurrent, {},
           Outcome::Ends, "", 0, kNoPlot),
      Case("IZVOR.AUX empty", CurrentFiles("", kAdjust), kCurrent, {}, Outcome::Stops,
           "READ(IZVOR.AUX)", 1, kNoPlot),
      Case("IZVOR.AUX header not numbers",
           CurrentFiles(Crlf({"six six 0 0.0 1.0 0.0", "   0"}), kAdjust), kCurrent, {},
           Outcome::Stops, "READ(IZVOR.AUX)", 1, kNoPlot),
      Case("IZVOR.AUX island list cut short",
           CurrentFiles(
               Crlf({"   6   6   0    .000000E+00    .100000E+03    .000000E+00", "   3   1   2"}),
               kAdjust),
           kCurrent, {}, Outcome::Stops, "READ(IZVOR.AUX)", 1, kNoPlot),
      Case("IZVOR.AUX island count beyond the wet mask",
           CurrentFiles(Region(6, 6, "6000"), kAdjust), kCurrent, {}, Outcome::Stops, "R6001", 2,
           kNoPlot),
      Case("IZVOR.AUX grid beyond 5000 nodes", CurrentFiles(Region(80, 70), kAdjust), kCurrent, {},
           Outcome::Refuses, "The grid has more than 5000 nodes.", 1, kNoPlot),
      Case("IZVOR.AUX grid of -3 rows", CurrentFiles(Region(-3, 6), kAdjust), kCurrent, {},
           Outcome::Stops, "R6003", 2, kNoPlot),
      Case("IZVOR.AUX grid of -5 rows", CurrentFiles(Region(-5, 6), kAdjust), kCurrent, {},
           Outcome::Stops, "READ(CON)", 1, kNoPlot),
      // The current field.
      Case("ADJUST.AUX empty", CurrentFiles(kRegion, ""), kCurrent, {}, Outcome::Stops,
           "READ(ADJUST.AUX)", 1, kNoPlot),
      Case("ADJUST.AUX class counts not numbers",
           CurrentFiles(kRegion, Adjust(6, 6, kRows, "0 0 zero 0 0 0 0 0 0 0 0")), kCurrent, {},
           Outcome::Stops, "READ(ADJUST.AUX)", 1, kNoPlot),
      Case("ADJUST.AUX rows cut short", CurrentFiles(kRegion, Adjust(6, 6, Rows(3, 6, "011110"))),
           kCurrent, {}, Outcome::Stops, "READ(ADJUST.AUX)", 1, kNoPlot),
      Case("ADJUST.AUX letter in a row", CurrentFiles(kRegion, Adjust(6, 6, badRow)), kCurrent, {},
           Outcome::Stops, "READ(ADJUST.AUX)", 1, kNoPlot),
      Case("ADJUST.AUX fewer points than counted",
           CurrentFiles(kRegion, Adjust(6, 6, kRows, "2 0 0 0 0 0 0 0 0 0 1", {"2 2", "3 3"})),
           kCurrent, {}, Outcome::Stops, "READ(ADJUST.AUX)", 1, kNoPlot),
      Case("ADJUST.AUX point not numbers",
           CurrentFiles(kRegion, Adjust(6, 6, kRows, "1 0 0 0 0 0 0 0 0 0 0", {"two 2"})), kCurrent,
           {}, Outcome::Stops, "READ(ADJUST.AUX)", 1, kNoPlot),
      Case("ADJUST.AUX point beyond 16 bits",
           CurrentFiles(kRegion, Adjust(6, 6, kRows, "1 0 0 0 0 0 0 0 0 0 0", {"40000 2"})),
           kCurrent, {}, Outcome::Stops, "READ(ADJUST.AUX)", 1, kNoPlot),
      Case("ADJUST.AUX more than 650 points",
           CurrentFiles(kRegion, Adjust(6, 6, kRows, "651 0 0 0 0 0 0 0 0 0 0",
                                        std::vector<std::string>(651, "2 2"))),
           kCurrent, {}, Outcome::Refuses, "There are more than 650 points in ADJUST.AUX.", 1,
           kNoPlot),
      Case("ADJUST.AUX negative class count",
           CurrentFiles(kRegion, Adjust(6, 6, kRows, "-4 0 0 0 0 0 0 0 0 0 0")), kCurrent, {},
           Outcome::Ends, "P.WPG", 0),
      Case("ADJUST.AUX point off the grid",
           CurrentFiles(kRegion, Adjust(6, 6, kRows, "1 0 0 0 0 0 0 0 0 0 0", {"900 -900"})),
           kCurrent, {}, Outcome::Ends, "P.WPG", 0),
      Case("more than 2500 outline segments",
           CurrentFiles(Region(50, 100), Adjust(50, 100, stripes)), kCurrent, {}, Outcome::Ends,
           "Too small arays", 0),
      // The concentration field.
      Case("ZATON.AUX empty", ConcentrationFiles(""), kConcentration, {}, Outcome::Stops,
           "READ(ZATON.AUX)", 1, kNoPlot),
      Case("ZATON.AUX station counts missing", ConcentrationFiles(Zaton(6, 6, "", {})),
           kConcentration, {}, Outcome::Stops, "READ(ZATON.AUX)", 1, kNoPlot),
      Case("ZATON.AUX station not numbers", ConcentrationFiles(Zaton(6, 6, "1 0 0", {"2 2 x 1"})),
           kConcentration, {}, Outcome::Stops, "READ(ZATON.AUX)", 1, kNoPlot),
      Case("ZATON.AUX type code beyond 32 bits",
           ConcentrationFiles(Zaton(6, 6, "1 0 0", {"2 2 0.0 300000000"})), kConcentration, {},
           Outcome::Refuses, "A station number in ZATON.AUX is too large.", 1, kNoPlot),
      Case("ZATON.AUX station type code beyond 16 bits",
           ConcentrationFiles(Zaton(6, 6, "1 0 0", {"2 2 0.0 5000"})), kConcentration, {},
           Outcome::Refuses, "A station number in ZATON.AUX is too large.", 1, kNoPlot),
      // Piers.
      Case("OPIER.AUX pier off the grid",
           Join(CurrentFiles(kRegion, kAdjust),
                {{"OPIER.AUX", Crlf({"2 2 1", "99 99 1", "-1 3 1"})}}),
           kCurrent, {}, Outcome::Ends, "P.WPG", 0),
      // A pier record that cannot be read leaves nothing of the plot.
      Case("OPIER.AUX not numbers",
           Join(CurrentFiles(kRegion, kAdjust), {{"OPIER.AUX", Crlf({"2 2 1", "two 3 1"})}}),
           kCurrent, {}, Outcome::Stops, "READ(OPIER.AUX)", 1, kNoPlot),
      // Answers.
      Case("no answer to the name", CurrentFiles(kRegion, kAdjust), "y\n", {}, Outcome::Stops,
           "READ(CON)", 1, kNoPlot),
      Case("character height not a number", CurrentFiles(kRegion, kAdjust), "y\nP\nn\nhigh\n", {},
           Outcome::Stops, "READ(CON)", 1, kNoPlot),
      Case("mark radius not a number", ConcentrationFiles(Zaton(6, 6, "0 0 0", {})),
           "y\nn\ny\nbig\n", {}, Outcome::Stops, "READ(CON)", 1, kNoPlot),
      Case("existing plot kept when the answers run out",
           Join(CurrentFiles(kRegion, kAdjust), {{"P.WPG", "old plot\r\n"}}), "y\nP\nn\n", {},
           Outcome::Stops, "READ(CON)", 1, {}, {"P.WPG"}),
  };
}

// An old plot "P.WPG" and a fault after the user agreed to replace it, or something that is not
// a plot in its place.
struct ReplacementCase {
  std::string name;
  Case::Files files;  // the work files besides the old plot
  std::string input;
  int status;
  std::string err;               // on standard error ("" for none)
  std::string out;               // on standard output ("" when not checked)
  bool replaced = false;         // a normal end: the new plot has taken the old one's place
  long long fileSizeLimit = -1;  // bytes (-1: none)
  bool plotIsDirectory = false;  // a directory named "P.WPG" instead of an old plot
};

const std::string kOldPlot = "\"IP603,521,7721,7639;SC   0   9   0   9;\"\r\nold plot\r\n";
// Current field with the old plot replaced: kind, name P, yes, standard characters, title.
const std::string kReplace = "y\nP\ny\ny\nT\n";

std::vector<ReplacementCase> ReplacementCases() {
  std::vector<std::string> stripes;
  for (int i = 0; i < 50; ++i) stripes = Join(stripes, Rows(1, 100, i % 2 ? "0" : "1"));
  return {
      {"disk full while the plot is written", CurrentFiles(kRegion, kAdjust), kReplace, 1,
       "run-time error F", "", false, 512},
      {"a directory in the place of the plot file", CurrentFiles(kRegion, kAdjust), kCurrent, 1,
       "OPEN(P.WPG)", "", false, -1, true},
      {"OPIER.AUX record not numbers",
       Join(CurrentFiles(kRegion, kAdjust), {{"OPIER.AUX", Crlf({"2 2 1", "two 3 1"})}}), kReplace,
       1, "READ(OPIER.AUX)", ""},
      {"IZVOR.AUX missing", {{"DRAGA.AUX", kDraga}, {"ADJUST.AUX", kAdjust}}, kReplace, 0, "", ""},
      {"grid beyond 5000 nodes", CurrentFiles(Region(80, 70), kAdjust), kReplace, 1, "",
       "The grid has more than 5000 nodes."},
      // The end for lack of room in the outline is a normal end: the plot cut there replaces
      // the old one.
      {"more than 2500 outline segments", CurrentFiles(Region(50, 100), Adjust(50, 100, stripes)),
       kReplace, 0, "", "Too small arays", true},
  };
}

TEST(BadInputZantekReplacement, UserFilesKept) {
  for (const ReplacementCase& c : ReplacementCases()) {
    SCOPED_TRACE(c.name);
    WorkDir dir;
    for (const auto& [name, bytes] : c.files) dir.Write(name, bytes);
    if (c.plotIsDirectory) {
      std::filesystem::create_directory(dir.File("P.WPG"));
      dir.Write("P.WPG/PLOT.WPG", kOldPlot);
    } else {
      dir.Write("P.WPG", kOldPlot);
    }
    bravelt::test::ChildLimits limits;
    limits.fileSize = c.fileSizeLimit;
    const RunResult r = bravelt::test::Run("zantek", dir, c.input, {}, {}, 20, limits);
    const std::string report = Report(r);
    EXPECT_EQ(r.status, c.status) << report;
    if (c.err.empty()) {
      EXPECT_EQ(r.err, "") << report;
    } else {
      EXPECT_NE(r.err.find("run-time error F"), std::string::npos) << report;
      EXPECT_NE(r.err.find(c.err), std::string::npos) << report;
    }
    if (!c.out.empty()) {
      EXPECT_NE(r.out.find(c.out), std::string::npos) << report;
    }

    for (const auto& [name, bytes] : c.files) EXPECT_EQ(dir.Read(name), bytes) << name;
    if (c.plotIsDirectory) {
      EXPECT_TRUE(std::filesystem::is_directory(dir.File("P.WPG")));
      EXPECT_EQ(dir.Read("P.WPG/PLOT.WPG"), kOldPlot);
    } else if (c.replaced) {
      const std::string plot = dir.Read("P.WPG");
      EXPECT_NE(plot, kOldPlot);
      EXPECT_EQ(plot.rfind("\"IP603,521,7721,7639;SC   0  53   0  53;\"\r\n", 0), 0u);
    } else {
      EXPECT_EQ(dir.Read("P.WPG"), kOldPlot);
    }
    EXPECT_EQ(bravelt::test::HiddenNames(dir), std::vector<std::string>{});
    EXPECT_EQ(dir.Files().size(), c.files.size() + (c.plotIsDirectory ? 0 : 1)) << report;
  }
}

BRAVELT_BAD_INPUT_TEST(BadInputZantek, "zantek", Cases());

}  // namespace
}  // namespace bravelt::test::bad_input
