#include "platform/text_screen.h"

#include <string>

#include "platform/cp437.h"
#include "platform/standard_output.h"
#include "platform/terminal.h"

namespace bravelt {

namespace {

// The ANSI colour (0..7) of each of the eight PC colours: the PC counts blue, green, cyan,
// red, magenta, brown, grey; ANSI counts red, green, yellow, blue, magenta, cyan, white.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// The first SGR parameter of each range of colours: normal and bright, text and background.
constexpr int kSgrText = 30, kSgrBrightText = 90, kSgrBackground = 40, kSgrBrightBackground = 100;
// The PC colour number is in the low four bits; 8 and above are the bright ones.
constexpr std::int32_t kPcColourBits = 15;
constexpr int kPcBright = 8;

// Everything goes straight to standard output, as the console's records do, so that the
// order of screen operations and console records is kept.
void Emit(std::string_view bytes) {
  BufferOutput(bytes);  // a screen that cannot be written to shows nothing
}

// The SGR parameter of a PC colour: the low four bits give the colour, 8..15 the bright ones.
int ColorParameter(std::int32_t color, int normalBase, int brightBase) {
  int pc = static_cast<int>(color & kPcColourBits);
  return pc < kPcBright ? normalBase + kAnsiOfPc[pc] : brightBase + kAnsiOfPc[pc - kPcBright];
}

int Clamp(std::int32_t v, int last) {
  if (v < 1)
    return 1;
  if (v > last)
    return last;
  return static_cast<int>(v);
}

}  // namespace

namespace TextScreen {

void ClearScreen() {
  Emit("\x1b[2J\x1b[H");
}

void DisplayCursor(bool on) {
  terminal::ShowCursor(on);
}

void SetCursorShape(std::int16_t shape) {
  DisplayCursor(shape != kCursorHidden);
}

void SetTextPosition(std::int32_t row, std::int32_t column) {
  Emit("\x1b[" + std::to_string(Clamp(row, kScreenRows)) + ";" +
       std::to_string(Clamp(column, kScreenColumns)) + "H");
}

void OutText(std::string_view text) {
  Emit(Cp437ToUtf8(text));
}

void SetTextColor(std::int16_t color) {
  terminal::SetColour(terminal::ColourLayer::Text, ColorParameter(color, kSgrText, kSgrBrightText));
}

void SetBackColor(std::int32_t color) {
  terminal::SetColour(terminal::ColourLayer::Background,
                      ColorParameter(color, kSgrBackground, kSgrBrightBackground));
}

void RestoreVideoMode() {
  Emit("\x1b[0m\x1b[2J\x1b[H\x1b[?25h");
  terminal::ScreenReset();
}

}  // namespace TextScreen

}  // namespace bravelt
