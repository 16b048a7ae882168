// A small terminal for tests: renders what a program wrote to standard output (text, CR, LF,
// and the ANSI sequences that the text screen layer writes) into an 80 x 25 grid of
// characters with their text and background colours (PC colour numbers 0..15).
#pragma once

#include <string>
#include <string_view>

namespace bravelt::test {

struct ScreenCell {
  char32_t ch = U' ';
  int text = 7;        // text colour of the cell
  int background = 0;  // background colour of the cell
};

class VirtualScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  explicit VirtualScreen(std::string_view output);
  // Row and column from 1.
  const ScreenCell& at(int row, int column) const;
  // The characters of a row as UTF-8, trailing blanks removed.
  std::string RowText(int row) const;
  bool CursorVisible() const { return cursorVisible_; }
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  // Whether text written next would have the terminal's plain colours (7 on 0).
  bool PlainColours() const {
    return pen_.text == ScreenCell{}.text && pen_.background == ScreenCell{}.background;
  }

 private:
  ScreenCell cells_[kRows][kColumns];
  bool cursorVisible_ = true;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  ScreenCell pen_;            // the colours that text written next gets
  bool wrapPending_ = false;  // the last column was written: the next character wraps

  void Clear();
  void NewLine();
  void Put(char32_t ch);
  void SelectGraphics(int parameter);
  // One control sequence from output at i (advancing i past it).
  void ControlSequence(std::string_view output, std::size_t& i);
  // A control character, or a character to show, from output at i (advancing i).
  void Character(std::string_view output, std::size_t& i);
};

}  // namespace bravelt::test
