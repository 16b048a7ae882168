// RAVEL5 end to end: singular systems, the failure notice on the text screen and the
// omission of "DRAGA2.AUX" or "DRAGA1.AUX" for a repeat pass.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "fit_fixture.h"
#include "testlib.h"
#include "virtual_screen.h"

namespace bravelt::ravel5::test {
namespace {

using bravelt::test::RunResult;
using bravelt::test::VirtualScreen;
using bravelt::test::WorkDir;

constexpr const char* kEnter = "\n\n\n\n\n\n\n\n\n\n\n\n";
constexpr const char* kPause = "Press ENTER to continue";
constexpr const char* kResolution = "Resolution error because of too many water paths.";
constexpr int kBackground = 1;  // "INDCOL.DAT" of the fixture
constexpr int kTextColour = 14;

const std::vector<std::string> kFourSentences = {
    "The fitting will be repeated with one current pattern",
    "omitted. If the fitting finishes successfuly you can",
    "reject the result later. In the case of a failure the",
    "fitting of proposed current patterns is not possible.",
};
const std::vector<std::string> kThreeSentences = {
    "The fitting will be repeated three times at most. The",
    "current patterns can be omitted one by one or jointly.",
    "The fiting finishes after the first successful atempt.",
};

// The screen as it stands when the n-th ENTER pause of the run is reached.
VirtualScreen ScreenAtPause(const std::string& out, int n) {
  std::size_t at = std::string::npos;
  for (int k = 0; k < n; ++k) {
    at = out.find(kPause, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos)
      ADD_FAILURE() << "fewer than " << n << " pauses";
  }
  return VirtualScreen(out.substr(0, at));
}

std::u32string Cells(const VirtualScreen& screen, int row, int column, std::size_t count) {
  std::u32string text;
  for (std::size_t k = 0; k < count; ++k) text += screen.at(row, column + static_cast<int>(k)).ch;
  return text;
}

std::u32string Wide(const std::string& ascii) {
  return std::u32string(ascii.begin(), ascii.end());
}

std::u32string Bar(char32_t left, char32_t fill, char32_t right) {
  return U" " + std::u32string(1, left) + std::u32string(56, fill) + std::u32string(1, right) +
         U" ";
}

// A notice whose top frame line is on row top from column frame, sentences from column text.
void ExpectNotice(const VirtualScreen& screen, int top, int frame, int text,
                  const std::vector<std::string>& sentences) {
  const int n = static_cast<int>(sentences.size());
  const std::u32string blank(60, U' ');
  for (int row : {top - 2, top - 1, top + n + 2}) {
    EXPECT_EQ(Cells(screen, row, frame, 60), blank) << "row " << row;
    EXPECT_EQ(screen.at(row, frame).background, kBackground) << "row " << row;
    EXPECT_EQ(screen.at(row, frame + 59).background, kBackground) << "row " << row;
  }
  EXPECT_EQ(Cells(screen, top, frame, 60), Bar(U'╔', U'═', U'╗'));
  EXPECT_EQ(Cells(screen, top + n + 1, frame, 60), Bar(U'╚', U'═', U'╝'));
  for (int k = 0; k < n; ++k) {
    const int row = top + 1 + k;
    std::string line = sentences[k];
    line.resize(54, ' ');
    EXPECT_EQ(screen.at(row, frame + 1).ch, U'║') << "row " << row;
    EXPECT_EQ(screen.at(row, frame + 58).ch, U'║') << "row " << row;
    EXPECT_EQ(Cells(screen, row, text, 54), Wide(line)) << "row " << row;
    EXPECT_EQ(screen.at(row, text).text, kTextColour);
    EXPECT_EQ(screen.at(row, text).background, kBackground);
  }
}

// A notice drawn before the n-th ENTER pause, its top frame line on row `top`, the frame from
// column `frame` and the sentences from column `text`.
struct Notice {
  int pause;
  int top, frame, text;
  const std::vector<std::string>* sentences;
};

// The patterns of a run in which some make the system singular, and how the run goes on.
struct OmissionCase {
  const char* name;
  std::array<Pattern, 3> patterns;
  int pauses;  // ENTER pauses in the whole run (0: not counted)
  int passes;  // fit passes, each writing every message again (0: not counted)
  std::vector<Notice> notices;
  std::vector<std::string> gone;  // pattern files deleted for the repeat pass
  std::vector<std::string> kept;  // pattern files left
  // The repeat pass fits the third pattern alone and writes "DRAGA.AUX"; otherwise the run
  // ends with no "DRAGA.AUX" and "OPBOUN.AUX" as it was.
  bool refitted;
};

void PrintTo(const OmissionCase& c, std::ostream* os) {
  *os << c.name;
}

class Ravel5SingularPatterns : public ::testing::TestWithParam<OmissionCase> {};

TEST_P(Ravel5SingularPatterns, AreOmittedForARepeatPass) {
  const OmissionCase& c = GetParam();
  WorkDir dir;
  FitFixture fixture;
  fixture.patterns = c.patterns;
  fixture.Write(dir);
  const RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  if (c.pauses > 0) {
    ASSERT_EQ(bravelt::test::CountOf(r.out, kPause), static_cast<std::size_t>(c.pauses));
  }
  if (c.passes > 0) {
    EXPECT_EQ(bravelt::test::CountOf(r.out, "The pattern current No. 3 has been read out."),
              static_cast<std::size_t>(c.passes));
    EXPECT_EQ(bravelt::test::CountOf(r.out, "Now currents are fitted"),
              static_cast<std::size_t>(c.passes));
    EXPECT_EQ(bravelt::test::CountOf(r.out, "constant is:     8.02 days."), 1u);
  }
  for (const Notice& n : c.notices)
    ExpectNotice(ScreenAtPause(r.out, n.pause), n.top, n.frame, n.text, *n.sentences);
  for (const std::string& name : c.gone) EXPECT_FALSE(dir.Exists(name)) << name;
  for (const std::string& name : c.kept) EXPECT_TRUE(dir.Exists(name)) << name;
  if (c.refitted) {
    FitFixture left = fixture;
    left.patterns = {Pattern::None, Pattern::None, Pattern::A};
    EXPECT_EQ(dir.Read("DRAGA.AUX"), left.FittedCurrent());
  } else {
    EXPECT_FALSE(dir.Exists("DRAGA.AUX"));
    EXPECT_EQ(dir.Read("OPBOUN.AUX"), BoundaryInput());
  }
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

// A singular third pattern is never omitted: the run ends after the message, with no notice.
TEST(Ravel5Omission, OnlyThirdPatternEndsWithoutNotice) {
  WorkDir dir;
  FitFixture fixture;
  fixture.patterns = {Pattern::None, Pattern::None, Pattern::Zero};
  fixture.Write(dir);
  const RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(bravelt::test::CountOf(r.out, kResolution), 1u);
  EXPECT_EQ(bravelt::test::CountOf(r.out, kPause), 1u);
  EXPECT_EQ(r.out.find("\xE2\x95\x94"), std::string::npos) << "no frame drawn";
  EXPECT_FALSE(dir.Exists("DRAGA.AUX"));
  EXPECT_TRUE(dir.Exists("DRAGA3.AUX"));
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), BoundaryInput());
  EXPECT_FALSE(dir.Exists("REST.AUX"));
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

// The first pause follows the console message, the second the notice. Two singular patterns
// give the notice of joint omission first and then, lower and indented, the single one.
INSTANTIATE_TEST_SUITE_P(
    Ravel5States, Ravel5SingularPatterns,
    ::testing::Values(OmissionCase{"FirstOmitted",
                                   {Pattern::Zero, Pattern::None, Pattern::A},
                                   0,
                                   2,
                                   {{2, 3, 1, 4, &kFourSentences}},
                                   {"DRAGA1.AUX"},
                                   {"DRAGA3.AUX"},
                                   true},
                      OmissionCase{"SecondOmitted",
                                   {Pattern::None, Pattern::Zero, Pattern::A},
                                   0,
                                   2,
                                   {{2, 3, 1, 4, &kFourSentences}},
                                   {"DRAGA2.AUX"},
                                   {"DRAGA3.AUX"},
                                   true},
                      OmissionCase{"BothOmitted",
                                   {Pattern::Zero, Pattern::Zero, Pattern::A},
                                   4,
                                   0,
                                   {{2, 3, 1, 4, &kThreeSentences}, {4, 9, 4, 8, &kFourSentences}},
                                   {"DRAGA1.AUX", "DRAGA2.AUX"},
                                   {},
                                   true},
                      OmissionCase{"NothingLeftAfterOmission",
                                   {Pattern::Zero, Pattern::None, Pattern::None},
                                   2,
                                   0,
                                   {},
                                   {"DRAGA1.AUX"},
                                   {},
                                   false}),
    bravelt::test::ByName());

// The colour file of the notice, after a first pattern that makes the system singular.
struct ColourCase {
  std::string name;
  std::string colours;  // the bytes of "INDCOL.DAT"; "" for no file
  int status;
  bool notice;       // the notice is drawn and "DRAGA1.AUX" omitted
  std::string stop;  // a piece of the stop message, "" for none
};

void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << c.name;
}

class Ravel5ColourFile : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Ravel5ColourFile, DecidesTheNotice) {
  const ColourCase& c = GetParam();
  WorkDir dir;
  FitFixture fixture;
  fixture.patterns = {Pattern::Zero, Pattern::None, Pattern::A};
  fixture.colours = false;
  fixture.Write(dir);
  if (!c.colours.empty())
    dir.Write("INDCOL.DAT", c.colours);
  RunResult r = RunRavel5(dir, kEnter);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(bravelt::test::CountOf(r.out, kResolution), 1u);
  EXPECT_EQ(bravelt::test::CountOf(r.out, kPause), c.notice ? 2u : 1u);
  if (c.notice) {
    ExpectNotice(ScreenAtPause(r.out, 2), 3, 1, 4, kFourSentences);
    EXPECT_FALSE(dir.Exists("DRAGA1.AUX"));
  } else {
    EXPECT_EQ(r.out.find("\xE2\x95\x94"), std::string::npos) << "no frame drawn";
    EXPECT_TRUE(dir.Exists("DRAGA1.AUX"));
    EXPECT_FALSE(dir.Exists("DRAGA.AUX"));
  }
  if (!c.stop.empty()) {
    EXPECT_NE(r.err.find(c.stop), std::string::npos) << r.err;
  }
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Ravel5Colours, Ravel5ColourFile,
                         ::testing::Values(ColourCase{"Missing", "", 0, false, ""},
                                           ColourCase{"OnTwoLines", "1\r\n14 ignored\r\n", 0, true,
                                                      ""},
                                           ColourCase{"TextColourBeyondSixteenBits", "1,70000\r\n",
                                                      2, false, "integer overflow"}),
                         bravelt::test::ByName());

}  // namespace
}  // namespace bravelt::ravel5::test
