// Free-list input: separators, nulls, repeats, the slash, quoted texts, records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "in_dir.h"
#include "platform/io_errors.h"
#include "shared/record.h"

namespace bravelt {
namespace {

using test::Crlf;

struct FreeCase {
  const char* record;
  // The size of this vector is the number of items requested, and its 9s show which items a null
  // or a slash left alone.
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
    // Reading changes only this copy. For "2*,3" the two nulls keep 9 and 9 and the third item
    // becomes 3; for "1 2 3 4" with two items the last two values are ignored.
    std::vector<float> v = c.before;
    EXPECT_EQ(io.ReadTextStatus(c.record, kFree, v), 0) << c.record;
    EXPECT_EQ(v, c.after) << '"' << c.record << '"';
  }
}

TEST(FreeList, IntegerItemsNeedIntegerTexts) {
  Units io;
  std::int32_t i = 0;
  EXPECT_EQ(io.ReadTextStatus(" -42 ", kFree, i), 0);
  EXPECT_EQ(i, -42);
  EXPECT_EQ(io.ReadTextStatus("1.5", kFree, i), kIoErrorBase + ErrInvalidCharacter);
  EXPECT_EQ(io.ReadTextStatus("abc", kFree, i), kIoErrorBase + ErrInvalidCharacter);
  float x = 0;
  EXPECT_EQ(io.ReadTextStatus("1.5x", kFree, x), kIoErrorBase + ErrInvalidCharacter);
  // 1E39 exceeds the largest single-precision value, about 3.4E38, and is an error rather than
  // infinity.
  EXPECT_EQ(io.ReadTextStatus("1E39", kFree, x), kIoErrorBase + ErrRealOutOfRange);
  // The part before the star must be a positive whole number, so both a letter and 0 are refused.
  EXPECT_EQ(io.ReadTextStatus("x*3", kFree, x), kIoErrorBase + ErrFreeListRepeat);
  EXPECT_EQ(io.ReadTextStatus("0*3", kFree, x), kIoErrorBase + ErrFreeListRepeat);
}

TEST(FreeList, QuotedTexts) {
  Units io;
  // The string's length is the fixed size of the item: longer texts are cut to eight characters
  // and shorter ones filled with blanks.
  std::string name(8, '?');
  std::int32_t n = 0;
  io.ReadText("'DRAGA.AUX' 3", kFree, name, n);
  EXPECT_EQ(name, "DRAGA.AU");  // cut to the text's length
  EXPECT_EQ(n, 3);
  io.ReadText(" 'It''s', 4", kFree, name, n);
  EXPECT_EQ(name, "It's    ");
  EXPECT_EQ(n, 4);
  // The repeat count supplies both items from one quoted text; a count of 1 would leave the second
  // without a value.
  io.ReadText("2*'ab'", kFree, name, name);
  EXPECT_EQ(name, "ab      ");
  EXPECT_EQ(io.ReadTextStatus("GULF", kFree, name), kIoErrorBase + ErrFreeListText);
  EXPECT_EQ(io.ReadTextStatus("'5'", kFree, n), kIoErrorBase + ErrFreeListText);
  // The search for the closing quote goes on into the next record, and an internal text has none,
  // so the result is end of file and not a text error.
  EXPECT_EQ(io.ReadTextStatus("'open", kFree, name), kStatusEndOfFile);
}

using FreeListFile = test::InWorkDir;

TEST_F(FreeListFile, ContinuesOverRecordsAndSkipsTheRestOfTheLast) {
  dir_.Write("F.AUX", Crlf({"1 2", "", "  3,", "4 5 6", "7 8 9 10", "'ab", "cd' 11", "12"}));
  Units io;
  io.Open(39, "F.AUX", FileStatus::Old);
  // Neither the empty record nor the record end after "3," counts as a null, so the four items
  // fill up as 1, 2, 3, 4 with no 0 left.
  std::vector<std::int32_t> v(4, 0);
  io.Read(39, kFree, v);  // 1 2 / (empty) / 3, / 4 — and 5 6 are skipped
  EXPECT_EQ(v, (std::vector<std::int32_t>{1, 2, 3, 4}));
  std::int32_t a = 0, b = 0;
  io.Read(39, kFree, a, b);  // two items from a record of four values
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
  std::string t(6, ' ');
  io.Read(39, kFree, t, a);  // a quoted value goes on over the record end
  // The two pieces are joined without a blank in between, then filled to six characters.
  EXPECT_EQ(t, "abcd  ");
  EXPECT_EQ(a, 11);
  io.Read(39, kFree);  // an empty list skips one record
  // The empty list used up the record "12", the last one, so nothing is left to read.
  EXPECT_EQ(io.ReadStatus(39, kFree, a), kStatusEndOfFile);
}

TEST_F(FreeListFile, EndOfFileInsideTheList) {
  dir_.Write("S.AUX", Crlf({"1 2"}));
  Units io;
  io.Open(1, "S.AUX", FileStatus::Old);
  std::int32_t a = 0, b = 0, c = 0;
  // Items filled before the end of the file keep their new values even though the read as a whole
  // reports failure.
  EXPECT_FALSE(io.ReadOrEof(1, kFree, a, b, c));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace bravelt
