// CONGRID's knot check: the knot classes and the numbering, the knot limit and the band limit,
// and the request for a coarser grid with "NOVI.AUX".
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "congrid/congrid.h"
#include "platform/stop.h"
#include "region_fixture.h"
#include "testlib.h"

namespace bravelt::test {
namespace {

using congrid::CongridRun;

// A small run with the given rows of codes in layer 1.
std::unique_ptr<CongridRun> RunOf(const std::vector<std::string>& rows) {
  auto run = std::make_unique<CongridRun>();
  run->grid.Set(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (int i = 1; i <= run->grid.nr; ++i) {
    for (int j = 1; j <= run->grid.nc; ++j) run->Code(i, j) = rows[i - 1][j - 1] - '0';
  }
  return run;
}

std::vector<std::string> CodesOf(CongridRun& run) {
  std::vector<std::string> rows;
  for (int i = 1; i <= run.grid.nr; ++i) {
    std::string row;
    for (int j = 1; j <= run.grid.nc; ++j) row += static_cast<char>('0' + run.Code(i, j));
    rows.push_back(row);
  }
  return rows;
}

TEST(CongridKnots, ClassesAndNumbering) {
  // Interior knots: (2,2), (2,3), (3,2), (3,3). The code 3 at (3,3) is interior but no mesh
  // knot; the code 3 at (5,5) is kept though it is not interior; the 1 at (5,1) touches no
  // interior knot and leaves the region; every other region knot becomes a boundary knot.
  auto run = RunOf({"11110", "11110", "11310", "11110", "10003"});
  congrid::MarkInteriorKnots(*run);
  congrid::ClassifyKnots(*run);
  congrid::NumberKnots(*run);
  EXPECT_EQ(CodesOf(*run), (std::vector<std::string>{"22220", "21120", "21320", "22220", "00003"}));
  EXPECT_EQ(run->meshKnotCount, 3);
  EXPECT_EQ(run->Work(2, 2), 1);
  EXPECT_EQ(run->Work(2, 3), 2);
  EXPECT_EQ(run->Work(3, 2), 3);
  EXPECT_EQ(run->Work(3, 3), 0);
  congrid::MeasureBandWidth(*run);
  EXPECT_EQ(run->largestStep, 2);
  EXPECT_EQ(run->smallestStep, -2);
}

TEST(CongridKnots, OneSidedNeighbourIsConsistencyStop) {
  // A knot number on the border is seen only from the interior knot next to it.
  auto run = RunOf({"0000", "0000", "0000", "0000"});
  run->Work(2, 2) = 1;
  run->Work(1, 2) = 5;
  congrid::MeasureBandWidth(*run);
  EXPECT_EQ(run->largestStep, 4);
  EXPECT_EQ(run->smallestStep, 0);
  testing::internal::CaptureStdout();
  int status = -1;
  {
    Units io;
    status = CaughtStop([&] { congrid::CheckConsistency(io, *run); }).status;
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("Return code 1"), std::string::npos) << out;
}

const std::string kKnotMessages =
    "Your processing of the CONCENTRATION field will be \r\n"
    "aborted due to a greater number of knots than allowed.\r\n"
    "\r\n"
    "A coarser grid will be tried from an earlier phase of th e processing.\r\n"
    "\r\n";
const std::string kBandMessages =
    "Your processing of the CONCENTRATION field will be \r\n"
    "aborted due to na insufficient size of arrays.\r\n"
    "\r\n"
    "A coarser grid will be tried from an earlier phase of th e processing.\r\n"
    "\r\n";
// PauseForEnter: an empty record and the prompt; after the answer (/) gives two empty records,
// the first of which moves nothing.
const std::string kPause = "\r\nPress ENTER to continue ";
const std::string kAfterPause = "\r\n";
const std::string kClose = "\r\n";

const std::string kNoviRecord1 = "DOC\\BAY1.BAY                  ";
const std::string kNoviRecord3 =
    "   .00000E+00   .80000E+02   .00000E+00   .10000E+02   .10000E+02";

struct RequestCase {
  const char* name;
  int nr, nc;
  std::vector<std::string> rows;
  std::string windowNr, windowNc;  // record 2 of "DOMAIN.AUX"
  std::string input;
  std::string out;          // expected console output
  std::string noviRecord2;  // expected
};

void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<RequestCase> RequestCases() {
  std::vector<RequestCase> cases;
  // 79 x 19 = 1501 mesh knots, band 39 within 100000/1501: the knot limit alone.
  // S = SQRT(1500.0/1501) = 0.99966687, N1MAX = INT(80.97) = 80, N2MAX = INT(20.99) = 20;
  // R = (81*21)/(21*81) = 1.0 takes the first branch: NINT(80/1.0) = 80, 20.
  cases.push_back({"KnotLimit1501", 81, 21, UniformRows(81, 21, '1'), "81", "21", "\n",
                   kKnotMessages + kPause + kAfterPause + kClose,
                   "  80  20   .10000E+01   .00000E+00   .25000E+01"});
  // 21 x 70 = 1470 mesh knots in rows 2..22, neighbours 70 apart: BAND = 141 > 100000/1470 = 68.
  // S = EXP(LOG(100000.0/207270)*0.333333) = 0.78431, N1MAX = INT(39.22) = 39, N2MAX =
  // INT(56.47) = 56; R = (50*80)/(72*60) = 0.92593: NINT(39/R) = NINT(42.12) = 42, 56.
  std::vector<std::string> bandRows = UniformRows(23, 72, '1');
  for (int i = 24; i <= 50; ++i) bandRows.push_back(std::string(72, '0'));
  cases.push_back({"BandLimit", 50, 72, bandRows, "60", "80", "\n",
                   kBandMessages + kPause + kAfterPause + kClose,
                   "  42  56   .10000E+01   .00000E+00   .25000E+01"});
  // 31 x 50 = 1550 mesh knots and BAND = 101 > 100000/1550 = 64: both limits.
  // Knots: S = 0.98374, INT(32.46) = 32, INT(51.15) = 51; band: S = EXP(LOG(100000.0/156550)
  // *0.333333) = 0.86122, INT(28.42) = 28, INT(44.78) = 44. R = (33*60)/(52*30) = 1.26923 > 1:
  // new NR = 28, new NC = NINT(44*R) = NINT(55.85) = 56.
  cases.push_back({"BothLimits", 33, 52, UniformRows(33, 52, '1'), "30", "60", "\n\n",
                   // Not right after start-up: the second head record begins a new line.
                   kKnotMessages + kPause + kAfterPause + "\r\n" + kBandMessages + kPause +
                       kAfterPause + kClose,
                   "  28  56   .10000E+01   .00000E+00   .25000E+01"});
  return cases;
}

class CongridRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(CongridRequest, WritesNoviAndDeletesWindowAndRegion) {
  const RequestCase& c = GetParam();
  WorkDir dir;
  dir.Write("IZVOR.AUX", RegionFile(Header(c.nr, c.nc, 0), kNoIslands, c.rows));
  dir.Write("DOMAIN.AUX", Domain(c.windowNr, c.windowNc));
  const RunResult r = RunCongrid(dir, c.input, {});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(dir.Read("NOVI.AUX"), Crlf({kNoviRecord1, c.noviRecord2, kNoviRecord3}));
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"NOVI.AUX"});
}

INSTANTIATE_TEST_SUITE_P(Cases, CongridRequest, ::testing::ValuesIn(RequestCases()),
                         bravelt::test::ByName());

// The window's edge cells become boundary knots; the interior 50 x 30 gives 1500 mesh knots and
// BAND = 61 within 100000/1500 = 66: nothing to say, nothing written.
TEST(CongridRequest, KnotLimit1500Passes) {
  WorkDir dir;
  const std::string izvor = RegionFile(Header(52, 32, 0), kNoIslands, UniformRows(52, 32, '1'));
  dir.Write("IZVOR.AUX", izvor);
  dir.Write("DOMAIN.AUX", Domain("52", "32"));
  const RunResult r = RunCongrid(dir, "", {});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.Read("IZVOR.AUX"), izvor);
  EXPECT_EQ(dir.Read("DOMAIN.AUX"), Domain("52", "32"));
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"DOMAIN.AUX", "IZVOR.AUX"}));
  EXPECT_EQ(HiddenNames(dir), std::vector<std::string>{});
}

