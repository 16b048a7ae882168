// EDDY's iteration dialog: the boxed question on the text screen, the answer from the keys,
// and the commands that turn the solver's result into its next input.
#include <gtest/gtest.h>

#include "eddy_files.h"
#include "testlib.h"
#include "virtual_screen.h"

namespace bravelt::eddy::test {
namespace {

using bravelt::test::BinPath;
using bravelt::test::Repeat;
using bravelt::test::Run;
using bravelt::test::RunResult;
using bravelt::test::VirtualScreen;
using bravelt::test::WorkDir;

// The two weight texts differ on purpose: a test that reads DESNA.AUX can tell the solver's result
// (kRjese) from the file that was there before (kOldDesna).
const char* const kRjese = "   1\r\n .2500E+00 .1250E+00\r\n";
const char* const kDraga = "draga\r\n";
const char* const kOldDesna = "   1\r\n .1000E+01\r\n";

// Writes CENTRE.AUX but no ADJUST.AUX. A test that needs the whole grid calls WriteGrid
// afterwards, which replaces this CENTRE.AUX.
void WriteSolverPass(const WorkDir& dir) {
  dir.Write("CENTRE.AUX", CentreFile(Water(7, 7)));
  dir.Write("DRAGA.AUX", kDraga);
  dir.Write("RJESE.AUX", kRjese);
  dir.Write("DESNA.AUX", kOldDesna);
  // Background 1 and text colour 14, the pair ExpectBox looks for on the frame.
  dir.Write("INDCOL.DAT", "1,14\r\n");
}

// The dialog changes files through commands handed to COMSPEC, so the variable must name a working
// command processor for the deletions and the renaming to show in the directory.
RunResult RunEddy(const WorkDir& dir, std::string_view keys, const char* mode) {
  return Run("eddy", dir, keys, {mode}, {{"COMSPEC", BinPath("command.com")}});
}

// The box from column 3, its frame in columns 4 to 72, with the question and the answer.
void ExpectBox(const VirtualScreen& screen, char answer) {
  const std::string side = "   \u2551" + std::string(67, ' ') + "\u2551";
  EXPECT_EQ(screen.RowText(4), "   \u2554" + Repeat("\u2550", 67) + "\u2557");
  EXPECT_EQ(screen.RowText(5), side);
  EXPECT_EQ(screen.RowText(6),
            "   \u2551 This eddy can be smeared out by accomplishing one itteration more "
            "\u2551");
  // The inside is 67 wide: 11 blanks, 44 characters of question, the answer, 11 blanks. With the
  // frame in column 4 the answer falls in column 4 + 11 + 44 + 1 = 60, the cell checked below.
  EXPECT_EQ(screen.RowText(7), "   \u2551" + std::string(11, ' ') +
                                   "Would you like such new itteration ? (Y/N): " + answer +
                                   std::string(11, ' ') + "\u2551");
  EXPECT_EQ(screen.RowText(8), side);
  EXPECT_EQ(screen.RowText(9), "   \u255A" + Repeat("\u2550", 67) + "\u255D");
  EXPECT_EQ(screen.at(7, 60).ch, static_cast<char32_t>(answer));
  for (int row : {4, 7, 9}) {
    EXPECT_EQ(screen.at(row, 4).text, 14);
    EXPECT_EQ(screen.at(row, 4).background, 1);
  }
  EXPECT_EQ(screen.RowText(3), "");
  EXPECT_EQ(screen.RowText(10), "");
  EXPECT_TRUE(screen.CursorVisible());
  EXPECT_EQ(screen.CursorRow(), 10);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

struct AnswerCase {
  const char* name;
  const char* keys;
  char answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class Answers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, PrepareTheNextPass) {
  const AnswerCase& c = GetParam();
  WorkDir dir;
  WriteSolverPass(dir);
  RunResult r = RunEddy(dir, c.keys, "2");
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectBox(VirtualScreen(r.out), c.answer);
  if (c.answer == 'Y') {
    // The solver's result is its next input; the fitted current is gone.
    EXPECT_EQ(dir.Read("DESNA.AUX"), kRjese);
    EXPECT_FALSE(dir.Exists("RJESE.AUX"));
    EXPECT_FALSE(dir.Exists("DRAGA.AUX"));
  } else {
    // DESNA.AUX goes after either answer; N keeps the result and DRAGA.AUX.
    EXPECT_FALSE(dir.Exists("DESNA.AUX"));
    EXPECT_EQ(dir.Read("RJESE.AUX"), kRjese);
    EXPECT_EQ(dir.Read("DRAGA.AUX"), kDraga);
  }
}

// Other keys, arrow sequences included, are passed over until a Y or N comes, and a lower-case
// answer is shown in upper case.
INSTANTIATE_TEST_SUITE_P(Eddy, Answers,
                         ::testing::Values(AnswerCase{"ArrowThenLowerY", "\x1b[Ay", 'Y'},
                                           AnswerCase{"LowerN", "n", 'N'},
                                           AnswerCase{"OtherKeysThenUpperN", "q \x1b[B\rN", 'N'},
                                           AnswerCase{"UpperY", "Y", 'Y'}),
                         bravelt::test::ByName());

// The command processor gets each command as a field of 46 characters, blank-padded.
TEST(Eddy, DialogCommandsAreFieldsOf46Characters) {
  const std::string delDesna = "IF EXIST DESNA.AUX DEL DESNA.AUX";
  const std::string delDraga = "IF EXIST DRAGA.AUX DEL DRAGA.AUX";
  // Nine blanks in front bring the 23 characters of REN to 32, the length of the DEL commands, so
  // each field ends in 14 blanks.
  const std::string ren = std::string(9, ' ') + "REN RJESE.AUX DESNA.AUX";
  auto field = [](const std::string& command) {
    // The brackets make the padding visible in the log. A command longer than 46 would wrap the
    // unsigned subtraction.
    return "[" + command + std::string(46 - command.size(), ' ') + "]\n";
  };
  for (const char* keys : {"y", "n"}) {
    WorkDir dir;
    WriteSolverPass(dir);
    dir.Write("t/commands.log", "");
    bravelt::test::WriteScript(dir.File("t/comspec"), bravelt::test::LoggingComspec());
    // Run is called directly because RunEddy fixes COMSPEC to command.com.
    RunResult r =
        bravelt::test::Run("eddy", dir, keys, {"2"}, {{"COMSPEC", dir.File("t/comspec")}});
    ASSERT_EQ(r.status, 0) << r.err;
    // DESNA.AUX must be deleted before REN, which needs that name free.
    EXPECT_EQ(dir.Read("t/commands.log"),
              *keys == 'y' ? field(delDesna) + field(delDraga) + field(ren) : field(delDesna))
        << keys;
  }
}

// Mode 1 would compute from this marked grid; RJESE.AUX alone turns it to the dialog, so neither
// the opening message nor PARAM.AUX appears.
TEST(Eddy, RjeseAfterTheGridGoesToTheDialog) {
  WorkDir dir;
  WriteSolverPass(dir);
  Grid g = Water(7, 7);
  g.Mark(4, 4) = '4';
  WriteGrid(dir, g);
  RunResult r = RunEddy(dir, "y", "1");
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectBox(VirtualScreen(r.out), 'Y');
  EXPECT_EQ(r.out.find("Preparing"), std::string::npos);
  EXPECT_EQ(dir.Read("DESNA.AUX"), kRjese);
  EXPECT_FALSE(dir.Exists("PARAM.AUX"));
}

// The waiting "y" has no effect: without INDCOL.DAT no box is left on the screen and the three
// files keep their contents.
TEST(Eddy, DialogWithoutColoursEndsAfterClearingTheScreen) {
  WorkDir dir;
  WriteSolverPass(dir);
  dir.Remove("INDCOL.DAT");
  RunResult r = RunEddy(dir, "y", "2");
  ASSERT_EQ(r.status, 0) << r.err;
  VirtualScreen screen(r.out);
  for (int row = 1; row <= VirtualScreen::kRows; ++row) EXPECT_EQ(screen.RowText(row), "");
  EXPECT_TRUE(screen.CursorVisible());
  EXPECT_EQ(dir.Read("DESNA.AUX"), kOldDesna);
  EXPECT_EQ(dir.Read("RJESE.AUX"), kRjese);
  EXPECT_EQ(dir.Read("DRAGA.AUX"), kDraga);
}

}  // namespace
}  // namespace bravelt::eddy::test
