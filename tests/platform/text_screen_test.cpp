#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal.h"
#include "redirect.h"
#include "virtual_screen.h"

namespace bravelt {
namespace {

using test::CaptureStdout;
using test::VirtualScreen;

std::string Repeated(char c, int n) {
  return std::string(static_cast<std::size_t>(n), c);
}

// A framed box as the help screen draws it: a top line and a side line of 69 characters from
// column 7, on background 14 in text colour 1.
TEST(TextScreen, FrameCharactersLandInTheirCellsWithTheirColours) {
  std::string out = CaptureStdout([] {
    TextScreen::ClearScreen();
    TextScreen::SetBackColor(14);
    TextScreen::SetTextColor(1);
    TextScreen::SetTextPosition(3, 7);
    TextScreen::OutText("  \xC9" + Repeated('\xCD', 62) + "\xBB   ");
    TextScreen::SetTextPosition(4, 7);
    TextScreen::OutText("  \xBA" + Repeated(' ', 62) + "\xBA   ");
    TextScreen::SetCursorShape(kCursorHidden);
  });
  VirtualScreen screen(out);
  EXPECT_EQ(screen.at(3, 9).ch, U'\u2554');
  EXPECT_EQ(screen.at(3, 9).background, 14);
  EXPECT_EQ(screen.at(3, 9).text, 1);
  EXPECT_EQ(screen.at(3, 10).ch, U'\u2550');
  EXPECT_EQ(screen.at(3, 71).ch, U'\u2550');
  EXPECT_EQ(screen.at(3, 72).ch, U'\u2557');
  EXPECT_EQ(screen.at(4, 9).ch, U'\u2551');
  EXPECT_EQ(screen.at(4, 72).ch, U'\u2551');
  // The blanks of the lines carry the background too; outside them the screen stays black.
  EXPECT_EQ(screen.at(3, 7).background, 14);
  EXPECT_EQ(screen.at(3, 75).background, 14);
  EXPECT_EQ(screen.at(3, 6).background, 0);
  EXPECT_EQ(screen.at(3, 76).background, 0);
  EXPECT_EQ(screen.at(5, 9).ch, U' ');
  EXPECT_FALSE(screen.CursorVisible());
}

TEST(TextScreen, PositionsBelowOneAndBeyondTheScreenAreClamped) {
  struct Case {
    std::int32_t row, column;
    int shownRow, shownColumn;
  };
  const Case cases[] = {{0, 0, 1, 1},     {-5, 4, 1, 4},    {3, 0, 3, 1},
                        {26, 81, 25, 80}, {25, 80, 25, 80}, {12, 1000, 12, 80}};
  for (const Case& c : cases) {
    std::string out = CaptureStdout([&] {
      TextScreen::ClearScreen();
      TextScreen::SetTextPosition(c.row, c.column);
      TextScreen::OutText("X");
    });
    VirtualScreen screen(out);
    EXPECT_EQ(screen.at(c.shownRow, c.shownColumn).ch, U'X') << c.row << "," << c.column;
  }
}

// The PC colours in the terminal's ANSI numbering: the PC counts blue before red.
TEST(TextScreen, PcColoursBecomeTheirAnsiColours) {
  struct Case {
    int pc;
    const char* text;
    const char* background;
  };
  const Case cases[] = {
      {0, "\x1b[30m", "\x1b[40m"},   {1, "\x1b[34m", "\x1b[44m"},   {2, "\x1b[32m", "\x1b[42m"},
      {3, "\x1b[36m", "\x1b[46m"},   {4, "\x1b[31m", "\x1b[41m"},   {5, "\x1b[35m", "\x1b[45m"},
      {6, "\x1b[33m", "\x1b[43m"},   {7, "\x1b[37m", "\x1b[47m"},   {8, "\x1b[90m", "\x1b[100m"},
      {9, "\x1b[94m", "\x1b[104m"},  {12, "\x1b[91m", "\x1b[101m"}, {14, "\x1b[93m", "\x1b[103m"},
      {15, "\x1b[97m", "\x1b[107m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptureStdout([&] { TextScreen::SetTextColor(static_cast<std::int16_t>(c.pc)); }),
              c.text);
    EXPECT_EQ(CaptureStdout([&] { TextScreen::SetBackColor(c.pc); }), c.background);
  }
  // The virtual screen reads every colour back as the PC colour.
  std::string out = CaptureStdout([] {
    TextScreen::ClearScreen();
    for (int pc = 0; pc < 16; ++pc) {
      TextScreen::SetTextColor(static_cast<std::int16_t>(pc));
      TextScreen::SetBackColor(15 - pc);
      TextScreen::SetTextPosition(1, pc + 1);
      TextScreen::OutText("#");
    }
  });
  VirtualScreen screen(out);
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(screen.at(1, pc + 1).text, pc);
    EXPECT_EQ(screen.at(1, pc + 1).background, 15 - pc);
  }
}

TEST(TextScreen, RestoreVideoModeLeavesAClearScreenWithTheCursorHomeAndVisible) {
  std::string out = CaptureStdout([] {
    TextScreen::SetBackColor(1);
    TextScreen::SetTextColor(14);
    TextScreen::SetTextPosition(10, 10);
    TextScreen::OutText("notice");
    TextScreen::DisplayCursor(false);
    TextScreen::RestoreVideoMode();
  });
  VirtualScreen screen(out);
  EXPECT_EQ(screen.RowText(10), "");
  EXPECT_EQ(screen.at(10, 10).background, 0);
  EXPECT_EQ(screen.at(10, 10).text, 7);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_TRUE(screen.CursorVisible());
}

TEST(TextScreen, CursorOnAndOff) {
  EXPECT_FALSE(
      VirtualScreen(CaptureStdout([] { TextScreen::DisplayCursor(false); })).CursorVisible());
  EXPECT_TRUE(VirtualScreen(CaptureStdout([] {
                TextScreen::SetCursorShape(kCursorHidden);
                TextScreen::DisplayCursor(true);
              })).CursorVisible());
  EXPECT_TRUE(
      VirtualScreen(CaptureStdout([] { TextScreen::SetCursorShape(0x0607); })).CursorVisible());
}

// Console records and screen text together: plain text, CR LF and a text written at a position.
// After a stop the terminal gets plain colours and a visible cursor back, and only what the
// program left changed is restored.
TEST(TextScreen, GivingTheScreenBackUndoesOnlyWhatIsLeftChanged) {
  std::string changed = CaptureStdout([] {
    TextScreen::SetBackColor(14);
    TextScreen::DisplayCursor(false);
    terminal::GiveScreenBack();
  });
  EXPECT_EQ(changed, "\x1b[103m\x1b[?25l\x1b[0m\x1b[?25h");
  std::string restored = CaptureStdout([] {
    TextScreen::SetTextColor(1);
    TextScreen::SetCursorShape(kCursorHidden);
    TextScreen::RestoreVideoMode();
    terminal::GiveScreenBack();
  });
  EXPECT_EQ(restored, "\x1b[34m\x1b[?25l\x1b[0m\x1b[2J\x1b[H\x1b[?25h");
}

TEST(VirtualScreenRendering, ConsoleTextAndPositionedText) {
  VirtualScreen screen("\r\n Press ENTER to continue \x1b[5;3H\xE2\x95\x94x\r\nab\bc");
  EXPECT_EQ(screen.RowText(2), " Press ENTER to continue");
  EXPECT_EQ(screen.RowText(5), "  \u2554x");
  EXPECT_EQ(screen.RowText(6), "ac");
  EXPECT_EQ(screen.at(5, 3).ch, U'\u2554');
}

}  // namespace
}  // namespace bravelt