// Without "POMOC.AUX" the mode does not matter: the request is made in mode 1 too.
TEST(CongridRequest, IzvorAloneIsCheckedInEveryMode) {
  WorkDir dir;
  dir.Write("IZVOR.AUX", RegionFile(Header(81, 21, 0), kNoIslands, UniformRows(81, 21, '1')));
  dir.Write("DOMAIN.AUX", Domain("81", "21"));
  const RunResult r = RunCongrid(dir, "\n", {"1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"NOVI.AUX"});
}

TEST(CongridRequest, NoMeshKnotEndsNormally) {
  WorkDir dir;
  const std::string izvor =
      RegionFile(Header(5, 5, 0), kNoIslands, {"00000", "01100", "01100", "00000", "00000"});
  dir.Write("IZVOR.AUX", izvor);
  const RunResult r = RunCongrid(dir, "", {});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"IZVOR.AUX"});
}

TEST(CongridRequest, DomainMissingStopsAfterTheMessages) {
  WorkDir dir;
  const std::string izvor = RegionFile(Header(81, 21, 0), kNoIslands, UniformRows(81, 21, '1'));
  dir.Write("IZVOR.AUX", izvor);
  const RunResult r = RunCongrid(dir, "\n", {});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.substr(0, kKnotMessages.size() + kPause.size()), kKnotMessages + kPause);
  EXPECT_NE(r.err.find(": OPEN("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("DOMAIN.AUX"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Read("IZVOR.AUX"), izvor);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"IZVOR.AUX"});
}

