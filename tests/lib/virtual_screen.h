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
  static constexpr int Rows = 25;
  static constexpr int Columns = 80;

  explicit VirtualScreen(std::string_view output);
  // Row and column from 1.
  const ScreenCell& at(int row, int column) const;
  // The characters of a row as UTF-8, trailing blanks removed.
  std::string row_text(int row) const;
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }

 private:
  ScreenCell cells_[Rows][Columns];
  bool cursor_visible_ = true;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
};

}  // namespace bravelt::test
