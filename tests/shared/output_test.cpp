// Numbers and texts written under a format: the field texts, rounding, asterisks, records.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/record.h"

namespace bravelt {
namespace {

// One row of the table: a value, the format it is written under and the exact record expected.
// Single-precision cases also keep their value as a double here; One narrows it when it makes the
// call.
struct RealCase {
  double value;
  bool single;  // written from a single-precision item
  const char* format;
  const char* text;
};

// Writes the value of one row and returns its record. The cast to float matters because the item's
// type decides how many significant digits are kept: 1234.56789 as a single gives 1234.568 and
// then zeros, so F10.4 shows 1234.5680.
std::string One(const RealCase& c) {
  std::vector<std::string> r = c.single ? FormatRecords(c.format, static_cast<float>(c.value))
                                        : FormatRecords(c.format, c.value);
  // This check does not end the function, so the return below still has to cope with an empty
  // result.
  EXPECT_EQ(r.size(), 1u);
  return r.empty() ? "" : r[0];
}

// Rounding works on decimal digits. A double is first taken to sixteen significant digits, ties to
// even, so 1125899906842624.5 becomes 1125899906842624. Cutting those digits to the format's
// decimals then rounds a half away from zero: 0.125 gives .13 and 2.5 gives 3. Digits beyond the
// kept ones are written as zeros.
TEST(RealOutput, TableOfFieldTexts) {
  // The width is tested after rounding: 9.996 under F6.2 carries to 10.00 and fits with one blank,
  // while -9.996 under F5.2 needs the six characters of -10.00 and becomes five asterisks. A value
  // that rounds to zero loses its minus sign, as -0.004 does under F7.2. An exponent of three
  // digits takes the place of the letter E, so 1.0E99 ends in +100.
  const RealCase cases[] = {
      {0.5, false, "(F7.2)", "    .50"},
      {-0.25, false, "(F7.2)", "   -.25"},
      {0, false, "(F7.2)", "    .00"},
      {-0.004, false, "(F7.2)", "    .00"},
      {0.125, false, "(F6.2)", "   .13"},
      {0.995, true, "(F7.2)", "   1.00"},
      {1234.56789, true, "(F10.4)", " 1234.5680"},
      {123456789.0, true, "(F15.2)", "   123456800.00"},
      {-1234.5, false, "(F7.2)", "*******"},
      {0.3, false, "(F4.0)", "  0."},
      {1234.0, false, "(E10.4)", " .1234E+04"},
      {0, false, "(E15.6)", "    .000000E+00"},
      {9.9999, false, "(E10.2)", "   .10E+02"},
      {1.25, false, "(E8.2)", " .13E+01"},
      {-0.00123456, false, "(E13.5)", "  -.12346E-02"},
      {1.0E-38, true, "(E13.5)", "   .10000E-37"},
      {1.0E150, false, "(E12.4)", "   .1000+151"},
      // Beyond the table: carries, the zero rules, the digit caps, the exponent forms.
      {0.6, false, "(F4.0)", "  1."},
      {-0.6, false, "(F4.0)", " -1."},
      {-0.3, false, "(F4.0)", "  0."},
      {0.0004, false, "(F7.2)", "    .00"},
      {-0.0004, false, "(F4.0)", "  0."},
      {0.006, false, "(F7.2)", "    .01"},
      {9.996, false, "(F6.2)", " 10.00"},
      {-9.996, false, "(F5.2)", "*****"},
      {99.5, false, "(F4.0)", "100."},
      {-0.0, false, "(F6.2)", "   .00"},
      {-0.0, false, "(E10.3)", "  .000E+00"},
      {-0.00004, false, "(E10.2)", "  -.40E-04"},
      {0.05, false, "(F5.3)", " .050"},
      {12.5, false, "(F3.0)", "13."},
      {2.5, false, "(F3.0)", " 3."},
      {0.1, false, "(F20.18)", " .100000000000000000"},
      {0.1, true, "(F12.10)", " .1000000000"},
      {1.0 / 3.0, false, "(F20.18)", " .333333333333333300"},
      {1234.56789, true, "(E15.9)", " .123456800E+04"},
      {1.0E-150, false, "(E12.4)", "   .1000-149"},
      {9.99996E99, false, "(E12.4)", "   .1000+101"},
      {1.0E98, false, "(E10.4)", " .1000E+99"},
      {1.0E99, false, "(E10.4)", " .1000+100"},
      {123.0, false, "(E6.2)", "******"},
      {1.0e10, false, "(F5.1)", "*****"},
      {4.9e-324, false, "(E12.4)", "   .4941-323"},
      // Sixteen significant digits: a value halfway between two goes to the even one; values
      // at the ends of the range and beyond it.
      {1125899906842624.5, false, "(F20.1)", "  1125899906842624.0"},
      {1125899906842625.5, false, "(F20.1)", "  1125899906842626.0"},
      {4503599627370495.5, false, "(E24.17)", "  .45035996273704960E+16"},
      {0.1 + 0.2, false, "(E25.17)", "   .30000000000000000E+00"},
      {9999999999999998.0, false, "(F20.1)", "  9999999999999998.0"},
      {1.0e16, false, "(E22.16)", " .1000000000000000E+17"},
      {1.0e-7, false, "(E22.16)", " .1000000000000000E-06"},
      {9.99999999999999955e-8, false, "(E22.16)", " .1000000000000000E-06"},
      {0.99999999999999989, false, "(F19.16)", "  .9999999999999999"},
      {-2.5e-7, false, "(F12.9)", " -.000000250"},
      {123456.789, false, "(F30.20)", "   123456.78900000000000000000"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(One(c), c.text) << c.value << " under " << c.format;
}

// The minus sign counts towards the width: -123 just fills I4, while -1234 needs five places and
// turns into asterisks.
TEST(IntegerOutput, RightAlignedOrAsterisks) {
  EXPECT_EQ(FormatRecords("(I4)", 0)[0], "   0");
  EXPECT_EQ(FormatRecords("(I4)", 12345)[0], "****");
  EXPECT_EQ(FormatRecords("(I4)", -123)[0], "-123");
  EXPECT_EQ(FormatRecords("(I4)", -1234)[0], "****");
  // std::int8_t is usually a character type, so this also makes sure that 7 goes out as a digit
  // and not as the character with code 7.
  EXPECT_EQ(FormatRecords("(I1)", std::int8_t{7})[0], "7");
  EXPECT_EQ(FormatRecords("(I6)", std::int16_t{-32768})[0], "-32768");
  // The smallest 32-bit value is spelled as a difference because 2147483648 does not fit an int
  // literal.
  EXPECT_EQ(FormatRecords("(I12)", std::int32_t{-2147483647 - 1})[0], " -2147483648");
}

// A width larger than the text puts blanks on the left, a smaller one keeps the leftmost
// characters, and A without a width takes the text's own length.
TEST(TextOutput, WidthsLiteralsAndBlanks) {
  std::string name = "ABCDE";
  EXPECT_EQ(FormatRecords("(A8)", name)[0], "   ABCDE");
  EXPECT_EQ(FormatRecords("(A3)", name)[0], "ABC");
  EXPECT_EQ(FormatRecords("(A)", name)[0], "ABCDE");
  // Two apostrophes inside a literal stand for one in the record.
  EXPECT_EQ(FormatRecords("(1X,'It''s',2X,A)", "x")[0], " It's  x");
  EXPECT_EQ(FormatRecords("(' Say \"Bi\":',\\)")[0], " Say \"Bi\":");
}

TEST(RecordWalk, RevertsToANewRecordWhenItemsOutlastTheFormat) {
  std::vector<std::int32_t> codes(200);
  // Values from 0 to 9 fit I1, so no asterisks can hide a wrong order.
  for (int i = 0; i < 200; ++i) codes[static_cast<std::size_t>(i)] = i % 10;
  std::vector<std::string> r = FormatRecords("(80I1)", codes);
  // A fatal check, since the lines below index up to r[2].
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].size(), 80u);
  EXPECT_EQ(r[1].size(), 80u);
  // The 200 items split into 80, 80 and 40. The last record starts with item 160, whose code is 0.
  EXPECT_EQ(r[2], "0123456789012345678901234567890123456789");

  std::vector<std::int32_t> six = {1, 2, 3, 4, 5, 6};
  // The whole format starts again for each new record, so the literal is repeated along with the
  // numbers.
  EXPECT_EQ(FormatRecords("(' N',2I3)", six),
            (std::vector<std::string>{" N  1  2", " N  3  4", " N  5  6"}));
}

TEST(RecordWalk, RepeatedDescriptorsGoOnAcrossItemsAndWidths) {
  std::array<std::int16_t, 5> codes = {7, -3, 0, 12, 9};
  // The first three codes go to I1, where -3 needs two places and becomes an asterisk; 12 and 9 go
  // to I3.
  EXPECT_EQ(FormatRecords("(3I1,2I3)", codes)[0], "7*0 12  9");
  std::array<std::int32_t, 2> first = {1, 2};
  std::array<std::int32_t, 3> second = {3, 4, 5};
  // Both arrays form one run of items: the four places of the first record take 1, 2 and then 3, 4
  // from the second array, and 5 is left for a new record.
  EXPECT_EQ(FormatRecords("(4I2)", first, second), (std::vector<std::string>{" 1 2 3 4", " 5"}));
  float x[2] = {1.5f, 2.5f};
  EXPECT_EQ(FormatRecords("(3F4.1,I2)", std::span<float>(x), 0.5f, 7)[0], " 1.5 2.5  .5 7");
}

// Literals are still written until a descriptor needs an item that is not there. With the value 5
// given, the closing literal follows it, and the end of the format starts no further record.
TEST(RecordWalk, StopsAtTheFirstDataDescriptorWithoutAnItem) {
  EXPECT_EQ(FormatRecords("(' Row:',I4,' end')"), std::vector<std::string>{" Row:"});
  EXPECT_EQ(FormatRecords("(' Row:',I4,' end')", 5), std::vector<std::string>{" Row:   5 end"});
  EXPECT_EQ(FormatRecords("(I2,' and',I2)", 1), std::vector<std::string>{" 1 and"});
}

TEST(RecordWalk, SlashesEndRecords) {
  // The slash ends the first record and the end of the format ends the second, so two empty
  // records come out.
  EXPECT_EQ(FormatRecords("(/)"), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(FormatRecords("()"), std::vector<std::string>{""});
  EXPECT_EQ(FormatRecords("(/,' Press ENTER to continue ',\\)"),
            (std::vector<std::string>{"", " Press ENTER to continue "}));
  EXPECT_EQ(FormatRecords("(I2/I2)", 1, 2), (std::vector<std::string>{" 1", " 2"}));
}

TEST(RecordWalk, MixedItemsAndSpans) {
  float x[3] = {1.5f, -2.25f, 1.0e-5f};
  std::int32_t nr = 12, nc = 34, iout = 0;
  EXPECT_EQ(FormatRecords("(3I4,3E15.6)", nr, nc, iout, std::span<float>(x))[0],
            "  12  34   0    .150000E+01   -.225000E+01    .100000E-04");
  std::vector<double> v = {0.5, 0.25};
  EXPECT_EQ(FormatRecords("(2F6.3)", v)[0], "  .500  .250");
  std::array<std::int16_t, 3> counts = {1, -2, 300};
  EXPECT_EQ(FormatRecords("(3I4)", counts)[0], "   1  -2 300");
  std::vector<std::string> names = {"AB", "CD"};
  EXPECT_EQ(FormatRecords("(2A3)", names)[0], " AB CD");
}

}  // namespace
}  // namespace bravelt
