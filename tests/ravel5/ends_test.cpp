// RAVEL5 end to end: the ends of the run for missing files, for grids and inputs that cannot
// be fitted, and for boundary files that cannot be rewritten or whose rewrite fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fit_fixture.h"
#include "testlib.h"
#include "virtual_screen.h"

namespace bravelt::ravel5::test {
namespace {

using bravelt::test::Crlf;
using bravelt::test::Repeat;
using bravelt::test::RunResult;
using bravelt::test::VirtualScreen;
using bravelt::test::WorkDir;

// Six line ends handed to the run as its input, so that a pause finds its ENTER already waiting.
constexpr const char* kEnter = "\n\n\n\n\n\n";
// Tells how far a run got: the tests look for it where the run must have gone past hiding the
// cursor, and for its absence where the input must be refused earlier.
constexpr const char* kCursorOffSequence = "\x1b[?25l";
// Text that a rewrite would replace, so finding it unchanged after a run shows that REST.AUX was
// left alone.
const std::string kOldRest = Crlf({"an older REST.AUX"});

// With no pattern at all the run still counts as a success: status 0, no new file and no report of
// a pattern current.
TEST(Ravel5Ends, NoPatternFileEndsBeforeTheFit) {
  WorkDir dir;
  FitFixture fixture;
  fixture.patterns = {Pattern::None, Pattern::None, Pattern::None};
  fixture.Write(dir);
  // Files() gives names, not contents, which is why OPBOUN.AUX is read separately below.
  const auto before = dir.Files();
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.Files(), before);
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), BoundaryInput());
  EXPECT_EQ(r.out.find("pattern current"), std::string::npos);
  // Both checks are needed: the first shows that the cursor was really hidden during the run, the
  // second that it was shown again by the end.
  EXPECT_NE(r.out.find(kCursorOffSequence), std::string::npos);
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

// Status and message go together: a stop with status 1 names the failed OPEN, a quiet end has
// status 0 and an empty err.
struct MissingInput {
  std::string file;
  bool halfDepth;
  int status;
  std::string err;  // a piece of the stop message, "" for a quiet end
};

// GoogleTest finds this overload through the namespace of the parameter's type and uses it to
// print the case; it must stay in the same namespace as the struct.
void PrintTo(const MissingInput& c, std::ostream* os) {
  *os << "without " << c.file;
}

class Ravel5MissingInput : public ::testing::TestWithParam<MissingInput> {};

TEST_P(Ravel5MissingInput, EndsBeforeAnythingIsWritten) {
  WorkDir dir;
  FitFixture fixture;
  fixture.halfDepth = GetParam().halfDepth;
  fixture.Write(dir);
  // The file goes before the names are taken, so a run that created it again would also fail the
  // comparison.
  dir.Remove(GetParam().file);
  const auto before = dir.Files();
  RunResult r = RunRavel5(dir, kEnter);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_EQ(dir.Files(), before);
  // An empty text needs its own branch: find("") succeeds in every string, so the check below
  // would prove nothing for a quiet end.
  if (GetParam().err.empty()) {
    EXPECT_EQ(r.out, "") << "no message, the cursor untouched";
    EXPECT_EQ(r.err, "");
  } else {
    EXPECT_NE(r.err.find(GetParam().err), std::string::npos) << r.err;
  }
}

// The SLOJ.AUX case needs halfDepth: the plain fixture writes no such file, as the list of names
// in EverySegmentIsRewritten shows.
INSTANTIATE_TEST_SUITE_P(Ravel5Files, Ravel5MissingInput,
                         ::testing::Values(MissingInput{"ADJUST.AUX", false, 1, "OPEN(ADJUST.AUX)"},
                                           MissingInput{"TRAINT.AUX", false, 0, ""},
                                           MissingInput{"TEMEL1.AUX", false, 0, ""},
                                           MissingInput{"SLOJ.AUX", true, 1, "OPEN(SLOJ.AUX)"}),
                         [](const auto& info) {
                           // Names of parameterized tests may hold only letters, digits and
                           // underscores, so the name is cut at the dot: "ADJUST.AUX" becomes
                           // "ADJUST".
                           return info.param.file.substr(0, info.param.file.find('.'));
                         });

// The fit does not depend on OPBOUN.AUX: the fitted current is still written and the status is 0,
// while only the boundary step is left out.
TEST(Ravel5Ends, MissingBoundaryFileLeavesRestAlone) {
  WorkDir dir;
  FitFixture fixture;
  fixture.boundaries = false;
  fixture.Write(dir);
  dir.Write("REST.AUX", kOldRest);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.Read("DRAGA.AUX"), fixture.FittedCurrent());
  EXPECT_EQ(dir.Read("REST.AUX"), kOldRest);
  EXPECT_FALSE(dir.Exists("OPBOUN.AUX"));
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

