#include <gtest/gtest.h>

#include "eddy/eddy.h"

namespace bravelt::eddy {
namespace {

TEST(TimedWait, EndsWhenTheTimeHasPassedOrAfterThePollLimit) {
  EXPECT_EQ(TimedWait(0), 1);
  // A thousand seconds are never waited for: the clock is polled at most 20000 times.
  EXPECT_EQ(TimedWait(100000), kTimedWaitPolls);
}

}  // namespace
}  // namespace bravelt::eddy
