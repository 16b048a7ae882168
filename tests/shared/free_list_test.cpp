// Free-list input: separators, nulls, repeats, the slash, quoted texts, records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "in_dir.h"
#include "shared/io_errors.h"
#include "shared/record.h"

namespace bravelt {
namespace {

using test::Crlf;

struct FreeCase {
  const char* record;
  std::vector<float> before;
  std::vector<float> after;
};

TEST(FreeList, ValuesNullsRepeatsAndSlash) {
  const FreeCase cases[] = {
      {"1,,3", {9, 9, 9}, {1, 9, 3}},
      {"2*5", {9, 9}, {5, 5}},
      {"7 /", {9, 9, 9}, {7, 9, 9}},
      {"7/", {9, 9, 9}, {7, 9, 9}},
      {"1 , 2\t3", {9, 9, 9}, {1, 2, 3}},
      {",2", {9, 9}, {9, 2}},
      {"1, ,3", {9, 9, 9}, {1, 9, 3}},
      {"2*,3", {9, 9, 9}, {9, 9, 3}},
      {"2* 3", {9, 9, 9}, {9, 9, 3}},
      {"1,2*,4", {9, 9, 9, 9}, {1, 9, 9, 4}},
      {"  1.5E2  -3 +.25", {9, 9, 9}, {150, -3, 0.25f}},
      {"1.5+3,4D-1", {9, 9}, {1500, 0.4f}},
      {"5*1", {9, 9}, {1, 1}},
      {"1 2 3 4", {9, 9}, {1, 2}},
  };
  Units io;
  for (const FreeCase& c : cases) {
    std::vector<float> v = c.before;
    EXPECT_EQ(io.read_text_status(c.record, Free, v), 0) << c.record;
    EXPECT_EQ(v, c.after) << '"' << c.record << '"';
  }
}

TEST(FreeList, IntegerItemsNeedIntegerTexts) {
  Units io;
  std::int32_t i = 0;
  EXPECT_EQ(io.read_text_status(" -42 ", Free, i), 0);
  EXPECT_EQ(i, -42);
  EXPECT_EQ(io.read_text_status("1.5", Free, i), IoErrorBase + ErrInvalidCharacter);
  EXPECT_EQ(io.read_text_status("abc", Free, i), IoErrorBase + ErrInvalidCharacter);
  float x = 0;
  EXPECT_EQ(io.read_text_status("1.5x", Free, x), IoErrorBase + ErrInvalidCharacter);
  EXPECT_EQ(io.read_text_status("1E39", Free, x), IoErrorBase + ErrRealOutOfRange);
  EXPECT_EQ(io.read_text_status("x*3", Free, x), IoErrorBase + ErrFreeListRepeat);
  EXPECT_EQ(io.read_text_status("0*3", Free, x), IoErrorBase + ErrFreeListRepeat);
}

TEST(FreeList, QuotedTexts) {
  Units io;
  std::string name(8, '?');
  std::int32_t n = 0;
  io.read_text("'DRAGA.AUX' 3", Free, name, n);
  EXPECT_EQ(name, "DRAGA.AU");  // cut to the text's length
  EXPECT_EQ(n, 3);
  io.read_text(" 'It''s', 4", Free, name, n);
  EXPECT_EQ(name, "It's    ");
  EXPECT_EQ(n, 4);
  io.read_text("2*'ab'", Free, name, name);
  EXPECT_EQ(name, "ab      ");
  EXPECT_EQ(io.read_text_status("GULF", Free, name), IoErrorBase + ErrFreeListText);
  EXPECT_EQ(io.read_text_status("'5'", Free, n), IoErrorBase + ErrFreeListText);
  EXPECT_EQ(io.read_text_status("'open", Free, name), StatusEndOfFile);
}

using FreeListFile = test::InWorkDir;

TEST_F(FreeListFile, ContinuesOverRecordsAndSkipsTheRestOfTheLast) {
  dir_.write("F.AUX", Crlf({"1 2", "", "  3,", "4 5 6", "7 8 9 10", "'ab", "cd' 11", "12"}));
  Units io;
  io.open(39, "F.AUX", FileStatus::Old);
  std::vector<std::int32_t> v(4, 0);
  io.read(39, Free, v);  // 1 2 / (empty) / 3, / 4 — and 5 6 are skipped
  EXPECT_EQ(v, (std::vector<std::int32_t>{1, 2, 3, 4}));
  std::int32_t a = 0, b = 0;
  io.read(39, Free, a, b);  // two items from a record of four values
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
  std::string t(6, ' ');
  io.read(39, Free, t, a);  // a quoted value goes on over the record end
  EXPECT_EQ(t, "abcd  ");
  EXPECT_EQ(a, 11);
  io.read(39, Free);  // an empty list skips one record
  EXPECT_EQ(io.read_status(39, Free, a), StatusEndOfFile);
}

TEST_F(FreeListFile, EndOfFileInsideTheList) {
  dir_.write("S.AUX", Crlf({"1 2"}));
  Units io;
  io.open(1, "S.AUX", FileStatus::Old);
  std::int32_t a = 0, b = 0, c = 0;
  EXPECT_FALSE(io.read_or_eof(1, Free, a, b, c));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace bravelt
