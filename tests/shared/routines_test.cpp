// The shared routines: grid indices, the number parser, the digit reader, the digit text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/stop.h"
#include "shared/digits.h"
#include "shared/grid.h"
#include "shared/parse_numbers.h"

namespace bravelt {
namespace {

// Indices start at 1 and run along a row first: with 5 columns, row 2, column 3 is 5 + 3 = 8. The
// second layer follows the 35 cells of the first, so its first cell is 36.
TEST(GridIndexTest, CornersOfBothLayers) {
  GridDims g;
  g.Set(7, 5);
  EXPECT_EQ(g.nrnc, 35);
  EXPECT_EQ(GridIndex(g, 1, 1), 1);
  EXPECT_EQ(GridIndex(g, 7, 5), 35);
  EXPECT_EQ(GridIndex(g, 2, 3), 8);
  EXPECT_EQ(GridIndex2(g, 1, 1), 36);
  EXPECT_EQ(GridIndex2(g, 7, 5), 70);
  EXPECT_EQ(GridIndex(g, 0, 1), -4);  // outside the layer: no check
}

struct ParseCase {
  std::string line;
  std::int32_t count;
  std::vector<float> values;  // the values expected (the first ones, on a failure)
  bool read;                  // every field was read
};

// Pads the text with blanks to the 80 characters that the tests pass as the line length; a longer
// text would be cut.
std::string Line80(std::string text) {
  text.resize(80, ' ');
  return text;
}

// Neighbouring separators count as one, so an empty field between commas yields no value, and
// fields after the requested count are ignored.
TEST(ParseNumbersTest, Fields) {
  const ParseCase cases[] = {
      {"1.5,2.5", 2, {1.5f, 2.5f}, true},
      {"1.5 2.5", 2, {1.5f, 2.5f}, true},
      {"1.5 , 2.5", 2, {1.5f, 2.5f}, true},
      {"1,,2", 2, {1, 2}, true},
      {",7", 1, {7}, true},
      {"3", 2, {3}, false},
      // Eleven blanks and 12345.6: the 15 characters read are the blanks and 1234.
      {"           12345.6", 1, {1234}, true},
      {"1234567890123456789", 1, {123456789012345.0f}, true},
      {"1.5a", 1, {}, false},
      {"1.5E2", 1, {150}, true},
      {"1 2 3 4", 2, {1, 2}, true},
      {"125", 1, {125}, true},
      {"", 1, {}, false},
      {" , ,", 1, {}, false},
      {"4 x", 2, {4}, false},
  };
  Units io;
  for (const ParseCase& c : cases) {
    // The vector has a place for every requested value, but only the places listed in the case are
    // compared afterwards.
    std::vector<float> values(static_cast<std::size_t>(c.count), -1);
    EXPECT_EQ(ParseNumbers(io, Line80(c.line), 80, c.count, values), c.read)
        << '"' << c.line << '"';
    for (std::size_t k = 0; k < c.values.size(); ++k)
      EXPECT_EQ(values[k], c.values[k]) << '"' << c.line << "\" value " << k + 1;
  }
}

// A length of 3 leaves "12 ", which has no second value, yet the first is already stored when the
// call fails. A length of 4 cuts the second field to its first digit, 3.
TEST(ParseNumbersTest, OnlyTheFirstLCharactersCount) {
  Units io;
  std::vector<float> vals(2, -1);
  EXPECT_FALSE(ParseNumbers(io, Line80("12 34"), 3, 2, vals));
  EXPECT_EQ(vals[0], 12);
  EXPECT_TRUE(ParseNumbers(io, Line80("12 34"), 4, 2, vals));
  EXPECT_EQ(vals[1], 3);
}

TEST(ReadDigitTest, FirstCharacter) {
  Units io;
  EXPECT_EQ(ReadDigit(io, Line80("7abc")), std::optional<std::int32_t>(7));
  // A digit further along the line does not count.
  EXPECT_EQ(ReadDigit(io, Line80("x7")), std::nullopt);
}

TEST(DigitsTest, CharacterKIsTheDigitOfK) {
  EXPECT_EQ(DIGITS, "1234567890");
  EXPECT_EQ(Digit(1), '1');
  EXPECT_EQ(Digit(9), '9');
  // The tenth character is 0, so 10 is the last valid argument, and 11 raises a Stop.
  EXPECT_EQ(Digit(10), '0');
  EXPECT_THROW(Digit(11), Stop);
}

}  // namespace
}  // namespace bravelt