// The old DRAGA.AUX makes the OPEN fail when the cursor is already hidden, so the stop itself has
// to show it again. It also comes before the boundary step: OPBOUN.AUX is unchanged and no
// REST.AUX appears.
TEST(Ravel5Ends, ExistingFittedCurrentStopsAndShowsTheCursor) {
  WorkDir dir;
  FitFixture().Write(dir);
  dir.Write("DRAGA.AUX", "old");
  RunResult r = RunRavel5(dir, kEnter);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("OPEN(DRAGA.AUX)"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Read("DRAGA.AUX"), "old");
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), BoundaryInput());
  EXPECT_FALSE(dir.Exists("REST.AUX"));
  EXPECT_NE(r.out.find(kCursorOffSequence), std::string::npos);
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

// Inputs that cannot be fitted: a message, the pause, and nothing written.
struct Unfit {
  std::string name;
  // Called after the fixture has written its files, to overwrite one of them with the bad input.
  std::function<void(const WorkDir&)> spoil;
  std::string message;
};

void PrintTo(const Unfit& c, std::ostream* os) {
  *os << c.name;
}

class Ravel5Unfit : public ::testing::TestWithParam<Unfit> {};

TEST_P(Ravel5Unfit, EndsWithMessageBeforeTheFit) {
  WorkDir dir;
  FitFixture fixture;
  // Set for all the cases, so that SLOJ.AUX takes part in the run and its zero depth can be
  // noticed.
  fixture.halfDepth = true;
  fixture.Write(dir);
  GetParam().spoil(dir);
  const auto before = dir.Files();
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 1) << r.err;  // input that cannot be fitted is refused
  EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Press ENTER to continue"), std::string::npos);
  // The refusal must come before the cursor is hidden, so there is nothing to give back.
  EXPECT_EQ(r.out.find(kCursorOffSequence), std::string::npos);
  EXPECT_EQ(dir.Files(), before);
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), BoundaryInput());
}

// The grid cases sit just outside the limits: 151 columns where 150 are allowed, and 1 row where 2
// are needed.
INSTANTIATE_TEST_SUITE_P(
    Ravel5Inputs, Ravel5Unfit,
    ::testing::Values(
        Unfit{"WideGrid",
              [](const WorkDir& d) { d.Write("ADJUST.AUX", AdjustFile(10, 151, "9.0", true)); },
              "has more than 150 columns:"},
        Unfit{"OneRow",
              [](const WorkDir& d) { d.Write("ADJUST.AUX", AdjustFile(1, 10, "9.0", true)); },
              "has fewer than 2 rows:"},
        Unfit{"ZeroReferenceDepth", [](const WorkDir& d) { d.Write("SLOJ.AUX", "0.0\r\n"); },
              "The reference depth of SLOJ.AUX is zero:"},
        Unfit{"NegativeDiffusionLength",
              [](const WorkDir& d) { d.Write("TEMEL1.AUX", "0.5 0.5 -1.0\r\n"); },
              "times the cell size is negative:"}),
    bravelt::test::ByName());

// Boundary files whose segments cannot all be decided: nothing of them is rewritten.
class Ravel5Undecided : public ::testing::TestWithParam<std::string> {};

TEST_P(Ravel5Undecided, KeepsBothBoundaryFiles) {
  WorkDir dir;
  FitFixture fixture;
  fixture.Write(dir);
  // BoundaryInput() holds five records that can be decided, so the added one is the segment 6 of
  // the message. Since the five good ones must stay unwritten too, all segments have to be decided
  // before either file is touched.
  const std::string input = BoundaryInput() + Crlf({GetParam()});
  dir.Write("OPBOUN.AUX", input);
  dir.Write("REST.AUX", kOldRest);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 1) << r.err;  // a segment that cannot be decided is refused
  EXPECT_NE(r.out.find("The open boundary segment  6 of OPBOUN.AUX cannot be decided:"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("OPBOUN.AUX and REST.AUX are left as they were."), std::string::npos);
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), input);
  EXPECT_EQ(dir.Read("REST.AUX"), kOldRest);
  // The fitted current is written before the segments are looked at and stays, even though the run
  // ends with status 1.
  EXPECT_EQ(dir.Read("DRAGA.AUX"), fixture.FittedCurrent());
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ravel5Segments, Ravel5Undecided,
    ::testing::Values("   5   5   1   0   1   2   .00E+00   1   1   1",   // both sides water
                      "   8   2   1   0   1   4   .00E+00   1   1   1",   // knots beyond row 10
                      "   5  10   1   0   1   2   .00E+00   1   1   1"),  // side cell column 11
    [](const auto& info) {
      // The parameters are bare records with blanks and dots, unfit for test names, so the names
      // follow the index; keep them in the order of the values above.
      return std::string(info.index == 0   ? "BothSidesWater"
                         : info.index == 1 ? "KnotOutside"
                                           : "SideOutside");
    });

