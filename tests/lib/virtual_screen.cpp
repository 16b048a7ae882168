// A form feed is a new page (the screen cleared, the cursor home); a line feed also returns the
// cursor to column 1, as a terminal's output processing does.
#include "virtual_screen.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace bravelt::test {

namespace {

// ANSI colour number to PC colour number (the mapping is its own inverse).
constexpr int kPcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// One UTF-8 character from text at i (advancing i); a malformed byte stands for itself.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  // The lead byte gives the number of continuation bytes and the top bits; each further byte adds
  // six bits. E2 94 80 gives 2, then 0x94, then 0x2500.
  auto byte = static_cast<unsigned char>(text[i++]);
  int extra = 0;
  char32_t ch = byte;
  if (byte >= 0xF0) {
    extra = 3;
    ch = byte & 0x07;
  } else if (byte >= 0xE0) {
    extra = 2;
    ch = byte & 0x0F;
  } else if (byte >= 0xC0) {
    extra = 1;
    ch = byte & 0x1F;
  } else {
    // ASCII, and also a continuation byte that stands without a lead byte.
    return ch;
  }
  for (int k = 0; k < extra && i < text.size(); ++k) {
    auto next = static_cast<unsigned char>(text[i]);
    // A byte that does not continue the character is not consumed; the next call begins with it.
    if ((next & 0xC0) != 0x80)
      break;
    ch = (ch << 6) | (next & 0x3F);
    ++i;
  }
  return ch;
}

}  // namespace

// Replays the whole output at once. Both branches move i past what they handled, which is what
// makes the loop end.
VirtualScreen::VirtualScreen(std::string_view output) {
  pen_ = ScreenCell{};
  std::size_t i = 0;
  while (i < output.size()) {
    if (output[i] == '\x1b')
      ControlSequence(output, i);
    else
      Character(output, i);
  }
}

// Fills with the pen's current colours, so a colour set before the clearing shows on the whole
// screen. The cursor stays where it is.
void VirtualScreen::Clear() {
  for (auto& row : cells_)
    for (auto& cell : row) cell = ScreenCell{U' ', pen_.text, pen_.background};
}

// On the last row the screen scrolls and the cursor stays on that row. A pending wrap is left for
// the caller to reset.
void VirtualScreen::NewLine() {
  cursorColumn_ = 1;
  if (cursorRow_ < kRows) {
    ++cursorRow_;
    return;
  }
  // Goes from the top down, so that each row is copied before it is overwritten.
  for (int r = 0; r + 1 < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) cells_[r][c] = cells_[r + 1][c];
  for (int c = 0; c < kColumns; ++c)
    cells_[kRows - 1][c] = ScreenCell{U' ', pen_.text, pen_.background};
}

// After a character in the last column the cursor waits there, and the next printed character
// makes the new line. A full row followed by a line feed therefore moves down one row, not two.
void VirtualScreen::Put(char32_t ch) {
  if (wrapPending_) {
    NewLine();
    wrapPending_ = false;
  }
  cells_[cursorRow_ - 1][cursorColumn_ - 1] = ScreenCell{ch, pen_.text, pen_.background};
  if (cursorColumn_ < kColumns)
    ++cursorColumn_;
  else
    wrapPending_ = true;
}

void VirtualScreen::SelectGraphics(int p) {
  if (p == 0) {
    pen_ = ScreenCell{};
  } else if (p >= 30 && p <= 37) {
    // For example 31 (ANSI red) becomes PC colour 4, and 91 its bright form 12.
    pen_.text = kPcOfAnsi[p - 30];
  } else if (p >= 90 && p <= 97) {
    pen_.text = 8 + kPcOfAnsi[p - 90];
  } else if (p >= 40 && p <= 47) {
    pen_.background = kPcOfAnsi[p - 40];
  } else if (p >= 100 && p <= 107) {
    pen_.background = 8 + kPcOfAnsi[p - 100];
  } else {
    // Unknown codes throw, so that output the screen cannot show faithfully is not passed over
    // silently.
    throw std::runtime_error("virtual screen: unknown SGR " + std::to_string(p));
  }
}

