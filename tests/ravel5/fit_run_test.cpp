// RAVEL5 end to end: the fit recovers chosen amplitudes and decay rates, the extinction
// message, the refit without decay, the depth ratio, the fitted current and the boundary flows.
#include <gtest/gtest.h>

#include <ostream>

#include "fit_fixture.h"
#include "testlib.h"
#include "virtual_screen.h"

namespace bravelt::ravel5::test {
namespace {

using bravelt::test::Crlf;
using bravelt::test::RunResult;
using bravelt::test::VirtualScreen;
using bravelt::test::WorkDir;

constexpr const char* kEnter = "\n\n\n\n\n\n\n\n";

struct ExtinctionCase {
  std::string x2;     // sets DX, and with it the decay rate 0.1 / DX
  std::string field;  // the days under F8.2
};

void PrintTo(const ExtinctionCase& c, std::ostream* os) {
  *os << "X2 " << c.x2;
}

class Ravel5FitRecovers : public ::testing::TestWithParam<ExtinctionCase> {};

TEST_P(Ravel5FitRecovers, AmplitudesDecayRateAndFlows) {
  WorkDir dir;
  FitFixture fixture;
  fixture.x2 = GetParam().x2;
  fixture.Write(dir);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("The prediction of extinction constant is: " + GetParam().field + " days."),
            std::string::npos)
      << r.out;
  EXPECT_EQ(dir.Read("DRAGA.AUX"), fixture.FittedCurrent());
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), BoundaryOutput());
  EXPECT_EQ(dir.Read("REST.AUX"), RestOutput());
  EXPECT_NE(r.out.find("\x1b[?25l"), std::string::npos) << "cursor off before the fit";
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Ravel5Rates, Ravel5FitRecovers,
                         ::testing::Values(ExtinctionCase{"9.0", "    8.02"},      // 1.0E-6
                                           ExtinctionCase{"45.0", "   40.11"},     // 2.0E-7
                                           ExtinctionCase{"180000.0", "********"}  // 5.0E-11
                                           ),
                         [](const auto& info) {
                           std::string x2 = info.param.x2;
                           return "X2_" + x2.substr(0, x2.find('.'));
                         });

TEST(Ravel5Fit, ConsoleRecordsInOrder) {
  WorkDir dir;
  FitFixture().Write(dir);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> expected = {
      "The pattern current No. 1 has been read out.",
      "The pattern current No. 3 has been read out.",
      "The pattern current No. 0 (with F-points) has been read out.",
      "Now currents are fitted to data on tracer.",
      "The prediction of extinction constant is:     8.02 days.",
  };
  std::size_t at = 0;
  for (const std::string& text : expected) {
    std::size_t found = r.out.find(text, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << text << "\n" << r.out;
    at = found + text.size();
  }
  EXPECT_EQ(bravelt::test::CountOf(r.out, "has been read out."), 3u);
}

TEST(Ravel5Fit, NegativeRateRefitsOnceWithoutDecay) {
  WorkDir dir;
  FitFixture fixture;
  fixture.decayTenths = -1;  // the decay rate -1.0E-6: the fitted current is +0.1 I, +0.1 J
  fixture.Write(dir);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("extinction"), std::string::npos);
  // The refit reads no pattern again and repeats no message.
  EXPECT_EQ(bravelt::test::CountOf(r.out, "has been read out."), 3u);
  EXPECT_EQ(bravelt::test::CountOf(r.out, "Now currents are fitted"), 1u);
  // The tracer is orthogonal to the pattern products, so the amplitudes stay those chosen.
  EXPECT_EQ(dir.Read("DRAGA.AUX"), fixture.FittedCurrent());
  EXPECT_EQ(dir.Read("REST.AUX").substr(0, 47),
            "   3   2   1   0   1   4   -.1000E+01  -1   1\r\n");
}

TEST(Ravel5Fit, DepthRatioScalesThePatternsOfTheFitOnly) {
  WorkDir dir;
  FitFixture fixture;
  fixture.halfDepth = true;  // the fit finds amplitudes -4 and 2; DRAGA.AUX uses the stored ones
  fixture.Write(dir);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("constant is:     8.02 days."), std::string::npos) << r.out;
  EXPECT_EQ(dir.Read("DRAGA.AUX"), fixture.FittedCurrent());
}

TEST(Ravel5Fit, WithoutBasePatternTheSolutionIsZero) {
  // No base pattern and a tracer without curvature: every right-hand side is 0, so the
  // amplitudes and the rate come out exactly 0: no extinction message, no refit.
  WorkDir dir;
  FitFixture fixture;
  fixture.base = false;
  fixture.Write(dir);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("F-points"), std::string::npos);
  EXPECT_EQ(r.out.find("Now currents"), std::string::npos);
  EXPECT_EQ(r.out.find("extinction"), std::string::npos);
  std::string zeroRow;
  for (int j = 1; j <= 10; ++j) zeroRow += " .00E+00";
  EXPECT_EQ(dir.Read("DRAGA.AUX"), Crlf(std::vector<std::string>(20, zeroRow)));
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), Crlf({
                                        "   3   2   1   0   1   4    .0000E+00   1   1   0",
                                        "   2   9   1   0   1   7    .0000E+00   1   1   0",
                                        "   2   3   0   1   1   3    .0000E+00   1   3   0",
                                        "   9   3   0   1   1   5    .0000E+00   1   2   0",
                                        "   7   2   1   0  -1   4    .0000E+00   1   1   0",
                                    }));
}

TEST(Ravel5Fit, RowsOfTwentyFiveCellsTakeThreeRecords) {
  // A 10 x 25 grid, the tracer C = I + J (no curvature) and one pattern U = 1, V = 0 without a
  // base pattern: every right-hand side is 0, so the amplitude and the rate are 0 and the
  // fitted current is 0 everywhere. Each row of 25 values is read and written as records of
  // 10, 10 and 5 values (the tracer rows as five records of 5).
  constexpr int kRows = 10, kColumns = 25;
  WorkDir dir;
  dir.Write("ADJUST.AUX", AdjustFile(kRows, kColumns, "9.0", true));
  std::vector<std::string> tracer = {"0.0 0.0"};
  for (int i = 1; i <= kRows; ++i)
    for (int j = 1; j <= kColumns; j += 5) {
      std::string record;
      for (int k = j; k < j + 5; ++k) record += WholeE12(i + k);
      tracer.push_back(record);
    }
  dir.Write("TRAINT.AUX", Crlf(tracer));
  dir.Write("TEMEL1.AUX", Crlf({"0.5 0.5 1.0"}));
  auto rowRecords = [](const std::string& value) {
    const std::string ten = bravelt::test::Repeat(value, 10);
    return std::vector<std::string>{ten, ten, bravelt::test::Repeat(value, 5)};
  };
  std::vector<std::string> pattern, fitted;
  for (int i = 1; i <= kRows; ++i) {
    for (const std::string& r : rowRecords(TenthsE8(10))) pattern.push_back(r);
    for (const std::string& r : rowRecords(TenthsE8(0))) pattern.push_back(r);
    for (int uv = 0; uv < 2; ++uv)
      for (const std::string& r : rowRecords(" .00E+00")) fitted.push_back(r);
  }
  dir.Write("DRAGA2.AUX", Crlf(pattern));

  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("The pattern current No. 2 has been read out."), std::string::npos);
  EXPECT_EQ(r.out.find("extinction"), std::string::npos);
  EXPECT_EQ(dir.Read("DRAGA.AUX"), Crlf(fitted));
  EXPECT_FALSE(dir.Exists("REST.AUX"));
}

}  // namespace
}  // namespace bravelt::ravel5::test
