/*
 * Checks the bounds, overflow and substring guards by running each one both just inside and just
 * outside its limit. Failing calls go through one helper, which catches the Stop they raise and
 * compares its exit status and whole message. The three message constants are therefore the exact
 * text a user would see, line breaks included. The last test covers the other source of a Stop, a
 * plain program end.
 */
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/stop.h"
#include "testlib.h"

namespace bravelt {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

const char kSubscriptMessage[] = "\r\nrun-time error R6001: subscript out of range\r\n\r\n";
const char kSubstringMessage[] = "\r\nrun-time error R6002: substring out of range\r\n\r\n";
const char kOverflowMessage[] = "\r\nrun-time error R6003: integer overflow\r\n\r\n";

// CaughtStop runs the body and hands back the Stop it raised, so each failing call has to be
// wrapped in a lambda.
void ExpectCheckStop(const std::function<void()>& body, const char* message) {
  Stop stop = test::CaughtStop(body);
  EXPECT_EQ(stop.status, kExitCheckFailure);
  EXPECT_EQ(stop.message, message);
}

TEST(CheckedArray, SubscriptsWithinTheBoundsReachTheirElements) {
  CheckedArray<std::int32_t, 5> a;
  for (std::int32_t i = 1; i <= 5; ++i) a(i) = 10 * i;
  EXPECT_EQ(a(1), 10);
  EXPECT_EQ(a[5], 50);
  // The arguments are a first subscript and a count: elements 2 to 4, holding 20, 30 and 40. The
  // span itself counts from zero.
  auto row = a.span(2, 3);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[0], 20);
  EXPECT_EQ(row[2], 40);
  EXPECT_TRUE(a.span(5, 0).empty());
}

TEST(CheckedArray, SubscriptOutsideTheBoundsStops) {
  CheckedArray<std::int32_t, 5> a;
  // The third parameter is the lower bound, so the valid subscripts here are 0 to 2.
  CheckedArray<std::int16_t, 3, 0> zeroBased;
  CheckedArray2<float, 2, 3> b;
  ExpectCheckStop([&] { a(0) = 1; }, kSubscriptMessage);
  ExpectCheckStop([&] { (void)a(6); }, kSubscriptMessage);
  // Three elements from 4 would end at 6, one past the upper bound, although the start is valid.
  ExpectCheckStop([&] { (void)a.span(4, 3); }, kSubscriptMessage);
  ExpectCheckStop([&] { (void)a.span(1, -1); }, kSubscriptMessage);
  // Captured by value, the array is const inside the lambda, so this goes through the const
  // subscript operator.
  ExpectCheckStop([zeroBased] { (void)zeroBased(3); }, kSubscriptMessage);
  zeroBased(0) = 4;
  EXPECT_EQ(zeroBased(0), 4);
  ExpectCheckStop([&] { (void)b(3, 1); }, kSubscriptMessage);
  ExpectCheckStop([&] { (void)b(1, 4); }, kSubscriptMessage);
  b(2, 3) = 1.5f;
  EXPECT_EQ(b.All().back(), 1.5f);  // the first index runs fastest
}

TEST(CheckedArithmetic, ResultsWithinRangeAndOverflows) {
  EXPECT_EQ(Add32(kMax - 1, 1), kMax);
  EXPECT_EQ(Sub32(kMin + 1, 1), kMin);
  // The product lies 41707 inside the range, while 46341 * 46341 = 2147488281 below exceeds kMax
  // by 4634.
  EXPECT_EQ(Mul32(-46341, 46340), -2147441940);
  EXPECT_EQ(Div32(-7, 2), -3);
  EXPECT_EQ(Neg32(kMax), -kMax);
  EXPECT_EQ(Checked16(-32768), -32768);
  ExpectCheckStop([] { Add32(kMax, 1); }, kOverflowMessage);
  ExpectCheckStop([] { Sub32(kMin, 1); }, kOverflowMessage);
  ExpectCheckStop([] { Mul32(46341, 46341); }, kOverflowMessage);
  ExpectCheckStop([] { Neg32(kMin); }, kOverflowMessage);
  // The quotient would be 2147483648, one above kMax. Division by zero ends with the same message.
  ExpectCheckStop([] { Div32(kMin, -1); }, kOverflowMessage);
  ExpectCheckStop([] { Div32(1, 0); }, kOverflowMessage);
  ExpectCheckStop([] { Checked16(32768); }, kOverflowMessage);
}

TEST(CheckedArithmetic, TruncationToInteger) {
  EXPECT_EQ(Trunc32(2.9), 2);
  EXPECT_EQ(Trunc32(-2.9), -2);
  // The range applies to the truncated value, so a fraction beyond kMax or kMin is still accepted.
  EXPECT_EQ(Trunc32(2147483647.9), kMax);
  EXPECT_EQ(Trunc32(-2147483648.9), kMin);
  ExpectCheckStop([] { Trunc32(2147483648.0); }, kOverflowMessage);
  ExpectCheckStop([] { Trunc32(-2147483649.0); }, kOverflowMessage);
  ExpectCheckStop([] { Trunc32(std::nan("")); }, kOverflowMessage);
}

TEST(CheckedSubstring, RangesOfTheText) {
  const std::string text = "ABCDE";
  EXPECT_EQ(Substring(text, 2, 4), "BCD");
  EXPECT_EQ(Substring(text, 1, 5), "ABCDE");
  EXPECT_EQ(Substring(text, 3, 2), "");  // an empty range is a text of length zero
  ExpectCheckStop([&] { Substring(text, 0, 2); }, kSubstringMessage);
  ExpectCheckStop([&] { Substring(text, 4, 6); }, kSubstringMessage);
}

TEST(Stops, EndProgramCarriesItsStatusAndNoMessage) {
  Stop stop = test::CaughtStop([] { EndProgram(3); });
  EXPECT_EQ(stop.status, 3);
  EXPECT_EQ(stop.message, "");
}

}  // namespace
}  // namespace bravelt
