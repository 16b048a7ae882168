// The console dialogue of the grid plot: the questions and their answers, the file-name rules
// and retries, the overwrite question, the character size, the closing notice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "testlib.h"
#include "zantek_fixtures.h"

namespace bravelt::test::zantek {
namespace {

// A console record as shown: CR LF, then the text without its carriage-control blank.
std::string Shown(std::string_view text) {
  return "\r\n" + std::string(text);
}
// A message line written under (A60): 59 columns shown.
std::string ShownMessage(std::string_view text) {
  return Shown(Pad(text, 59));
}

// The four lines of the closing notice as shown on a UTF-8 terminal, for a plot file name as
// it stands in the 30 columns of the name (the name's column c is notice column 11 + H + c).
std::string Notice(std::string_view name) {
  const std::string dbl = "\xE2\x95\x90";   // 205
  const std::string side = "\xE2\x95\x91";  // 186
  const std::string dot = "\xC2\xB7";       // 250
  const std::string bar = Repeat(dbl, 46);
  const std::string tail(11, ' ');
  const int n2 = static_cast<int>(name.size());
  const int h = (30 - n2) / 2;
  // columns 12 .. 44 of line 2: column 12 blank, dots 13 .. 44, the name and a blank over them
  std::string middle;
  for (int col = 12; col <= 44; ++col) {
    if (col >= 12 + h && col <= 12 + h + n2) {
      middle += col - 12 - h < n2 ? name[col - 12 - h] : ' ';
    } else {
      middle += col == 12 ? std::string(" ") : dot;
    }
  }
  return "\r\n\xE2\x95\x94" + bar + "\xE2\x95\x97" + tail +             //
         "\r\n" + side + " The file" + middle + "for " + side + tail +  //
         "\r\n" + side + "     plotting the grid has been created.      " + side + tail +
         "\r\n\xE2\x95\x9A" + bar + "\xE2\x95\x9D" + tail + "\r\n";
}

TEST(ZantekDialogue, CurrentFieldAsksForThePlotNameCharactersAndTitle) {
  WorkDir dir;
  CurrentFieldFiles(dir, 12, 10, GridRows(12, 10, {}));
  RunResult r = RunZantek(dir, "y\nABC\ny\nGrid\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string expected =
      Shown("Do you wish a HPGL-file for plotting (printing) of the grid") +
      Shown("for computation of the current field? (Y/N):") +
      Shown("Define the file-name that will contain the figure of") +
      Shown("illustrated grid (omitting the extension): ") + "\r\n" + "\r\n" +
      Shown("Do you wish the standard characters to describe the drawing  (Y/N):") + "\x07" +
      "\r\n\r\n" + ShownMessage("Enter the title for the illustrated grid") + "\r\n\r\n" + "\r\n" +
      "\r\n" + Notice("ABC.WPG");
  EXPECT_EQ(r.out, expected);
  EXPECT_TRUE(dir.Exists("ABC.WPG"));
}

TEST(ZantekDialogue, ConcentrationFieldAlsoAsksAboutNotationsMarksAndHeight) {
  WorkDir dir;
  dir.Write("IZVOR.AUX", RegionFile(12, 10));
  dir.Write("ZATON.AUX", ZatonFile(12, 10, GridRows(12, 10, {})));
  RunResult r = RunZantek(dir, "Y\ny\nn\nY\nn\ny\n0.5\nBAY\nn\n0.3\nBay\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string expected =
      Shown("Do you wish a HPGL-file for plotting (printing) of the grid") +
      Shown("for computation of the concentration field? (Y/N):") +
      Shown("Notations: \"Bi\", \"Qi\" and \"S\" can be omitted from the HPGL-file") +
      Shown("Do you wish to omit some of them? (Y/N): ") + "\r\n" +
      Shown("Do you wish to omit \"Bi\"? (Y/N):") +
      // after an answer a record's blank moves nothing
      "Do you wish to omit \"Qi\"? (Y/N):" + "Do you wish to omit \"S\"?  (Y/N):" + "\r\n" +
      ShownMessage("Standard marks for stations are circles with raddi equal") +
      Shown("to the one grid-step. Do you wish to diminish them ?(Y/N):") +
      Shown("Enter the new value (in grid-steps): ") +
      Shown("Define the file-name that will contain the figure of") +
      Shown("illustrated grid (omitting the extension): ") + "\r\n" + "\r\n" +
      Shown("Do you wish the standard characters to describe the drawing  (Y/N):") +
      Shown("The standard height is equal to the 3 grid steps") + "\r\n" +
      Shown("Enter the new value (in grid-steps): ") + "\x07" + "\r\n\r\n" +
      ShownMessage("Enter the title for the illustrated grid") + "\r\n\r\n" + "\r\n" + "\r\n" +
      Notice("BAY.WPG");
  EXPECT_EQ(r.out, expected);
  // "Qi" omitted; marks of half a grid step; height 0.3
  auto records = Records(dir.Read("BAY.WPG"));
  EXPECT_EQ(records[1], TitlePosition("4.95", "9.60"));
  EXPECT_EQ(records[2], TitleLabel("0.15,0.30", "Bay"));
}

// Questions declined, or files missing: the program ends without writing more.
TEST(ZantekDialogue, DeclinedQuestionsAndMissingFilesEndWithoutAPlot) {
  struct Case {
    std::string what;
    std::vector<std::string> files;
    std::string answers;
    std::string out;
  };
  const std::string conc = Shown("Do you wish a HPGL-file for plotting (printing) of the grid") +
                           Shown("for computation of the concentration field? (Y/N):");
  const std::string curr = Shown("Do you wish a HPGL-file for plotting (printing) of the grid") +
                           Shown("for computation of the current field? (Y/N):");
  const std::vector<Case> cases = {
      {"concentration declined, no DRAGA.AUX", {"ZATON.AUX", "ADJUST.AUX"}, "n\n", conc},
      {"both declined", {"ZATON.AUX", "DRAGA.AUX", "ADJUST.AUX"}, "n\nN\n", conc + curr},
      {"current declined", {"DRAGA.AUX", "ADJUST.AUX"}, "x\n", curr},
      {"current declined by an empty answer", {"DRAGA.AUX", "ADJUST.AUX"}, "\n", curr},
      {"no ADJUST.AUX", {"DRAGA.AUX", "IZVOR.AUX"}, "y\n", ""},
      {"no DRAGA.AUX", {"ADJUST.AUX", "IZVOR.AUX"}, "y\n", ""},
      {"no work file", {}, "y\n", ""},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    for (const std::string& f : c.files) dir.Write(f, Crlf({"0"}));
    RunResult r = RunZantek(dir, c.answers);
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_EQ(r.out, c.out) << c.what;
    EXPECT_EQ(dir.Files().size(), c.files.size()) << c.what;
  }
}

// The typed name: at most 25 columns, not empty, without a point; ".WPG" appended after its
// last non-blank column; leading and inner blanks kept.
TEST(ZantekDialogue, TypedNameIsCheckedAndGetsTheExtension) {
  const std::string tooLong = "The name is too long. Try once more.";
  const std::string empty = "The name is empty. Try once more.";
  const std::string point = "There should not be \".\" in your definition of file-name.";
  struct Case {
    std::string typed;
    std::string message;  // "" when the name is accepted
    std::string file;     // the plot file made
  };
  const std::vector<Case> cases = {
      {"ABC", "", "ABC.WPG"},
      {"  ABC", "", "  ABC.WPG"},
      {"A B", "", "A B.WPG"},
      {"abc", "", "abc.WPG"},
      {std::string(25, 'X'), "", std::string(25, 'X') + ".WPG"},
      {"ABC" + std::string(30, ' ') + "DEF", "", "ABC.WPG"},
      {std::string(26, 'X'), tooLong, "OK.WPG"},
      {"A" + std::string(24, ' ') + "B", tooLong, "OK.WPG"},
      {"." + std::string(25, 'X'), tooLong, "OK.WPG"},
      {"", empty, "OK.WPG"},
      {"    ", empty, "OK.WPG"},
      {"ABC.D", point, "OK.WPG"},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    CurrentFieldFiles(dir, 12, 10, GridRows(12, 10, {}));
    const std::string retry = c.message.empty() ? "" : "OK\n";
    RunResult r = RunZantek(dir, "y\n" + c.typed + "\n" + retry + "y\nT\n");
    EXPECT_EQ(r.status, 0) << c.typed << r.err;
    EXPECT_TRUE(dir.Exists(c.file)) << c.typed;
    EXPECT_EQ(dir.Files().size(), 4u) << c.typed;
    for (const std::string& m : {tooLong, empty, point}) {
      EXPECT_EQ(bravelt::test::CountOf(r.out, ShownMessage(m)), m == c.message ? 1u : 0u)
          << c.typed << m;
    }
    EXPECT_EQ(bravelt::test::CountOf(r.out, ShownMessage("Try again.")),
              c.message == point ? 1u : 0u);
    EXPECT_EQ(bravelt::test::CountOf(r.out, "illustrated grid (omitting the extension): "),
              c.message.empty() ? 1u : 2u);
  }
}

// An existing plot file: kept when the user declines (the name is asked again), replaced when
// the user agrees; kept as it was when the plot then cannot be made.
TEST(ZantekDialogue, ExistingPlotIsReplacedOnlyWhenTheUserAgrees) {
  const std::string question =
      Shown("There exist a HPGL-file. Do you wish to overwrite it? (Y/N): ");
  struct Case {
    std::string what;
    std::string answers;
    bool regionFile;
    std::size_t names;      // how often the name is asked
    bool replaced;          // ABC.WPG holds the new plot
    std::string otherPlot;  // a plot made under another name instead ("" for none)
  };
  const std::vector<Case> cases = {
      {"declined: another name", "y\nABC\nn\nDEF\ny\nT\n", true, 2, false, "DEF.WPG"},
      {"agreed", "y\nABC\ny\ny\nT\n", true, 1, true, ""},
      {"agreed, no region file", "y\nABC\ny\n", false, 1, false, ""},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    CurrentFieldFiles(dir, 12, 10, GridRows(12, 10, {}));
    if (!c.regionFile)
      dir.Remove("IZVOR.AUX");
    dir.Write("ABC.WPG", "old");
    RunResult r = RunZantek(dir, c.answers);
    ASSERT_EQ(r.status, 0) << c.what << r.err;
    EXPECT_EQ(bravelt::test::CountOf(r.out, question), 1u) << c.what;
    EXPECT_EQ(bravelt::test::CountOf(r.out, "illustrated grid (omitting the extension): "), c.names)
        << c.what;
    if (c.replaced) {
      EXPECT_EQ(Records(dir.Read("ABC.WPG"))[0], Header(15)) << c.what;
    } else {
      EXPECT_EQ(dir.Read("ABC.WPG"), "old") << c.what;
    }
    if (!c.otherPlot.empty()) {
      EXPECT_EQ(Records(dir.Read(c.otherPlot))[0], Header(15)) << c.what;
    }
    if (!c.regionFile) {
      EXPECT_EQ(r.out.substr(r.out.size() - question.size()), question) << c.what;
    }
  }
}

// The character size string and the retry for a size below 0.005 cm.
TEST(ZantekDialogue, CharacterSizeTooSmallIsAskedAgain) {
  const std::string tooSmall = ShownMessage("The character size is too small. Try once more.");
  struct Case {
    std::int32_t nr;
    std::string answers;
    std::string size;
    std::size_t retries;
  };
  const std::vector<Case> cases = {
      {12, "y\n", "0.99,0.99", 0},         // 3.0 cm
      {40, "y\n", "0.52,0.99", 0},         // 1.0465 cm
      {12, "x\n", "0.99,0.99", 0},         // any other answer keeps the standard
      {12, "N\n0.3\n", "0.15,0.30", 0},    //
      {12, "n\n0.006\n", "0.00,0.01", 0},  // HH 1, WW 0
      {12, "n\n.455\n", "0.23,0.46", 0},   // 45.5 and 22.75 rounded up
      // 3.0 * 15 / 100 = 0.45 cm (the single 0.449999988): its hundredths stored as the
      // single 45.0, HH 45 and WW NINT(22.5) = 23
      {97, "y\n", "0.23,0.45", 0},
      // 0.005 cm (the single 0.004999999888): hundredths stored as 0.5, HH 1, WW 0
      {12, "n\n0.005\n", "0.00,0.01", 0},
      {12, "n\n0.0049\ny\n", "0.99,0.99", 1},  // 0.49 hundredths: HH 0
      // 0.033 is the single 0.032999999821: 0.49499999732 / 9 = 0.054999999702 cm, whose
      // hundredths are stored as the single 5.5: HH 6, WW NINT(2.75) = 3
      {6, "n\n0.033\n", "0.03,0.06", 0},
      {40,
       "n\n0.01\n"
       "y\n",
       "0.52,0.99", 1},  // 0.0035 cm
      {12,
       "n\n0.004\n"
       "n\n0\n"
       "n\n-2\n"
       "n\n1.5\n",
       "0.75,0.99", 3},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    CurrentFieldFiles(dir, c.nr, 10, GridRows(c.nr, 10, {}));
    RunResult r = RunZantek(dir, "y\nP\n" + c.answers + "T\n");
    ASSERT_EQ(r.status, 0) << c.answers << r.err;
    auto records = Records(dir.Read("P.WPG"));
    EXPECT_EQ(records[8], SizeLine(c.size)) << c.answers;
    EXPECT_EQ(bravelt::test::CountOf(r.out, tooSmall), c.retries) << c.answers;
    EXPECT_EQ(bravelt::test::CountOf(r.out, "describe the drawing  (Y/N):"), c.retries + 1)
        << c.answers;
  }
}

// The plot file's name centred in the notice's dotted field.
TEST(ZantekDialogue, ClosingNoticeSetsTheNameInItsDottedField) {
  for (const std::string& typed :
       {std::string("ABC"), std::string("  ABC"), std::string(25, 'N')}) {
    WorkDir dir;
    CurrentFieldFiles(dir, 12, 10, GridRows(12, 10, {}));
    RunResult r = RunZantek(dir, CurrentAnswers(typed, "T"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string notice = Notice(typed + ".WPG");
    ASSERT_GE(r.out.size(), notice.size());
    EXPECT_EQ(r.out.substr(r.out.size() - notice.size()), notice) << typed;
  }
  // ABC.WPG: N2 = 7, H = 11: dots in columns 13 to 22, the name in 23 to 29, a blank in 30,
  // dots in 31 to 44
  EXPECT_NE(Notice("ABC.WPG").find("\xE2\x95\x91 The file " + Repeat("\xC2\xB7", 10) + "ABC.WPG " +
                                   Repeat("\xC2\xB7", 14) + "for \xE2\x95\x91" +
                                   std::string(11, ' ') + "\r\n"),
            std::string::npos);
}

// A real client of the plot file: hp2xx reads it (its quotes removed) without error.
TEST(ZantekDialogue, Hp2xxReadsThePlot) {
  if (std::system("command -v hp2xx >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "hp2xx not installed";
  WorkDir dir;
  dir.Write("IZVOR.AUX", RegionFile(12, 10));
  dir.Write("ZATON.AUX", ZatonFile(12, 10, GridRows(12, 10, {{2, 2}, {2, 3}, {3, 3}}),
                                   {{1, "5 7 0.3 4"}, {2, "9 5 0 2"}, {3, "4 8 0 3"}}));
  RunResult r = RunZantek(dir, "y\nn\nn\nPLOT\ny\nA plot\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string hpgl;
  for (char ch : dir.Read("PLOT.WPG")) {
    if (ch != '"')
      hpgl += ch;
  }
  dir.Write("plot.hpgl", hpgl);
  const std::string command =
      "cd '" + dir.Path() + "' && hp2xx -q -m eps -f plot.eps plot.hpgl >hp2xx.log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << dir.Read("hp2xx.log");
  EXPECT_TRUE(dir.Exists("plot.eps"));
}

}  // namespace
}  // namespace bravelt::test::zantek
