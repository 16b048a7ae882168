// The boundary-conditions help screen, shown when a region that reaches beyond the window's
// frame is defined as a sub-region of a global field.
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "shared/text_fields.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

constexpr std::int32_t kTopRow = 3;
constexpr std::int32_t kFrameColumn = 7;
constexpr std::int32_t kTextColumn = 13;
constexpr std::size_t kFrameWidth = 69;
constexpr std::size_t kFrameInnerWidth = 62;
constexpr std::size_t kTextWidth = 57;
constexpr std::int32_t kSideLines = 20;
constexpr std::int32_t kBackground = 14;
constexpr std::int16_t kMonoText = 15;
constexpr std::int16_t kColourText = 1;

constexpr std::string_view kHelpTexts[] = {
    "                  BOUNDARY CONDITIONS",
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

std::string FrameLine(char left, char middle, char right) {
  return "  " + std::string(1, left) + std::string(kFrameInnerWidth, middle) +
         std::string(1, right) + "   ";
}

void WriteAt(std::int32_t row, std::int32_t column, const std::string& text) {
  TextScreen::SetTextPosition(row, column);
  TextScreen::OutText(text);
}

// The top line and the sides; the bottom line and the prompt come after the texts, over the
// last two side lines.
void DrawFrame() {
  WriteAt(kTopRow, kFrameColumn, FrameLine(kFrameTopLeft, kFrameHorizontal, kFrameTopRight));
  for (std::int32_t k = 1; k <= kSideLines; ++k)
    WriteAt(kTopRow + k, kFrameColumn, FrameLine(kFrameVertical, ' ', kFrameVertical));
}

// The help texts from the second row inside the frame, the bottom line right under them and the
// prompt under it.
void WriteTexts() {
  std::int32_t row = kTopRow + 1;
  for (std::string_view text : kHelpTexts) WriteAt(++row, kTextColumn, Padded(text, kTextWidth));
  WriteAt(++row, kFrameColumn, FrameLine(kFrameBottomLeft, kFrameHorizontal, kFrameBottomRight));
  WriteAt(++row, kFrameColumn, Padded("Press Enter to continue:", kFrameWidth));
}

}  // namespace

void HelpScreen(TrivoRun& run, Units& io) {
  if (!run.wrotePomoc || !run.globalFieldExists)
    return;
  TextScreen::ClearScreen();
  const std::int16_t textColour = io.Exists("MONO.GPH") ? kMonoText : kColourText;
  TextScreen::SetBackColor(kBackground);
  TextScreen::SetTextColor(textColour);
  DrawFrame();
  WriteTexts();
  TextScreen::SetCursorShape(kCursorHidden);
  io.Read(Console, kFree);
  TextScreen::RestoreVideoMode();
}

}  // namespace bravelt::trivo
