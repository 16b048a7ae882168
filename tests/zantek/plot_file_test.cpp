// The plot file, whole: header, title, frame, wet nodes, outline, stations, labels and axes,
// for both plot kinds; the ends before and during the plot.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "testlib.h"
#include "zantek_fixtures.h"

namespace bravelt::test::zantek {
namespace {

std::vector<std::string> PlotRecords(const WorkDir& dir, std::string_view name) {
  return Records(dir.Read(name));
}

void ExpectWholeFile(const WorkDir& dir, std::string_view name,
                     const std::vector<std::string>& expected) {
  ASSERT_TRUE(dir.Exists(name));
  const std::string bytes = dir.Read(name);
  EXPECT_EQ(Records(bytes), expected);
  EXPECT_EQ(bytes, Crlf(expected));
}

// The outline records: those after the frame and the wet-node dots, before the size line.
std::vector<std::string> OutlineRecords(const std::vector<std::string>& records,
                                        std::size_t wetNodes, std::string_view size) {
  const std::size_t first = 8 + 2 * wetNodes;
  std::vector<std::string> out;
  for (std::size_t k = first; k < records.size() && records[k] != SizeLine(size); ++k) {
    out.push_back(records[k]);
  }
  return out;
}

std::vector<std::string> XAxis(std::string_view size, std::string_view yl,
                               const std::vector<std::int32_t>& numbers) {
  std::vector<std::string> out;
  for (std::int32_t i : numbers) {
    Append(out, {Pu(NodeText(i), "1.00"), Pd(NodeText(i), "-.60"), Pu(NodeText(i), yl),
                 Label(size, std::to_string(i))});
  }
  return out;
}

std::vector<std::string> YAxis(std::string_view size, std::string_view xl,
                               const std::vector<std::int32_t>& numbers) {
  std::vector<std::string> out;
  for (std::int32_t j : numbers) {
    Append(out, {Pu("1.00", NodeText(j)), Pd("-.60", NodeText(j)), Pu(xl, NodeText(j)),
                 Label(size, std::to_string(j))});
  }
  return out;
}

// NR = 40, NC = 3: standard characters "0.52,0.99"; four wet nodes (one of code 3); points of
// classes 1, 5 and 11.
TEST(ZantekPlotFile, CurrentFieldPlotHoldsFrameWetNodesAndPointClasses) {
  WorkDir dir;
  auto rows = GridRows(40, 3, {{2, 1}, {2, 2}, {3, 1}, {3, 2, '3'}});
  CurrentFieldFiles(dir, 40, 3, rows, {{1, 2, 2}, {5, 3, 1}, {11, 5, 7}});

  RunResult r = RunZantek(dir, CurrentAnswers("ABC", "Grid"));
  ASSERT_EQ(r.status, 0) << r.err;

  const std::string s = "0.52,0.99";
  std::vector<std::string> expected = {
      "\"IP603,521,7721,7639;SC   0  43   0  43;\"", "\"PA, 11.20  4.00;SP1;\"",
      "\"CS30;SI0.52,0.99;LBGrid" + std::string(34, ' ') + "\x03\"",
      // frame
      Pu("1.00", "1.00"), Pd("32.20", "1.00"), Pd("32.20", "2.60"), Pd("1.00", "2.60"),
      Pd("1.00", "1.00"),
      // wet nodes
      Pu("1.80", "1.00"), Pd("1.80", "1.00"), Pu("1.80", "1.80"), Pd("1.80", "1.80"),
      Pu("2.60", "1.00"), Pd("2.60", "1.00"), Pu("2.60", "1.80"), Pd("2.60", "1.80"),
      // outline: segments (2,1)-(2,2), (2,2)-(3,2), (3,1)-(3,2); one chain from (2,1) with two
      // marked neighbours, closed at (2,2)
      Pu("1.80", "1.00"), Pu("1.80", "1.00"), Pd("1.80", "1.80"), Pu("1.80", "1.00"),
      Pd("2.60", "1.00"), Pd("2.60", "1.80"), Pd("1.80", "1.80"), SizeLine(s),
      // G at (2, 2), C at (3, 1), F at (5, 7)
      Pu("1.80", "1.80"), "\"CI   .40   1;\"", Pu("1.80", "1.80"), Pu("4.20", "2.60"),
      "\"CS30;SI0.52,0.99;LBG\x03\"" + std::string(17, ' '), Pu("2.60", "1.00"), Ci(".40"),
      Pu("2.60", "1.00"), Pu("5.00", "1.80"), Label(s, "C"), Pu("4.20", "5.80"), Ci(".40"),
      Pu("4.20", "5.80"), Pu("6.60", "6.60"), Label(s, "F")};
  Append(expected, XAxis(s, "-4.20", {1, 11, 21, 31}));
  Append(expected, YAxis(s, "-5.40", {1}));
  ExpectWholeFile(dir, "ABC.WPG", expected);
  EXPECT_EQ(expected[0].size(), 41u);
  EXPECT_EQ(expected[2].size(), 60u);
  EXPECT_EQ(expected[3].size(), 22u);
}

// NR = 12, NC = 10; character height 0.3 ("0.15,0.30", CHU 0.24), marks 0.75 of a grid step,
// "S" omitted; B, Q and S stations with station numbers 0, 1, 2, 4, 10 and 12.
TEST(ZantekPlotFile, ConcentrationFieldPlotMarksAndLabelsItsStations) {
  WorkDir dir;
  dir.Write("IZVOR.AUX", RegionFile(12, 10));
  dir.Write("ZATON.AUX", ZatonFile(12, 10, GridRows(12, 10, {{2, 2}, {2, 3}, {2, 4}}),
                                   {{1, "5 7 0.3 4"},
                                    {1, "9,9,1.0,2"},
                                    {1, "2 2 0.0 10"},
                                    {2, "12 3 0.0 1"},
                                    {2, "5 7 0.5 12"},
                                    {3, "3 3 0.0 0"}}));
  const std::string answers =
      "y\n"           // concentration field
      "y\nn\nn\ny\n"  // omit some: not "Bi", not "Qi", "S"
      "y\n0.75\n"     // smaller marks
      "BAY\n"         // file name
      "n\n0.3\n"      // character height
      "Bay test\n";   // title
  RunResult r = RunZantek(dir, answers);
  ASSERT_EQ(r.status, 0) << r.err;

  const std::string s = "0.15,0.30";
  std::vector<std::string> expected = {
      Header(15), TitlePosition("4.50", "9.60"), TitleLabel(s, "Bay test"), Pu("1.00", "1.00"),
      Pd("9.80", "1.00"), Pd("9.80", "8.20"), Pd("1.00", "8.20"), Pd("1.00", "1.00"),
      Pu("1.80", "1.80"), Pd("1.80", "1.80"), Pu("1.80", "2.60"), Pd("1.80", "2.60"),
      Pu("1.80", "3.40"), Pd("1.80", "3.40"),
      // outline of the marked nodes (2,2), (2,3), (2,4)
      Pu("1.80", "1.80"), Pd("1.80", "2.60"), Pd("1.80", "3.40"), SizeLine(s),
      // B4 at (5, 7), B2 at (9, 9), B10 at (2, 2)
      Pu("4.20", "5.80"), Ci(".60"), Pu("4.20", "5.80"), Pu("6.60", "6.60"), Label(s, "B4"),
      Pu("7.40", "7.40"), Ci(".60"), Pu("7.40", "7.40"), Pu("9.80", "8.20"), Label(s, "B2"),
      Pu("1.80", "1.80"), Ci(".60"), Pu("1.80", "1.80"), Pu("4.20", "2.60"), Label(s, "B0"),
      // Q1 at (12, 3), Q12 at (5, 7): triangles
      Pu("9.80", "3.40"), Pd("9.00", "1.80"), Pd("10.60", "1.80"), Pd("9.80", "3.40"),
      Pu("12.20", "3.40"), Label(s, "Q1"), Pu("4.20", "6.60"), Pd("3.40", "5.00"),
      Pd("5.00", "5.00"), Pd("4.20", "6.60"), Pu("6.60", "6.60"), Label(s, "Q12"),
      // S0 at (3, 3): its circle, no label
      Pu("2.60", "2.60"), Ci(".60"), Pu("2.60", "2.60")};
  Append(expected, XAxis(s, "-.96", {1, 11}));
  Append(expected, YAxis(s, "-1.08", {1}));
  ExpectWholeFile(dir, "BAY.WPG", expected);
  EXPECT_EQ(Label(s, "B4").substr(20, 4), "B4\x03\"");
}

// The station labels by notation switch; the switches all on when nothing is omitted.
TEST(ZantekPlotFile, OmittedNotationsLeaveTheirStationLabelsOut) {
  struct Case {
    std::string omit;  // answers to the omit questions
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases = {
      {"n\n", {"B1", "Q2", "S "}},
      {"y\ny\nn\nn\n", {"Q2", "S "}},
      {"y\nn\ny\ny\n", {"B1"}},
      {"y\ny\ny\ny\n", {}},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    dir.Write("IZVOR.AUX", RegionFile(12, 10));
    dir.Write("ZATON.AUX", ZatonFile(12, 10, GridRows(12, 10, {}),
                                     {{1, "4 4 0 1"}, {2, "6 6 0 2"}, {3, "8 8 0 3"}}));
    RunResult r = RunZantek(dir, "y\n" + c.omit + "n\nP\ny\nT\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> labels;
    for (const std::string& rec : PlotRecords(dir, "P.WPG")) {
      if (rec.size() == 40 && rec.find("\x03") > 20 && rec[20] >= 'A' && rec[20] <= 'Z') {
        labels.push_back(rec.substr(20, rec.find('\x03') - 20));
      }
    }
    EXPECT_EQ(labels, c.labels) << c.omit;
    // every station keeps its mark: the circles of B and S, with the standard radius
    std::size_t circles = 0;
    for (const std::string& rec : PlotRecords(dir, "P.WPG")) circles += rec == Ci(".80");
    EXPECT_EQ(circles, 2u) << c.omit;
  }
}

// The title position and the title label record.
TEST(ZantekPlotFile, TitleIsPlacedByItsLengthAndTheCharacterHeight) {
  struct Case {
    std::int32_t nr, nc;
    std::string title;
    std::string position;
    std::string labelTitle;
    std::string height = "y\n";  // answers to the character-size question
    std::string size = "";       // the size string when NR is not 40 and not standard
  };
  const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ";
  const std::vector<Case> cases = {
      {40, 44, "Grid", "\"PA, 11.20 36.80;SP1;\"", "Grid"},
      {40, 44, "", "\"PA,  1.00 36.80;SP1;\"", ""},
      {6, 124, "", "\"PA,  1.00100.80;SP1;\"", ""},
      // LT = 40: 1 + 0.4 * (39 - 42 * 2.25); only 38 columns written
      {40, 44, forty, "\"PA,-21.20 36.80;SP1;\"", forty.substr(0, 38)},
      // leading blanks count; columns beyond 40 do not
      {40, 44, "  Grid" + std::string(36, ' ') + "X", "\"PA,  9.40 36.80;SP1;\"", "  Grid"},
      // height 0.85 (single: 0.85000002384): 1 + 0.4000000060 * (5 - 3 * 0.85000002384 * 0.75)
      // = 2.2349999969, stored as the single 2.2349998951: "2.23" (in decimals 2.235 would
      // round to 2.24)
      {6, 6, "x", "\"PA,  2.23  6.40;SP1;\"", "x", "n\n0.85\n", "0.71,0.99"},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    CurrentFieldFiles(dir, c.nr, c.nc, GridRows(c.nr, c.nc, {}));
    RunResult r = RunZantek(dir, "y\nT\n" + c.height + c.title + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto records = PlotRecords(dir, "T.WPG");
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[1], c.position) << c.title;
    const std::string size = !c.size.empty() ? c.size : c.nr == 40 ? "0.52,0.99" : "0.99,0.99";
    EXPECT_EQ(records[2], TitleLabel(size, c.labelTitle)) << c.title;
  }
}

// A dry grid of NR = 40, NC = 44: frame, title, size line and the two axes only.
TEST(ZantekPlotFile, DryGridPlotHoldsFrameTitleAndAxesOnly) {
  WorkDir dir;
  CurrentFieldFiles(dir, 40, 44, GridRows(40, 44, {}));
  RunResult r = RunZantek(dir, CurrentAnswers("DRY", ""));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string s = "0.52,0.99";
  std::vector<std::string> expected = {Header(43), TitlePosition("1.00", "36.80"),
                                       TitleLabel(s, "")};
  Append(expected, {Pu("1.00", "1.00"), Pd("32.20", "1.00"), Pd("32.20", "35.40"),
                    Pd("1.00", "35.40"), Pd("1.00", "1.00")});
  expected.push_back(SizeLine(s));
  Append(expected, XAxis(s, "-4.20", {1, 11, 21, 31}));
  Append(expected, YAxis(s, "-5.40", {1, 11, 21, 31, 41}));
  ExpectWholeFile(dir, "DRY.WPG", expected);
}

// Axis numbers: NR = 45 gives 1 .. 41; a three-digit X number followed by Y number 1.
TEST(ZantekPlotFile, AxisNumbersEveryTenthNodeWithTheirLabelFields) {
  struct Case {
    std::int32_t nr;
    std::string size;
    std::vector<std::int32_t> xNumbers;
  };
  const std::vector<Case> cases = {
      // 3.0 * 15 / 48 = 0.9375 cm: HH 94, WW NINT(46.875) = 47
      {45, "0.47,0.94", {1, 11, 21, 31, 41}},
      // 45 / 104 = 0.4327 cm: HH 43, WW NINT(21.63) = 22
      {101, "0.22,0.43", {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101}},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    CurrentFieldFiles(dir, c.nr, 2, GridRows(c.nr, 2, {}));
    RunResult r = RunZantek(dir, CurrentAnswers("A", "x"));
    ASSERT_EQ(r.status, 0) << c.nr << r.err;
    auto records = PlotRecords(dir, "A.WPG");
    std::vector<std::string> tail = XAxis(c.size, "-4.20", c.xNumbers);
    Append(tail, YAxis(c.size, "-5.40", {1}));
    ASSERT_GE(records.size(), tail.size()) << c.nr;
    EXPECT_EQ(std::vector<std::string>(records.end() - tail.size(), records.end()), tail) << c.nr;
    // after a three-digit number the label field holds "1", ETX, a quote and blanks only
    EXPECT_EQ(records.back().substr(20), std::string("1\x03\"") + std::string(17, ' ')) << c.nr;
  }
}

// Rows of 100 codes from records of 80 and 20 codes; codes above 1 are wet; the outline of
// row 1 breaks at its dry node and a node in column NC is not joined to the next row.
TEST(ZantekPlotFile, LongRowsSpanRecordsAndTheOutlineBreaksAtDryNodes) {
  WorkDir dir;
  std::vector<std::string> rows = {std::string(100, '1'), std::string(100, '0')};
  rows[0][89] = '0';  // (1, 90) dry
  rows[0][95] = '3';
  rows[1][99] = '5';  // (2, 100) wet
  CurrentFieldFiles(dir, 2, 100, rows);
  RunResult r = RunZantek(dir, CurrentAnswers("LONG", "x"));
  ASSERT_EQ(r.status, 0) << r.err;
  auto records = PlotRecords(dir, "LONG.WPG");

  std::vector<std::string> dots;
  for (int j = 1; j <= 100; ++j) {
    if (j != 90)
      Append(dots, {PuNode(1, j), PdNode(1, j)});
  }
  Append(dots, {PuNode(2, 100), PdNode(2, 100)});
  ASSERT_GE(records.size(), 8 + dots.size());
  EXPECT_EQ(std::vector<std::string>(records.begin() + 8, records.begin() + 8 + dots.size()), dots);

  std::vector<std::string> outline = {PuNode(1, 1)};
  for (int j = 2; j <= 89; ++j) outline.push_back(PdNode(1, j));
  outline.push_back(PuNode(1, 91));
  for (int j = 92; j <= 100; ++j) outline.push_back(PdNode(1, j));
  outline.push_back(PdNode(2, 100));
  EXPECT_EQ(OutlineRecords(records, 100, "0.99,0.99"), outline);
}

// Outline chains from the partly wet cells and from the piers.
TEST(ZantekPlotFile, OutlineChainsFollowPartlyWetCellsAndPiers) {
  struct Case {
    std::string what;
    std::int32_t nr, nc;
    std::vector<WetNode> wet;
    std::vector<std::string> piers;  // "OPIER.AUX" records; none: no file
    std::vector<std::string> outline;
  };
  std::vector<std::string> manyPiers = {"2 2 1"};
  for (int k = 2; k <= 1000; ++k) manyPiers.push_back("2 3 1");
  manyPiers.push_back("5 5 1");  // record 1001: not read
  const std::vector<Case> cases = {
      {"square of four wet nodes",
       4,
       4,
       {{2, 2}, {2, 3}, {3, 2}, {3, 3}},
       {},
       {PuNode(2, 2), PuNode(2, 2), PdNode(2, 3), PuNode(2, 2), PdNode(3, 2), PdNode(3, 3),
        PdNode(2, 3)}},
      {"cell with three wet corners",
       3,
       3,
       {{1, 1}, {1, 2}, {2, 1}},
       {},
       {PuNode(1, 1), PuNode(1, 1), PdNode(1, 2), PuNode(1, 1), PdNode(2, 1), PuNode(1, 2)}},
      {"fully wet grid",
       3,
       3,
       {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
       {},
       {}},
      {"piers: two nodes joined to the anchor, a pier of one record",
       12,
       10,
       {},
       {"10 5 1", "10,6,1", "10 7 1", "4 4 2"},
       {PuNode(10, 5), PdNode(10, 6), PdNode(10, 7)}},
      {"pier joining its anchor to itself: a single mark",
       12,
       10,
       {},
       {"3 3 5", "3 3 5"},
       {PuNode(3, 3)}},
      {"first record with pier number 0, records outside the grid passed over",
       12,
       10,
       {},
       {"3 3 0", "3 4 0", "0 4 1", "3 6 1", "13 6 1", "4 6 1", "4 11 1"},
       {PuNode(3, 3), PdNode(3, 4), PuNode(3, 6), PdNode(4, 6)}},
      {"row 1 and column NC",
       3,
       3,
       {},
       {"1 3 1", "1 3 1", "2 1 2", "2 1 2"},
       {PuNode(1, 3), PuNode(2, 1)}},
      {"at most 1000 pier records", 12, 10, {}, manyPiers, {PuNode(2, 2), PdNode(2, 3)}},
      {"wet cells and a pier",
       4,
       4,
       {{2, 2}, {2, 3}},
       {"4 1 7", "4 2 7"},
       {PuNode(2, 2), PdNode(2, 3), PuNode(4, 1), PdNode(4, 2)}},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    CurrentFieldFiles(dir, c.nr, c.nc, GridRows(c.nr, c.nc, c.wet));
    if (!c.piers.empty())
      dir.Write("OPIER.AUX", Crlf(c.piers));
    RunResult r = RunZantek(dir, CurrentAnswers("O", "x"));
    ASSERT_EQ(r.status, 0) << c.what << r.err;
    auto records = PlotRecords(dir, "O.WPG");
    EXPECT_EQ(OutlineRecords(records, c.wet.size(), "0.99,0.99"), c.outline) << c.what;
    EXPECT_NE(std::find(records.begin(), records.end(), SizeLine("0.99,0.99")), records.end())
        << c.what;
  }
}

// More than 2500 segments: " Too small arays", and the plot file ends after the wet nodes.
TEST(ZantekPlotFile, SegmentOverflowEndsThePlot) {
  WorkDir dir;
  std::vector<std::string> rows;
  for (int i = 1; i <= 60; ++i) rows.push_back(std::string(60, i % 2 == 1 ? '1' : '0'));
  CurrentFieldFiles(dir, 60, 60, rows);
  RunResult r = RunZantek(dir, CurrentAnswers("FULL", "x"));
  EXPECT_EQ(r.status, 0) << r.err;
  // 59 x 59 partly wet cells, one side each
  auto records = PlotRecords(dir, "FULL.WPG");
  std::vector<std::string> dots;
  for (int i = 1; i <= 60; i += 2) {
    for (int j = 1; j <= 60; ++j) Append(dots, {PuNode(i, j), PdNode(i, j)});
  }
  ASSERT_EQ(records.size(), 8 + dots.size());
  EXPECT_EQ(records[0], Header(63));
  EXPECT_EQ(std::vector<std::string>(records.begin() + 8, records.end()), dots);
  const std::string end = "\r\nToo small arays\r\n";
  ASSERT_GE(r.out.size(), end.size());
  EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end) << r.out;
  EXPECT_EQ(r.out.find("\xE2\x95\x94"), std::string::npos);  // no closing notice
}

// A grid file that cannot be opened: frame, title and axes; no wet node, outline or station,
// although the region file's island values went into the wet mask.
TEST(ZantekPlotFile, WithoutAGridFileOnlyFrameTitleAndAxesArePlotted) {
  WorkDir dir;
  dir.Write("IZVOR.AUX", RegionFile(4, 4, {1, 1, 1, 2}));
  dir.Write("DRAGA.AUX", Crlf({"0"}));
  // A socket exists as a file but cannot be opened.
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string path = dir.File("ADJUST.AUX");
  ASSERT_LT(path.size(), sizeof(addr.sun_path));
  std::strcpy(addr.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);

  RunResult r = RunZantek(dir, CurrentAnswers("NOGRID", "x"));
  ::close(fd);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find('\x07'), std::string::npos);
  const std::string s = "0.99,0.99";
  std::vector<std::string> expected = {Header(7), TitlePosition("-.50", "4.80"),
                                       TitleLabel(s, "x")};
  Append(expected, Frame(4, 4));
  expected.push_back(SizeLine(s));
  Append(expected, XAxis(s, "-4.20", {1}));
  Append(expected, YAxis(s, "-5.40", {1}));
  ExpectWholeFile(dir, "NOGRID.WPG", expected);
}

// The island list of the region file is read as its count and that many values, over as many
// records as they take; a list cut short by the end of the file is an input error.
TEST(ZantekPlotFile, IslandListSpansRecordsAndMayNotBeCutShort) {
  {
    WorkDir dir;
    std::vector<std::int32_t> islands;
    for (int k = 1; k <= 24; ++k) islands.push_back(k % 3 + 2);  // 12 pairs: two records
    CurrentFieldFiles(dir, 6, 6, GridRows(6, 6, {}));
    dir.Write("IZVOR.AUX", RegionFile(6, 6, islands));
    ASSERT_EQ(Records(dir.Read("IZVOR.AUX"))[1].size(), 80u);
    RunResult r = RunZantek(dir, CurrentAnswers("ISL", "x"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PlotRecords(dir, "ISL.WPG")[8], SizeLine("0.99,0.99"));  // no wet node
  }
  {
    WorkDir dir;
    CurrentFieldFiles(dir, 6, 6, GridRows(6, 6, {}));
    dir.Write("IZVOR.AUX",
              Crlf({"   6   6   0    .000000E+00    .100000E+03    .000000E+00", "   3   1   2"}));
    RunResult r = RunZantek(dir, CurrentAnswers("ISL", "x"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("IZVOR.AUX"), std::string::npos) << r.err;
    EXPECT_FALSE(dir.Exists("ISL.WPG"));
  }
}

// Grids and point lists beyond the program's capacity end with a message before the plot file
// is opened; the limits themselves are accepted.
TEST(ZantekPlotFile, BeyondCapacityEndsBeforeThePlotFileIsOpened) {
  struct Case {
    std::string what;
    std::function<void(const WorkDir&)> files;
    std::string answers;
    std::string message;  // "" when the plot is made
  };
  auto points = [](int n) {
    std::vector<ClassPoint> p;
    for (int k = 0; k < n; ++k) p.push_back({1 + k % 11, 2, 2});
    return p;
  };
  auto zaton = [](std::string station) {
    return [station](const WorkDir& dir) {
      dir.Write("IZVOR.AUX", RegionFile(3, 3));
      dir.Write("ZATON.AUX", ZatonFile(3, 3, GridRows(3, 3, {}), {{1, "2 2 0.0 " + station}}));
    };
  };
  const std::string conc = "y\nn\nn\nP\ny\nT\n";
  const std::vector<Case> cases = {
      {"5600 nodes",
       [](const WorkDir& dir) { CurrentFieldFiles(dir, 80, 70, GridRows(80, 70, {})); }, "y\nP\n",
       "The grid has more than 5000 nodes."},
      {"5000 nodes",
       [](const WorkDir& dir) { CurrentFieldFiles(dir, 50, 100, GridRows(50, 100, {})); },
       CurrentAnswers("P", "T"), ""},
      {"651 points",
       [&](const WorkDir& dir) { CurrentFieldFiles(dir, 3, 3, GridRows(3, 3, {}), points(651)); },
       CurrentAnswers("P", "T"), "There are more than 650 points in ADJUST.AUX."},
      {"650 points",
       [&](const WorkDir& dir) { CurrentFieldFiles(dir, 3, 3, GridRows(3, 3, {}), points(650)); },
       CurrentAnswers("P", "T"), ""},
      {"type code 32771", zaton("3277"), conc, "A station number in ZATON.AUX is too large."},
      {"type code 32761", zaton("3276"), conc, ""},
      // 10 * 300000000 + 1 lies beyond 32 bits as well
      {"type code 3000000001", zaton("300000000"), conc,
       "A station number in ZATON.AUX is too large."},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    c.files(dir);
    RunResult r = RunZantek(dir, c.answers);
    // A grid file the program cannot take is refused with status 1.
    EXPECT_EQ(r.status, c.message.empty() ? 0 : 1) << c.what << r.err;
    if (c.message.empty()) {
      EXPECT_TRUE(dir.Exists("P.WPG")) << c.what;
    } else {
      EXPECT_FALSE(dir.Exists("P.WPG")) << c.what;
      EXPECT_NE(r.out.find("\r\n" + Pad(c.message, 59)), std::string::npos) << c.what << r.out;
    }
  }
  // a station number above 10 is labelled with the whole number
  WorkDir dir;
  zaton("3276")(dir);
  ASSERT_EQ(RunZantek(dir, conc).status, 0);
  auto records = PlotRecords(dir, "P.WPG");
  EXPECT_NE(std::find(records.begin(), records.end(), Label("0.99,0.99", "B3276")), records.end());
}

}  // namespace
}  // namespace bravelt::test::zantek
