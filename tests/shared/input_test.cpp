// Formatted input: fields of w characters that end early at a comma or the record end, blanks
// ignored, implied decimals, exponent forms, text fields, record ends, end of file and errors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "in_dir.h"
#include "platform/io_errors.h"
#include "shared/record.h"

namespace bravelt {
namespace {

using test::Crlf;

TEST(FormattedInput, CommaEndsAFieldOnlyWithinItsWidth) {
  Units io;
  std::int32_t a = -1, b = -1;
  // The first field is the four characters "   1"; the second starts at "2" and ends at the comma.
  io.ReadText("   12,34", "(2I4)", a, b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  // With one blank the comma falls inside the first field and ends it.
  io.ReadText(" 12,34", "(2I4)", a, b);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 34);
}

struct RealInput {
  const char* record;
  const char* format;
  double value;
};

TEST(FormattedInput, RealFields) {
  const RealInput cases[] = {
      {"     125", "(E8.2)", 1.25},
      {"125", "(G15.0)", 125},
      {"1.5+3", "(F8.0)", 1500},
      {"1.5-3", "(F8.0)", 0.0015},
      {"  1.5 D 2", "(F9.0)", 150},
      {"2.5e-1", "(F8.3)", 0.25},
      {"-125", "(F8.1)", -12.5},
      {"125E1", "(E8.2)", 12.5},
      {"  -.5", "(F5.2)", -0.5},
      {"     ", "(F5.2)", 0},
      {"", "(F5.2)", 0},
      {"  -  ", "(F5.2)", 0},
      {"1 2\t3", "(F5.0)", 123},
      {"123456", "(F3.0)", 123},
      {"1.0,9", "(F8.2)", 1},
  };
  Units io;
  for (const RealInput& c : cases) {
    double v = -99;
    EXPECT_EQ(io.ReadTextStatus(c.record, c.format, v), 0) << c.record;
    EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.record << "\" under " << c.format;
  }
}

TEST(FormattedInput, SingleIsRoundedOnceFromTheDecimalText) {
  Units io;
  float x = 0;
  // 1.00000005960464477539 lies exactly half-way between two floats; rounding through a
  // double first would go to the wrong neighbour for the text below.
  io.ReadText("1.000000059604644775390625001", "(F40.0)", x);
  EXPECT_EQ(x, 1.00000011920928955078125f);
  io.ReadText("0.1", "(F5.0)", x);
  EXPECT_EQ(x, 0.1f);
}

// Reads the text as one field into a Real and compares with the C library's value of it: the
// same value (and sign of a zero), or an out-of-range error where the library gives infinity.
template <class Real>
void ExpectTheCLibrarysValue(Units& io, const std::string& text) {
  Real expected;
  if constexpr (std::is_same_v<Real, float>)
    expected = std::strtof(text.c_str(), nullptr);
  else
    expected = std::strtod(text.c_str(), nullptr);
  Real value = -99;
  int status = io.ReadTextStatus(text, "(F" + std::to_string(text.size()) + ".0)", value);
  if (std::isinf(expected)) {
    EXPECT_EQ(status, kIoErrorBase + ErrRealOutOfRange) << text;
    return;
  }
  ASSERT_EQ(status, 0) << text;
  EXPECT_EQ(value, expected) << text;
  EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
}

// A real field gives the value that the C library's conversion gives for the same decimal
// text, in both precisions, over fields of every shape the programs read: short and long digit
// strings, leading zeros, exponents around the edges of the single-precision range (where the
// values are subnormal, underflow to zero or overflow).
TEST(FormattedInput, RealsAreTheCLibrarysValueOfTheirText) {
  std::mt19937 random(20261231);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const int exponentRanges[][2] = {{-5, 5}, {-50, -36}, {30, 40}, {-330, -300}, {300, 320}};
  Units io;
  for (int k = 0; k < 40000; ++k) {
    std::string text;
    if (pick(0, 3) == 0)
      text += pick(0, 1) ? '-' : '+';
    int integerDigits = pick(0, pick(0, 1) ? 3 : 25);
    for (int i = 0; i < integerDigits; ++i) text += static_cast<char>('0' + pick(0, 9));
    text += '.';
    int fractionDigits = pick(integerDigits == 0 ? 1 : 0, pick(0, 1) ? 4 : 30);
    for (int i = 0; i < fractionDigits; ++i) text += static_cast<char>('0' + pick(0, 9));
    if (pick(0, 1)) {
      const int* range = exponentRanges[pick(0, 4)];
      text += 'E';
      text += std::to_string(pick(range[0], range[1]));
    }
    ExpectTheCLibrarysValue<float>(io, text);
    ExpectTheCLibrarysValue<double>(io, text);
  }
}

// Reading stores into its items, so an item of a read must be a variable that may be written;
// a write takes constants as well.
template <class T>
concept ReadableInto = requires(Units& io, T&& item) {
  io.ReadText("1", "(A1)", std::forward<T>(item));
};
template <class T>
concept WritableFrom = requires(Units& io, T&& item) {
  io.Write(Console, "(A1)", std::forward<T>(item));
};

static_assert(ReadableInto<std::string&>);
static_assert(ReadableInto<float&>);
static_assert(ReadableInto<std::span<std::int32_t>>);
static_assert(ReadableInto<std::vector<float>&>);
static_assert(ReadableInto<std::array<std::int16_t, 3>&>);
static_assert(!ReadableInto<const std::string&>);
static_assert(!ReadableInto<const float&>);
static_assert(!ReadableInto<float>);  // a temporary
static_assert(!ReadableInto<std::string_view>);
static_assert(!ReadableInto<const char (&)[6]>);
static_assert(!ReadableInto<std::span<const std::int32_t>>);
static_assert(!ReadableInto<const std::vector<float>&>);
static_assert(WritableFrom<const std::string&>);
static_assert(WritableFrom<const float&>);
static_assert(WritableFrom<std::string_view>);
static_assert(WritableFrom<const char (&)[6]>);
static_assert(WritableFrom<std::span<const std::int32_t>>);
static_assert(WritableFrom<const std::vector<float>&>);

TEST(FormattedInput, IntegerFieldsAndTheirRanges) {
  Units io;
  std::int32_t i = 0;
  std::int16_t s = 0;
  std::int8_t b = 0;
  EXPECT_EQ(io.ReadTextStatus(" -12", "(I4)", i), 0);
  EXPECT_EQ(i, -12);
  EXPECT_EQ(io.ReadTextStatus("+7", "(I4)", i), 0);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(io.ReadTextStatus("-2147483648", "(I11)", i), 0);
  EXPECT_EQ(i, INT32_MIN);
  EXPECT_EQ(io.ReadTextStatus("2147483648", "(I11)", i), kIoErrorBase + ErrIntegerOverflow);
  EXPECT_EQ(io.ReadTextStatus("40000", "(I5)", s), kIoErrorBase + ErrIntegerOverflow);
  EXPECT_EQ(io.ReadTextStatus("-128", "(I4)", b), 0);
  EXPECT_EQ(b, -128);
  EXPECT_EQ(io.ReadTextStatus("   -", "(I4)", i), kIoErrorBase + ErrInvalidCharacter);
  EXPECT_EQ(io.ReadTextStatus("1.5", "(I4)", i), kIoErrorBase + ErrInvalidCharacter);
}

TEST(FormattedInput, ErrorsGiveTheirStatus) {
  Units io;
  float x = 0;
  double d = 0;
  std::int32_t i = 0;
  std::string t(4, ' ');
  EXPECT_EQ(io.ReadTextStatus("1.5x", "(F4.0)", x), kIoErrorBase + ErrInvalidCharacter);
  EXPECT_EQ(io.ReadTextStatus("1e", "(F4.0)", x), kIoErrorBase + ErrInvalidCharacter);
  EXPECT_EQ(io.ReadTextStatus("1E39", "(E8.0)", x), kIoErrorBase + ErrRealOutOfRange);
  EXPECT_EQ(io.ReadTextStatus("1E39", "(E8.0)", d), 0);
  EXPECT_DOUBLE_EQ(d, 1e39);
  EXPECT_EQ(io.ReadTextStatus("12", "(I4)", x), kIoErrorBase + ErrDescriptorMismatch);
  EXPECT_EQ(io.ReadTextStatus("12", "(F4.0)", i), kIoErrorBase + ErrDescriptorMismatch);
  EXPECT_EQ(io.ReadTextStatus("12", "(A4)", i), kIoErrorBase + ErrDescriptorMismatch);
  EXPECT_EQ(io.ReadTextStatus("12", "('x',I4)", i), kIoErrorBase + ErrDescriptorMismatch);
  EXPECT_EQ(io.ReadTextStatus("12", "(I4", i), kIoErrorBase + ErrFormatSyntax);
  EXPECT_EQ(io.ReadTextStatus("12", "(1X)", i), kIoErrorBase + ErrNoDataDescriptor);
  // An internal record is a single record: a second one is the end of the file.
  EXPECT_EQ(io.ReadTextStatus("12", "(I4/I4)", i, i), kStatusEndOfFile);
}

TEST(FormattedInput, TextFields) {
  Units io;
  std::string t(5, '?');
  io.ReadText("ABCDEFGH", "(A3)", t);
  EXPECT_EQ(t, "ABC  ");
  io.ReadText("ABCDEFGH", "(A7)", t);
  EXPECT_EQ(t, "CDEFG");
  io.ReadText("AB", "(A4)", t);
  EXPECT_EQ(t, "AB   ");
  io.ReadText("A,B,CDEF", "(A)", t);
  EXPECT_EQ(t, "A,B,C");
  std::string a(2, ' '), b(2, ' ');
  io.ReadText("12345", "(A2,1X,A2)", a, b);
  EXPECT_EQ(a, "12");
  EXPECT_EQ(b, "45");
}

TEST(FormattedInput, CodesStopAtTheRecordEnd) {
  Units io;
  std::vector<std::int32_t> codes(80, -1);
  std::string sixty;
  for (int k = 0; k < 60; ++k) sixty += static_cast<char>('1' + k % 9);
  io.ReadText(sixty, "(80I1)", codes);
  for (int k = 0; k < 80; ++k)
    EXPECT_EQ(codes[static_cast<std::size_t>(k)], k < 60 ? 1 + k % 9 : 0) << k;

  // A blank among the digits reads as zero, and so does a comma, which ends its field; a sign
  // alone or another character is an error.
  std::array<std::int8_t, 6> row{};
  io.ReadText("4 5,,67", "(6I1)", row);
  EXPECT_EQ(row, (std::array<std::int8_t, 6>{4, 0, 5, 0, 0, 6}));
  EXPECT_EQ(io.ReadTextStatus("12-4", "(6I1)", row), kIoErrorBase + ErrInvalidCharacter);
  EXPECT_EQ(io.ReadTextStatus("12x4", "(6I1)", row), kIoErrorBase + ErrInvalidCharacter);
}

using FileInput = test::InWorkDir;

TEST_F(FileInput, RecordsEndAtCrLfOrLf) {
  dir_.Write("MIXED.AUX", "  1  2\r\n  3  4\n  5\r6\r\n  7");
  Units io;
  io.Open(10, "MIXED.AUX", FileStatus::Old);
  std::int32_t a = -1, b = -1;
  io.Read(10, "(2I3)", a, b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  io.Read(10, "(2I3)", a, b);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
  std::string text(4, ' ');
  io.Read(10, "(A4)", text);
  EXPECT_EQ(text, "  5\r");                  // a CR alone is a character of the record
  EXPECT_TRUE(io.ReadOrEof(10, "(I3)", a));  // a last record without a line end
  EXPECT_EQ(a, 7);
  EXPECT_FALSE(io.ReadOrEof(10, "(I3)", a));
  EXPECT_EQ(io.ReadStatus(10, "(I3)", a), kStatusEndOfFile);
}

TEST_F(FileInput, SlashReversionAndTheRestOfARecord) {
  dir_.Write("R.AUX", Crlf({" 1 2 3", " 4 5 6", " 7 8 9", "10", "11"}));
  Units io;
  io.Open(3, "R.AUX", FileStatus::Old);
  std::vector<std::int32_t> v(4, 0);
  io.Read(3, "(I2/I2)", v[0], v[1]);  // two records; the rest of each is skipped
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 4);
  io.Read(3, "(2I2)", v);  // reversion: a new record for the second pair
  EXPECT_EQ(v, (std::vector<std::int32_t>{7, 8, 10, 0}));
  io.Read(3, "()");  // an empty list drops one record
  EXPECT_FALSE(io.ReadOrEof(3, "(I2)", v[0]));
}

TEST_F(FileInput, EmptyRecordsReadAsZeros) {
  dir_.Write("E.AUX", Crlf({"", "  "}));
  Units io;
  io.Open(3, "E.AUX", FileStatus::Old);
  float x = 5;
  std::int32_t i = 5;
  io.Read(3, "(F8.2,I3)", x, i);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(i, 0);
  std::string t = "xyz";
  io.Read(3, "(A3)", t);
  EXPECT_EQ(t, "   ");
}

TEST_F(FileInput, LongFilesAreReadAcrossBlocks) {
  std::string bytes;
  for (int k = 0; k < 30000; ++k) bytes += std::to_string(k % 1000) + "\r\n";
  dir_.Write("BIG.AUX", bytes);
  Units io;
  io.Open(4, "BIG.AUX", FileStatus::Old);
  std::int32_t v = 0, count = 0;
  while (io.ReadOrEof(4, "(I5)", v)) {
    ASSERT_EQ(v, count % 1000);
    ++count;
  }
  EXPECT_EQ(count, 30000);
}

}  // namespace
}  // namespace bravelt
