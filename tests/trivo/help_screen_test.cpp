// The boundary-conditions help screen, as the terminal shows it.
#include <gtest/gtest.h>

#include <string>

#include "e2e_inputs.h"
#include "testlib.h"
#include "virtual_screen.h"

namespace bravelt::trivo::test {
namespace {

using bravelt::test::VirtualScreen;

// A bay open beyond the window's top edge (POMOC.AUX) in sub-region mode.
void WriteOpenBay(const WorkDir& dir) {
  // The points run in along 2.5 and back along 7.5. The first and last, both at 12.5, lie past the
  // window's 9.0 and are not joined, so the bay has no closing side; 3.5, 3.5 lies between its two
  // arms.
  WriteInputs(dir, "10 10 1.0 0.0 1.0", "0.0 9.0 0.0 3.5 3.5",
              {"M1,12.5,2.5", "M1,2.5,2.5", "M1,2.5,7.5", "M1,12.5,7.5"});
  dir.Write("DOMAIN.BAU", "");
}

// The output up to the restoring of the video mode, which clears the screen.
std::string BeforeRestore(const std::string& out) {
  // The last reset is the one searched for, so earlier ones stay in the replayed text. Without
  // any, the check fails but substr still returns the whole output instead of throwing.
  const auto at = out.rfind("\x1b[0m");
  EXPECT_NE(at, std::string::npos);
  return out.substr(0, at);
}

// Replays the output twice: cut before the restore to compare the picture, then whole to compare
// what is left afterwards.
void ExpectHelpScreen(const std::string& out, int textColour) {
  const VirtualScreen screen(BeforeRestore(out));
  // Eight blanks and 1 + 62 + 1 characters put the box in columns 9 to 72, the columns where the
  // side lines are looked up below.
  const std::string top = Shown("\xC9" + std::string(62, '\xCD') + "\xBB");
  const std::string side = Shown("\xBA" + std::string(62, ' ') + "\xBA");
  const std::string bottom = Shown("\xC8" + std::string(62, '\xCD') + "\xBC");
  const std::string left(8, ' ');
  EXPECT_EQ(screen.RowText(3), left + top);
  EXPECT_EQ(screen.RowText(4), left + side);
  const std::string title = left + Shown("\xBA") + "   " + "                  BOUNDARY CONDITIONS";
  EXPECT_EQ(screen.RowText(5).substr(0, title.size()), title);
  const std::string rows[] = {
      "The current field is the superposition of two components:",
      "  1) the component (Global field) which is induced from",
      "     the previous processing,",
      "  2) the component which must be defined by user in the",
      "     course of present processing.",
      "The present component is defined by:  2a) the boundary",
      "conditions,  2b) data on current, and  2c) F-points.",
      "                       Therefore:",
      "2a) If you define the flow rates at the open boundary",
      "    equal to zero, the flow through the open boundary",
      "    is induced by the flows of Global field;",
      "2a) If you define a flow rate at a part of the open",
      "    boundary different from zero, the flow through the",
      "    open boundary differs from that of the Global field;",
      "2b) The total current (two superposed components) match",
      "    data on current inside the sub-region.",
  };
  // The sixteen texts fill rows 6 to 21, right above the bottom line in row 22.
  for (int k = 0; k < 16; ++k) {
    const int row = 6 + k;
    std::string expected = rows[k];
    // Columns 13 to 69 are 57 cells; padding to that width makes the blanks after a short text
    // part of the comparison.
    expected.resize(57, ' ');
    std::string shown;
    for (int column = 13; column <= 69; ++column)
      shown += static_cast<char>(screen.at(row, column).ch);
    EXPECT_EQ(shown, expected) << "row " << row;
    // The side lines are compared as code points, since U+2551 does not fit the single char used
    // for the texts.
    EXPECT_EQ(screen.at(row, 9).ch, U'\u2551') << "row " << row;
    EXPECT_EQ(screen.at(row, 72).ch, U'\u2551') << "row " << row;
  }
  EXPECT_EQ(screen.RowText(22), left + bottom);
  EXPECT_EQ(screen.RowText(23), "      Press Enter to continue:");
  // The frame spans columns 7 to 75 of rows 3 to 23 in the colours of the screen.
  for (int row : {3, 12, 22, 23}) {
    for (int column : {7, 9, 40, 72, 75}) {
      EXPECT_EQ(screen.at(row, column).background, 14) << row << "," << column;
      EXPECT_EQ(screen.at(row, column).text, textColour) << row << "," << column;
    }
  }
  // One cell beyond each edge (columns 6 and 76, rows 2 and 24) must keep background 0, which pins
  // the size of the coloured area.
  EXPECT_EQ(screen.at(3, 6).background, 0);
  EXPECT_EQ(screen.at(3, 76).background, 0);
  EXPECT_EQ(screen.at(2, 9).background, 0);
  EXPECT_EQ(screen.at(24, 9).background, 0);
  EXPECT_FALSE(screen.CursorVisible());

  // After ENTER the video mode is restored: a clear screen and a visible cursor.
  const VirtualScreen after(out);
  for (int row = 1; row <= VirtualScreen::kRows; ++row) EXPECT_EQ(after.RowText(row), "") << row;
  EXPECT_TRUE(after.CursorVisible());
}

TEST(HelpScreen, ColourTextOnYellow) {
  WorkDir dir;
  WriteOpenBay(dir);
  // The first, empty line is the ENTER; the second carries text, and the run must still end with
  // status 0.
  const auto result = RunTrivo(dir, "\ndropped text\n");
  EXPECT_EQ(result.status, 0) << result.err;
  ASSERT_TRUE(dir.Exists("POMOC.AUX"));
  ExpectHelpScreen(result.out, 1);
}

TEST(HelpScreen, MonochromeTextWithMonoGph) {
  WorkDir dir;
  WriteOpenBay(dir);
  // The file is empty, so its presence alone has to turn the text colour from 1 to 15; the
  // background stays 14.
  dir.Write("MONO.GPH", "");
  const auto result = RunTrivo(dir, "\n\n");
  EXPECT_EQ(result.status, 0) << result.err;
  ExpectHelpScreen(result.out, 15);
}

TEST(HelpScreen, NotShownForARegionInsideTheFrame) {
  WorkDir dir;
  // The last point repeats the first because a coastline is not closed by itself. The ring from
  // 1.5 to 5.5 stays within 0 to 7.
  WriteInputs(dir, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,2.5,2.5",
              {"M1,1.5,1.5", "M1,1.5,5.5", "M1,5.5,5.5", "M1,5.5,1.5", "M1,1.5,1.5"});
  dir.Write("DOMAIN.BAU", "");
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;
  // Shows that the run got as far as writing its region, so the missing escape sequences below do
  // not come from an early stop.
  EXPECT_TRUE(dir.Exists("IZVOR.AUX"));
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace bravelt::trivo::test
