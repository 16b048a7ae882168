// TRIVO end to end: the listing search and the records of the basin file.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"
#include "e2e_inputs.h"
#include "grid_pictures.h"
#include "testlib.h"

namespace bravelt::trivo::test {
namespace {

// A coastline that makes a whole run: a square bay in an 8 x 8 window, in sub-region mode.
const Lines kSquare = {"M1,1.5,1.5", "M1,1.5,5.5", "M1,5.5,5.5", "M1,5.5,1.5", "M1,1.5,1.5"};

// Every caller passes an empty `more`. Records given there would follow the title line that
// WriteInputs puts first and the five of the square, so they would start at row 7.
void WriteSquare(const WorkDir& dir, const Lines& more) {
  // The last two numbers of record 3 are the flooding cursor. (2.5, 2.5) lies inside the square
  // from 1.5 to 5.5, so the flood can start there.
  WriteInputs(dir, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,2.5,2.5", Join(kSquare, more));
  // The file is empty because its presence alone selects sub-region mode, in which the window is
  // not shrunk and the expected region stays on 8 x 8 cells.
  dir.Write("DOMAIN.BAU", "");
}

struct BadCase {
  const char* what;
  Lines records;  // records 2, 3, ... of the basin file
  // Rows count from the title line as row 1, so records[0] is row 2.
  int row;        // the row reported
  // A record with a bad digit or a missing comma is absent here, while one that fails on its
  // numbers has already been copied.
  Lines userm;    // what "USERM.AUX" holds at the end
};

// GoogleTest finds this overload through the namespace of BadCase and prints the description
// instead of the object's bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.what;
}

class BadRecordTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadRecordTest, ReportsTheRowAndPauses) {
  const BadCase& c = GetParam();
  WorkDir dir;
  WriteInputs(dir, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,2.5,2.5", c.records);
  // The newline answers the pause that follows the message.
  const auto result = RunTrivo(dir, "\n");
  EXPECT_EQ(result.status, 0) << result.err;
  char expected[64];
  // The row is right-aligned in four columns, so row 2 puts four blanks between the colon and the
  // digit.
  std::snprintf(expected, sizeof expected, "Incorrect data in the row: %4d.", c.row);
  const auto at = result.out.find(expected);
  EXPECT_NE(at, std::string::npos) << c.what << "\n" << result.out;
  // Searching from `at` demands the prompt behind the message. Without the message `at` is npos,
  // and this check fails too.
  EXPECT_NE(result.out.find("Press ENTER to continue", at), std::string::npos) << c.what;
  EXPECT_EQ(dir.Read("USERM.AUX"), Records80(c.userm)) << c.what;
  EXPECT_FALSE(dir.Exists("GRANICA.AUX")) << c.what;
}

// In the last case the two Q records are passed over but still counted, which makes the pier row
// 4.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordTest,
    ::testing::Values(
        BadCase{"boundary digit 0", {"M0,1.0,2.0"}, 2, {}},
        BadCase{"boundary digit unreadable", {"H  x", "Mx,1.0,2.0"}, 3, {"H  x"}},
        BadCase{"no comma behind the digit", {"M1,1,1", "M1 10.5,20.0"}, 3, {"M1,1,1"}},
        BadCase{"island without comma", {"I1 5.0,5.0"}, 2, {}},
        BadCase{"one number only", {"M1,10.5"}, 2, {"M1,10.5"}},
        BadCase{"a number that cannot be read", {"M1,1.5a,2.0"}, 2, {"M1,1.5a,2.0"}},
        BadCase{"pier without comma", {"P 1.0,2.0,3.0,4.0"}, 2, {}},
        BadCase{"pier with three numbers", {"Q", "Q", "P,1.0,2.0,3.0"}, 4, {"P,1.0,2.0,3.0"}}),
    test::CaseName());

TEST(BasinRecords, MoreThan900PointsEndWithoutAPause) {
  WorkDir dir;
  Lines records;
  // Alternating gives 451 coastline and 450 island points. Neither kind passes 900 alone, so only
  // their sum can trigger the message.
  for (int k = 0; k < 901; ++k) records.push_back(k % 2 == 0 ? "M1,1.0,1.0" : "I2,3.0,3.0");
  WriteInputs(dir, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,2.5,2.5", records);
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("The number of lines  M+I  must be less than  900."), std::string::npos)
      << result.out;
  EXPECT_EQ(result.out.find("Press ENTER"), std::string::npos);
  // The 901st point ends the run before it is copied, and the 900 before it stay in the file.
  records.pop_back();
  EXPECT_EQ(dir.Read("USERM.AUX"), Records80(records));
  EXPECT_FALSE(dir.Exists("OTOK.AUX"));
}

TEST(BasinRecords, NoPointEndsWithoutAPause) {
  WorkDir dir;
  WriteInputs(dir, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,2.5,2.5",
              {"H  only text", "P,1.0,1.0,2.0,2.0", "S,1,1.0,1.0,5.0"});
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("No boundary point is identified."), std::string::npos);
  EXPECT_EQ(result.out.find("Press ENTER"), std::string::npos);
  // The pier is copied although the run fails, but the S record leaves no line.
  EXPECT_EQ(dir.Read("USERM.AUX"), Records80({"H  only text", "P,1.0,1.0,2.0,2.0"}));
  EXPECT_FALSE(dir.Exists("PIER.AUX"));
}

