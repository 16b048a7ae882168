// The text-mode screen of the boxed screens, as ANSI/VT100 sequences on standard output.
// An 80 x 25 screen; rows and columns count from 1. Code-page 437 characters in the texts are
// shown as their UTF-8 equivalents.
#pragma once

#include <cstdint>
#include <string_view>

namespace bravelt {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
// The cursor shape that hides the cursor.
inline constexpr std::int16_t kCursorHidden = 0x2000;

namespace TextScreen {
void ClearScreen();
// Cursor off (false) or on (true).
void DisplayCursor(bool on);
// The cursor shape: CursorHidden hides it, any other shape shows it.
void SetCursorShape(std::int16_t shape);
// A row or column below 1 is taken as 1, one beyond the screen as the last.
void SetTextPosition(std::int32_t row, std::int32_t column);
void OutText(std::string_view text);
// The 16 colours of the PC text mode (0 black .. 15 bright white).
void SetTextColor(std::int16_t color);
void SetBackColor(std::int32_t color);
// Back to the start-up video mode: attributes reset, screen cleared, cursor home and visible.
void RestoreVideoMode();
}  // namespace TextScreen

}  // namespace bravelt