TEST(Ravel5Ends, EverySegmentIsRewritten) {
  WorkDir dir;
  FitFixture fixture;
  fixture.Write(dir);
  dir.Write("OPBOUN.AUX", Repeat(BoundaryInput(), 5));  // 25 records
  dir.Write("REST.AUX", kOldRest);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), Repeat(BoundaryOutput(), 5));
  EXPECT_EQ(dir.Read("REST.AUX"), Repeat(RestOutput(), 5));
  // DRAGA.AUX is the only name the run adds; the others were there before it.
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{
                             "ADJUST.AUX", "DRAGA.AUX", "DRAGA0.AUX", "DRAGA1.AUX", "DRAGA3.AUX",
                             "INDCOL.DAT", "OPBOUN.AUX", "REST.AUX", "TEMEL1.AUX", "TRAINT.AUX"}));
}

// A failure while the boundary files are rewritten: 40 segments give an "OPBOUN.AUX" of 2040
// bytes and a "REST.AUX" of 1880, larger than "DRAGA.AUX" (1640), so that a limit on the file
// size lets the fitted current through and stops the rewrite. In a directory that anyone may
// write to but only a file's owner may replace a file in (the sticky bit), "OPBOUN.AUX" is
// read-only to another user: the new one is complete and cannot take its place.
struct RewriteFault {
  std::string name;
  bravelt::test::ChildLimits limits;
  bool restIsDirectory;
  bool stickyDirectory;
  std::string stop;  // the failed statement in the stop message
};

void PrintTo(const RewriteFault& c, std::ostream* os) {
  *os << c.name;
}

class Ravel5RewriteFault : public ::testing::TestWithParam<RewriteFault> {};

TEST_P(Ravel5RewriteFault, LeavesTheUsersFilesAsTheyWere) {
  const RewriteFault& c = GetParam();
  // Only the case with another user can be skipped: changing to that user takes root, and the
  // program must be within that user's reach.
  if (c.limits.otherUser &&
      (::geteuid() != 0 || !bravelt::test::OthersCanRun(bravelt::test::BinPath("ravel5"))))
    GTEST_SKIP() << "needs root, and a program that another user can run";
  WorkDir dir;
  FitFixture fixture;
  fixture.Write(dir);
  // Eight copies of the five records make the 40 segments on which the file sizes above rest.
  const std::string input = Repeat(BoundaryInput(), 8);
  dir.Write("OPBOUN.AUX", input);
  if (c.restIsDirectory) {
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("REST.AUX")));
  } else {
    dir.Write("REST.AUX", kOldRest);
  }
  if (c.stickyDirectory) {
    // The write permission for everyone matters as much as the sticky bit: without it the other
    // user could not create DRAGA.AUX, and the run would stop before the rewrite.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
  }

  RunResult r = bravelt::test::Run("ravel5", dir, "", {}, {}, 60, c.limits);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("run-time error F6"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(c.stop), std::string::npos) << r.err;
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), input);
  if (c.restIsDirectory)
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("REST.AUX")));
  else
    EXPECT_EQ(dir.Read("REST.AUX"), kOldRest);
  EXPECT_EQ(dir.Read("DRAGA.AUX"), fixture.FittedCurrent());
  // No half-finished or unused new file may stay behind under a hidden name.
  EXPECT_EQ(bravelt::test::HiddenNames(dir), std::vector<std::string>{});
  EXPECT_TRUE(VirtualScreen(r.out).CursorVisible());
}

// A limit of 1700 lets DRAGA.AUX (1640) through and stops both new boundary files. With 1950 the
// new REST.AUX (1880) fits and only OPBOUN.AUX (2040) fails, yet the old REST.AUX must survive, so
// it may not be replaced before the new OPBOUN.AUX is complete.
INSTANTIATE_TEST_SUITE_P(
    Ravel5Rewrite, Ravel5RewriteFault,
    ::testing::Values(
        RewriteFault{"RestIsADirectory", {}, true, false, "OPEN(REST.AUX)"},
        RewriteFault{"DiskFullForBoth", {1700, false}, false, false, "CLOSE(OPBOUN.AUX)"},
        RewriteFault{"DiskFullForBoundaryOnly", {1950, false}, false, false, "CLOSE(OPBOUN.AUX)"},
        RewriteFault{
            "BoundaryFileReadOnlyToTheUser", {-1, true}, false, true, "CLOSE(OPBOUN.AUX)"}),
    bravelt::test::ByName());

// An empty file is not a missing one: zero segments are a valid rewrite, so the old REST.AUX is
// replaced by an empty one, whereas without OPBOUN.AUX it is kept.
TEST(Ravel5Ends, EmptyBoundaryFileGivesEmptyFiles) {
  WorkDir dir;
  FitFixture fixture;
  fixture.Write(dir);
  dir.Write("OPBOUN.AUX", "");
  dir.Write("REST.AUX", kOldRest);
  RunResult r = RunRavel5(dir, kEnter);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.Read("OPBOUN.AUX"), "");
  EXPECT_EQ(dir.Read("REST.AUX"), "");
}

}  // namespace
}  // namespace bravelt::ravel5::test