// A "NOVI.AUX" left from an earlier run stops the request before the window definition is
// deleted, so nothing is lost.
TEST(CongridRequest, NoviAlreadyPresentKeepsTheWindow) {
  WorkDir dir;
  const std::string izvor = RegionFile(Header(81, 21, 0), kNoIslands, UniformRows(81, 21, '1'));
  dir.Write("IZVOR.AUX", izvor);
  dir.Write("DOMAIN.AUX", Domain("81", "21"));
  dir.Write("NOVI.AUX", "old\r\n");
  const RunResult r = RunCongrid(dir, "\n", {});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(": OPEN("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("NOVI.AUX"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Read("NOVI.AUX"), "old\r\n");
  EXPECT_EQ(dir.Read("DOMAIN.AUX"), Domain("81", "21"));
  EXPECT_EQ(dir.Read("IZVOR.AUX"), izvor);
}

struct NoviFaultCase {
  const char* name;
  bool diskFull;
  bool directoryAsNovi;
  const char* statement;  // of the stop message
};

void PrintTo(const NoviFaultCase& c, std::ostream* os) {
  *os << c.name;
}

class CongridNoviFault : public ::testing::TestWithParam<NoviFaultCase> {};

// A "NOVI.AUX" that cannot be completed stops the run, and the window definition, the region
// and whatever stood in the place of "NOVI.AUX" stay as they were, with no incomplete file left.
TEST_P(CongridNoviFault, KeepsTheWindowAndLeavesNoIncompleteFile) {
  const NoviFaultCase& c = GetParam();
  WorkDir dir;
  const std::string izvor = RegionFile(Header(81, 21, 0), kNoIslands, UniformRows(81, 21, '1'));
  dir.Write("IZVOR.AUX", izvor);
  dir.Write("DOMAIN.AUX", Domain("81", "21"));
  if (c.directoryAsNovi)
    std::filesystem::create_directory(dir.File("NOVI.AUX"));
  ChildLimits limits;
  if (c.diskFull)
    limits.fileSize = 0;  // no room on the disk: every write to a file fails
  const RunResult r = bravelt::test::Run("congrid", dir, "\n", {}, {}, 60, limits);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out.substr(0, kKnotMessages.size()), kKnotMessages);
  EXPECT_NE(r.err.find("run-time error F6"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(std::string(c.statement) + "(NOVI.AUX)"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Read("DOMAIN.AUX"), Domain("81", "21"));
  EXPECT_EQ(dir.Read("IZVOR.AUX"), izvor);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"DOMAIN.AUX", "IZVOR.AUX"}));
  EXPECT_EQ(HiddenNames(dir), std::vector<std::string>{});
  EXPECT_EQ(std::filesystem::is_directory(dir.File("NOVI.AUX")), c.directoryAsNovi);
}

INSTANTIATE_TEST_SUITE_P(Cases, CongridNoviFault,
                         ::testing::Values(NoviFaultCase{"DiskFull", true, false, "CLOSE"},
                                           NoviFaultCase{"DirectoryAsNovi", false, true, "OPEN"}),
                         bravelt::test::ByName());

}  // namespace
}  // namespace bravelt::test