TEST(BasinRecords, TakesFivePiersAndTheFirst1000RecordsOnly) {
  WorkDir dir;
  Lines more;
  // The first number of each pier is its position, which shows below which five were kept.
  for (int k = 1; k <= 6; ++k) more.push_back("P," + std::to_string(k) + ".0,1.0,2.0,3.0");
  // An island with the digit 0 is a coastline point of code 9 (here on the cell of the last
  // coastline point), and makes no "OTOK.AUX".
  more.push_back("I0,1.5,1.5");
  Lines records = Join(kSquare, more);
  while (records.size() < 1000) records.push_back("Q");
  // Reading this bad digit would stop the run with a row message, as in BadRecordTest, so the
  // complete results below show that it was ignored.
  records.push_back("M0,1.0,1.0");  // record 1002: not read
  WriteInputs(dir, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,2.5,2.5", records);
  dir.Write("DOMAIN.BAU", "");
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;
  Lines userm = kSquare;
  for (int k = 0; k < 5; ++k) userm.push_back(more[static_cast<std::size_t>(k)]);
  // Index 6 is the I0 record. Index 5, the sixth pier, is skipped, yet the record behind it is
  // still taken.
  userm.push_back(more[6]);
  EXPECT_EQ(dir.Read("USERM.AUX"), Records80(userm));
  Lines piers;
  for (int k = 1; k <= 5; ++k) {
    // Numbers have no digit before the point: pier 3 starts with .30000E+01, which is 3.0. This
    // way of building the text works for one-digit k only.
    piers.push_back("     ." + std::to_string(k) +
                    "0000E+01     .10000E+01     .20000E+01     .30000E+01");
  }
  EXPECT_EQ(dir.Read("PIER.AUX"), Crlf(piers));
  EXPECT_FALSE(dir.Exists("OTOK.AUX"));
  // The square's ring (rows and columns 2..6) with the water inside it.
  EXPECT_EQ(dir.Read("IZVOR.AUX"),
            Crlf(Join({"   8   8   0    .000000E+00    .700000E+01    .000000E+00", "   0"},
                      Block(8, 8, 2, 6, 2, 6))));
}

TEST(BasinListing, TheFirstLineBeginningWithTheBaseNameIsTheBasinLine) {
  WorkDir dir;
  WriteSquare(dir, {});
  dir.Write("DOMAIN.AUX", Domain("DOC\\AB.BAY", "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,2.5,2.5"));
  // The basin now has a second name, so the run can read it under the name in record 1.
  dir.Write("DOC/AB.BAY", dir.Read("DOC/BAY.BAY"));
  // The search compares only the beginning of a line: "ABC" begins with "AB" and stands before the
  // exact entry, so it wins.
  dir.Write("SADA.AUX", Listing({"XY       BAY         20 12-31-26  10:00",
                                 "ABC      BAY         30 12-31-26  10:00",
                                 "AB       BAY         40 12-31-26  10:00"}));
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(dir.Read("GEOMET.AUX"), Records80({"ABC      BAY         30 12-31-26  10:00"}));
  EXPECT_NE(result.out.find("Reading data from DOC\\AB.BAY."), std::string::npos);
  EXPECT_TRUE(dir.Exists("IZVOR.AUX"));
}

TEST(BasinListing, WithoutAMatchInTheFirst1000LinesTheRunGoesOn) {
  WorkDir dir;
  WriteSquare(dir, {});
  Lines lines;
  for (int k = 0; k < 1000; ++k) lines.push_back("OTHER    BAY         20 12-31-26  10:00");
  // The matching line is the 1001st file line, just past the search limit. Reaching the limit lets
  // the run go on, whereas a listing that ends earlier stops it, as the last case of the next test
  // shows.
  lines.push_back(BayListingLine());
  dir.Write("SADA.AUX", Listing(lines));
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_FALSE(dir.Exists("GEOMET.AUX"));
  EXPECT_TRUE(dir.Exists("IZVOR.AUX"));
}

TEST(BasinListing, MissingOrUnlistedBasinEndsSilently) {
  struct Case {
    const char* what;
    const char* basin;  // record 1 of "DOMAIN.AUX"
    bool listing;       // "SADA.AUX" present
    bool listed;        // the basin's line is in it
  };
  const Case cases[] = {
      {"missing basin file", "DOC\\NONE.BAY", true, true},
      {"missing listing", "DOC\\BAY.BAY", false, true},
      {"name without extension", "DOC\\BAY", true, true},
      {"name with only a leading full stop", "DOC\\.BAY", true, true},
      {"listing ends during the search", "DOC\\BAY.BAY", true, false},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    WriteSquare(dir, {});
    dir.Write("DOMAIN.AUX", Domain(c.basin, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,2.5,2.5"));
    // Files exist under both odd names, so these two cases end because of the name and not because
    // the basin is missing.
    dir.Write("DOC/BAY", dir.Read("DOC/BAY.BAY"));
    dir.Write("DOC/.BAY", dir.Read("DOC/BAY.BAY"));
    if (!c.listing)
      dir.Remove("SADA.AUX");
    // This write would bring back a listing removed just above, so a case must not set both flags
    // to false.
    if (!c.listed)
      dir.Write("SADA.AUX", Listing({"OTHER    BAY         20 12-31-26  10:00"}));
    const auto result = RunTrivo(dir);
    EXPECT_EQ(result.status, 0) << c.what << result.err;
    EXPECT_FALSE(dir.Exists("GEOMET.AUX")) << c.what;
    EXPECT_FALSE(dir.Exists("USERM.AUX")) << c.what;
    // Line breaks and blanks are allowed, since the console may still write them when nothing is
    // reported.
    EXPECT_EQ(result.out.find_first_not_of("\r\n "), std::string::npos) << c.what << result.out;
  }
}

}  // namespace
}  // namespace bravelt::trivo::test