// ESC "[", a private marker, parameters, final byte.
void VirtualScreen::ControlSequence(std::string_view output, std::size_t& i) {
  if (i + 1 >= output.size() || output[i + 1] != '[')
    throw std::runtime_error("virtual screen: escape without [");
  i += 2;
  bool privateMode = i < output.size() && output[i] == '?';
  if (privateMode)
    ++i;
  std::vector<int> params;
  std::string number;
  while (i < output.size() && ((output[i] >= '0' && output[i] <= '9') || output[i] == ';')) {
    if (output[i] == ';') {
      // A semicolon closes a parameter even when it is empty: ";5H" gives 0 and 5, which means row
      // 1, column 5.
      params.push_back(number.empty() ? 0 : std::stoi(number));
      number.clear();
    } else {
      number += output[i];
    }
    ++i;
  }
  if (i >= output.size())
    throw std::runtime_error("virtual screen: unfinished sequence");
  // The last parameter has no semicolon after it. With neither digits nor semicolons the list
  // stays empty.
  if (!number.empty() || !params.empty())
    params.push_back(number.empty() ? 0 : std::stoi(number));
  char final = output[i++];
  // A parameter of 0 counts as missing and takes the default, so "0;0H" also goes to row 1, column
  // 1.
  auto param = [&](std::size_t k, int dflt) {
    return k < params.size() && params[k] != 0 ? params[k] : dflt;
  };
  if (privateMode) {
    if (param(0, 0) != 25 || (final != 'h' && final != 'l'))
      throw std::runtime_error("virtual screen: unknown private sequence");
    cursorVisible_ = final == 'h';
  } else if (final == 'H') {
    // Positions beyond the screen are moved to its edge, which keeps the cursor valid as an index
    // in Put.
    cursorRow_ = std::min(std::max(param(0, 1), 1), kRows);
    cursorColumn_ = std::min(std::max(param(1, 1), 1), kColumns);
    wrapPending_ = false;
  } else if (final == 'J') {
    if (param(0, 0) != 2)
      throw std::runtime_error("virtual screen: unknown erase");
    Clear();
  } else if (final == 'm') {
    // A bare "m" is the same as "0m" and resets the pen.
    if (params.empty())
      params.push_back(0);
    for (int p : params) SelectGraphics(p);
  } else {
    throw std::runtime_error(std::string("virtual screen: unknown sequence ") + final);
  }
}

void VirtualScreen::Character(std::string_view output, std::size_t& i) {
  char c = output[i];
  if (c == '\r') {
    cursorColumn_ = 1;
    wrapPending_ = false;
  } else if (c == '\n') {  // a terminal's output processing makes it CR LF
    NewLine();
    wrapPending_ = false;
  } else if (c == '\f') {  // a new page
    Clear();
    cursorRow_ = cursorColumn_ = 1;
    wrapPending_ = false;
  } else if (c == '\t') {
    // Tab stops are at 9, 17, 25 and so on: columns 1 to 8 go to 9, and column 9 goes to 17. The
    // last column is the limit.
    cursorColumn_ = std::min((cursorColumn_ - 1) / 8 * 8 + 9, int{kColumns});
    wrapPending_ = false;
  } else if (c == '\b') {
    if (cursorColumn_ > 1)
      --cursorColumn_;
    wrapPending_ = false;
  } else if (static_cast<unsigned char>(c) >= 32) {
    // DecodeUtf8 has already moved i past the character, so the increment below must be skipped.
    Put(DecodeUtf8(output, i));
    return;
  }
  ++i;  // other control characters show nothing
}

// Rows and columns count from 1, as the cursor does.
const ScreenCell& VirtualScreen::at(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns)
    throw std::out_of_range("virtual screen: no cell " + std::to_string(row) + "," +
                            std::to_string(column));
  return cells_[row - 1][column - 1];
}

std::string VirtualScreen::RowText(int row) const {
  std::string text;
  // Blanks at the end are dropped whatever their colours; a blank row gives an empty text.
  int last = kColumns;
  while (last > 0 && at(row, last).ch == U' ') --last;
  for (int c = 1; c <= last; ++c) AppendUtf8(text, at(row, c).ch);
  return text;
}

}  // namespace bravelt::test
