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
  std::int32_t n;
  std::vector<float> vals;  // the values expected (the first ones, on a failure)
  std::int32_t ierr;
};

std::string Line80(std::string text) {
  text.resize(80, ' ');
  return text;
}

TEST(ParseNumbersTest, Fields) {
  const ParseCase cases[] = {
      {"1.5,2.5", 2, {1.5f, 2.5f}, 0},
      {"1.5 2.5", 2, {1.5f, 2.5f}, 0},
      {"1.5 , 2.5", 2, {1.5f, 2.5f}, 0},
      {"1,,2", 2, {1, 2}, 0},
      {",7", 1, {7}, 0},
      {"3", 2, {3}, 1},
      // Eleven blanks and 12345.6: the 15 characters read are the blanks and 1234.
      {"           12345.6", 1, {1234}, 0},
      {"1234567890123456789", 1, {123456789012345.0f}, 0},
      {"1.5a", 1, {}, 1},
      {"1.5E2", 1, {150}, 0},
      {"1 2 3 4", 2, {1, 2}, 0},
      {"125", 1, {125}, 0},
      {"", 1, {}, 1},
      {" , ,", 1, {}, 1},
      {"4 x", 2, {4}, 1},
  };
  Units io;
  for (const ParseCase& c : cases) {
    std::vector<float> vals(static_cast<std::size_t>(c.n), -1);
    std::int32_t ierr = -1;
    ParseNumbers(io, Line80(c.line), 80, c.n, vals, ierr);
    EXPECT_EQ(ierr, c.ierr) << '"' << c.line << '"';
    for (std::size_t k = 0; k < c.vals.size(); ++k)
      EXPECT_EQ(vals[k], c.vals[k]) << '"' << c.line << "\" value " << k + 1;
  }
}

TEST(ParseNumbersTest, OnlyTheFirstLCharactersCount) {
  Units io;
  std::vector<float> vals(2, -1);
  std::int32_t ierr = -1;
  ParseNumbers(io, Line80("12 34"), 3, 2, vals, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(vals[0], 12);
  ParseNumbers(io, Line80("12 34"), 4, 2, vals, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(vals[1], 3);
}

TEST(ReadDigitTest, FirstCharacter) {
  Units io;
  std::int32_t ival = -1, ierr = -1;
  ReadDigit(io, Line80("7abc"), ival, ierr);
  EXPECT_EQ(ival, 7);
  EXPECT_EQ(ierr, 0);
  ReadDigit(io, Line80("x7"), ival, ierr);
  EXPECT_EQ(ierr, 1);
}

TEST(DigitsTest, CharacterKIsTheDigitOfK) {
  EXPECT_EQ(DIGITS, "1234567890");
  EXPECT_EQ(Digit(1), '1');
  EXPECT_EQ(Digit(9), '9');
  EXPECT_EQ(Digit(10), '0');
  EXPECT_THROW(Digit(11), Stop);
}

}  // namespace
}  // namespace bravelt
