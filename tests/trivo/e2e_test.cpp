// TRIVO end to end: both modes, the region files, the shrinking and the ends of the run.
#include <gtest/gtest.h>

#include <string>

#include "e2e_inputs.h"
#include "grid_pictures.h"
#include "testlib.h"

namespace bravelt::trivo::test {
namespace {

// A square bay of 10 x 10 cells inside a 16 x 16 window (D = 1 km), an island of four points
// forming a 2 x 2 ring of cells, a pier, and records TRIVO passes over.
const Lines kBay = {
    "H  a square bay with an island and a pier",
    "M1,2.5,2.5",
    "M1,2.5,11.5",
    "M1,11.5,11.5",
    "M1,11.5,2.5",
    "M1,2.5,2.5",
    "I1,6.5,6.5",
    "I1,6.5,7.5",
    "I1,7.5,7.5",
    "I1,7.5,6.5",
    "S,1,5.0,5.0,1.0",
    "Q  not a record of the basin",
    "P,4.0,5.0,4.0,6.0",
};

void WriteBay(const WorkDir& dir) {
  WriteInputs(dir, "16,16,1.0,0.0,1.0", "0.0,15.0,0.0,3.5,3.5", kBay);
}

TEST(Trivo, TwoPassesShrinkTheWindowToTheBay) {
  WorkDir dir;
  WriteBay(dir);
  // An old record 4 and a stray record behind it: replaced by the new record 4.
  dir.Write("DOMAIN.AUX", Domain("DOC\\BAY.BAY", "16,16,1.0,0.0,1.0", "0.0,15.0,0.0,3.5,3.5") +
                              Crlf({"     .20000E+01     .20000E+01", "stray"}));
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;

  // First pass on 16 x 16: the region is rows 3..12, columns 3..12; the box widened by one
  // cell is rows and columns 2..13, so the new window starts one cell in: X0 = Y0 = 1,
  // X1 = 15 - 3 = 12, NR = NC = 12. Record 4 is that origin in map coordinates.
  EXPECT_EQ(dir.Read("DOMAIN.AUX"),
            Domain("DOC\\BAY.BAY", "16,16,1.0,0.0,1.0", "0.0,15.0,0.0,3.5,3.5") +
                Crlf({"     .10000E+01     .10000E+01"}));
  EXPECT_EQ(dir.Read("GEOMET.AUX"), Records80({BayListingLine()}));
  EXPECT_EQ(dir.Read("USERM.AUX"), Records80({kBay[0], kBay[1], kBay[2], kBay[3], kBay[4], kBay[5],
                                              kBay[6], kBay[7], kBay[8], kBay[9], kBay[12]}));
  EXPECT_EQ(dir.Read("PIER.AUX"),
            Crlf({"     .40000E+01     .50000E+01     .40000E+01     .60000E+01"}));
  // Grid units of the second window: U = X - 1, V = Y - 1 (S = W = 11). The coastline is
  // code 1, so the island is written with code 2.
  EXPECT_EQ(dir.Read("GRANICA.AUX"), Crlf({
                                         "   1.50   1.50   1.50  10.50 1",
                                         "   1.50  10.50  10.50  10.50 1",
                                         "  10.50  10.50  10.50   1.50 1",
                                         "  10.50   1.50   1.50   1.50 1",
                                         "   5.50   5.50   5.50   6.50 2",
                                         "   5.50   6.50   6.50   6.50 2",
                                         "   6.50   6.50   6.50   5.50 2",
                                         "   6.50   5.50   5.50   5.50 2",
                                     }));
  // The island's ring is the cells (6..7, 6..7) of the second window; grown by two cells on
  // every side it is rows and columns 4..9.
  EXPECT_EQ(dir.Read("OTOK.AUX"), Crlf(Join({"   1"}, Block(12, 12, 4, 9, 4, 9))));
  // The coastline ring (rows and columns 2..11) and everything inside it; the island's
  // points all lie on region cells with region neighbours: listed with its last point (7, 6).
  EXPECT_EQ(dir.Read("IZVOR.AUX"),
            Crlf(Join({"  12  12   0    .100000E+01    .120000E+02    .100000E+01", "   1   7   6"},
                      Block(12, 12, 2, 11, 2, 11))));
  EXPECT_FALSE(dir.Exists("POMOC.AUX"));

  // The messages of the phases, in their order, each once.
  const std::string out = result.out;
  const auto reading = out.find("Reading data from DOC\\BAY.BAY.");
  const auto defining = out.find("Defining the region.");
  const auto optimizing = out.find("Optimizing the region.");
  ASSERT_NE(reading, std::string::npos) << out;
  ASSERT_NE(optimizing, std::string::npos) << out;
  EXPECT_LT(reading, defining);
  EXPECT_LT(defining, optimizing);
  EXPECT_EQ(out.find("Optimizing the region.", optimizing + 1), std::string::npos);
  EXPECT_EQ(out.find("outside the chosen frame"), std::string::npos);
  EXPECT_EQ(out.find("Press ENTER"), std::string::npos);
}

// A bay opening beyond the top edge of a 10 x 10 window (x up to 12.5 with X1 = 9), with an
// island; no pier.
const Lines kOpenBay = {
    "M1,12.5,2.5", "M1,2.5,2.5", "M1,2.5,7.5", "M1,12.5,7.5",
    "I1,5.5,5.5",  "I1,5.5,6.5", "I1,6.5,6.5", "I1,6.5,5.5",
};

void WriteOpenBay(const WorkDir& dir) {
  WriteInputs(dir, "10 10 1.0 0.0 1.0", "0.0 9.0 0.0 3.5 3.5", kOpenBay);
}

TEST(Trivo, SubRegionModeIsOnePassOnTheWindowAsItIs) {
  WorkDir dir;
  WriteOpenBay(dir);
  dir.Write("DOMAIN.BAU", "");
  const std::string domain = dir.Read("DOMAIN.AUX");
  const auto result = RunTrivo(dir, "\n\n");
  EXPECT_EQ(result.status, 0) << result.err;

  EXPECT_EQ(dir.Read("DOMAIN.AUX"), domain);
  EXPECT_FALSE(dir.Exists("PIER.AUX"));
  EXPECT_FALSE(dir.Exists("IZVOR.AUX"));
  // The walls run from row 3 up to beyond the window: the region reaches the last row and is
  // kept there (beyond the frame).
  EXPECT_EQ(dir.Read("POMOC.AUX"),
            Crlf(Join({"  10  10   1    .000000E+00    .900000E+01    .000000E+00", "   1   7   6"},
                      Block(10, 10, 3, 10, 3, 8))));
  EXPECT_EQ(dir.Read("OTOK.AUX"), Crlf(Join({"   1"}, Block(10, 10, 4, 9, 4, 9))));
  // The coastline's ends beyond X = S = 9 are moved onto the side of the square.
  EXPECT_EQ(dir.Read("GRANICA.AUX"), Crlf({
                                         "   9.00   2.50   2.50   2.50 1",
                                         "   2.50   2.50   2.50   7.50 1",
                                         "   2.50   7.50   9.00   7.50 1",
                                         "   5.50   5.50   5.50   6.50 2",
                                         "   5.50   6.50   6.50   6.50 2",
                                         "   6.50   6.50   6.50   5.50 2",
                                         "   6.50   5.50   5.50   5.50 2",
                                     }));
  const std::string& out = result.out;
  const auto frame = out.find("A part of your region is outside the chosen frame.");
  ASSERT_NE(frame, std::string::npos) << out;
  EXPECT_EQ(out.find("outside the chosen frame", frame + 60), std::string::npos);
  EXPECT_NE(out.find("Press ENTER to continue", frame), std::string::npos);
  EXPECT_NE(out.find("BOUNDARY CONDITIONS"), std::string::npos);
}

TEST(Trivo, ARegionBeyondTheFrameWithoutGlobalFieldShowsNoHelpScreen) {
  // The example basin of the repository: a bay open to the sea, shrunk in two passes.
  WorkDir dir;
  for (const char* name : {"DOMAIN.AUX", "SADA.AUX", "DOC/LAGUNA.BAY"})
    dir.Write(name, bravelt::test::ReadExample(name));
  const auto result = RunTrivo(dir, "\n");
  EXPECT_EQ(result.status, 0) << result.err;
  ASSERT_TRUE(dir.Exists("POMOC.AUX"));
  EXPECT_EQ(dir.Read("POMOC.AUX").substr(8, 4), "   1");
  EXPECT_FALSE(dir.Exists("IZVOR.AUX"));
  EXPECT_TRUE(dir.Exists("PIER.AUX"));
  EXPECT_TRUE(dir.Exists("OTOK.AUX"));
  EXPECT_EQ(result.out.find("BOUNDARY CONDITIONS"), std::string::npos);
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
  // The frame test runs in the first pass only: one message, one pause.
  const auto frame = result.out.find("outside the chosen frame");
  ASSERT_NE(frame, std::string::npos);
  EXPECT_EQ(result.out.find("outside the chosen frame", frame + 1), std::string::npos);
  EXPECT_EQ(result.out.find("Press ENTER", result.out.find("Press ENTER") + 1), std::string::npos);
}

TEST(Trivo, WithoutDomainItEndsSilently) {
  WorkDir dir;
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(dir.Files().empty());
  EXPECT_EQ(result.out.find_first_not_of("\r\n "), std::string::npos) << result.out;
}

TEST(Trivo, TheGridSizeIsCheckedBeforeAnyOtherFile) {
  struct Case {
    const char* record2;
    const char* record3;
    bool tooLarge;
  };
  const Case cases[] = {
      {"101,50,1.0,0.0,1.0", "0.0,100.0,0.0,5.0,5.0", true},
      {"100,50,1.0,0.0,1.0", "0.0,99.0,0.0,5.0,5.0", false},
  };
  for (const Case& c : cases) {
    WorkDir dir;
    WriteInputs(dir, c.record2, c.record3, {"H  no points"});
    const auto result = RunTrivo(dir);
    EXPECT_EQ(result.status, 0) << result.err;
    const bool message = result.out.find("The proposed window is too large.") != std::string::npos;
    EXPECT_EQ(message, c.tooLarge) << c.record2;
    EXPECT_EQ(dir.Exists("USERM.AUX"), !c.tooLarge) << c.record2;
    EXPECT_EQ(dir.Exists("GEOMET.AUX"), !c.tooLarge) << c.record2;
    EXPECT_EQ(result.out.find("Press ENTER"), std::string::npos) << c.record2;
  }
}

TEST(Trivo, AWindowWiderThan300KmIsWarnedAbout) {
  const std::string top = Shown(std::string(7, ' ') + "\xC9" + std::string(46, '\xCD') + "\xBB");
  const std::string text = Shown("\xBA   BRAVELT cannot process data successfully   \xBA");
  const std::string text2 = Shown("\xBA     if the region is larger than 300 km.     \xBA");
  const std::string bottom = Shown("\xC8" + std::string(46, '\xCD') + "\xBC");
  struct Case {
    const char* record3;
    bool box;
  };
  for (const Case& c :
       {Case{"0.0,300.5,0.0,5.0,5.0", true}, Case{"0.0,300.0,0.0,5.0,5.0", false}}) {
    WorkDir dir;
    WriteInputs(dir, "11,11,1.0,0.0,1.0", c.record3, {"H  no points"});
    const auto result = RunTrivo(dir, "\n");
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string& out = result.out;
    for (const std::string& line : {top, text, text2, bottom}) {
      EXPECT_EQ(out.find(line) != std::string::npos, c.box) << c.record3 << "\n" << out;
    }
    EXPECT_EQ(out.find("Press ENTER to continue") != std::string::npos, c.box) << c.record3;
    // The run goes on after the warning, to its own end.
    EXPECT_NE(out.find("No boundary point is identified."), std::string::npos) << c.record3;
  }
}

// A flooding cursor the flood cannot start from: the message asks for a cursor deeper in the
// region, and after its pause the run ends with the first pass.
TEST(Trivo, ACursorOnLandOrOutsideTheWindowEndsAfterTheMessageAndThePause) {
  struct Case {
    const char* what;
    const char* record3;
  };
  const Case cases[] = {
      // The cursor (1.5, 1.5) gives the seed (3, 3), a cell of the coastline.
      {"on land", "0.0,15.0,0.0,1.5,1.5"},
      {"outside the window", "0.0,15.0,0.0,40.0,3.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkDir dir;
    WriteInputs(dir, "16,16,1.0,0.0,1.0", c.record3, kBay);
    const auto result = RunTrivo(dir, "\n");
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string& out = result.out;
    const auto first = out.find("Start the processing from the begining and move the flooding");
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find("cursor deeper into the interior part of the region.", first),
              std::string::npos);
    EXPECT_NE(out.find("Press ENTER to continue", first), std::string::npos);
    // The first pass ends here: "OTOK.AUX" was created and stays empty; nothing of the second
    // pass is written.
    EXPECT_EQ(dir.Read("OTOK.AUX"), "");
    EXPECT_TRUE(dir.Exists("USERM.AUX"));
    for (const char* name : {"GRANICA.AUX", "PIER.AUX", "IZVOR.AUX", "POMOC.AUX"}) {
      EXPECT_FALSE(dir.Exists(name)) << name;
    }
    EXPECT_EQ(dir.Read("DOMAIN.AUX"), Domain("DOC\\BAY.BAY", "16,16,1.0,0.0,1.0", c.record3));
  }
}

TEST(Trivo, ARegionOnlyInTheFrameRingLeavesNoWindowToShrinkTo) {
  WorkDir dir;
  // A coastline along row 2 reaching far beyond both sides (beyond the frame), the seed in row 1:
  // the region is rows 1 and 2, and the clean-up leaves no cell off the window's edge.
  WriteInputs(dir, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,-1.5,3.5", {"M1,1.5,-5.0", "M1,1.5,20.0"});
  const auto result = RunTrivo(dir, "\n\n");
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string& out = result.out;
  const auto frame = out.find("A part of your region is outside the chosen frame.");
  ASSERT_NE(frame, std::string::npos) << out;
  EXPECT_NE(out.find("Start the processing from the begining and move the flooding", frame),
            std::string::npos);
  EXPECT_EQ(dir.Read("DOMAIN.AUX"),
            Domain("DOC\\BAY.BAY", "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,-1.5,3.5"));
  for (const char* name : {"GRANICA.AUX", "IZVOR.AUX", "POMOC.AUX"}) {
    EXPECT_FALSE(dir.Exists(name)) << name;
  }
}

TEST(Trivo, ASquaredWindowBeyondTheCapacityEndsBeforeRecord4) {
  WorkDir dir;
  // 40 x 120 cells; the region (rows 5..10, columns 2..116) squares to 117 x 117 cells.
  WriteInputs(dir, "40,120,1.0,0.0,1.0", "0.0,39.0,0.0,5.5,5.5",
              {"M1,4.5,1.5", "M1,4.5,115.5", "M1,9.5,115.5", "M1,9.5,1.5", "M1,4.5,1.5"});
  const std::string domain = dir.Read("DOMAIN.AUX");
  const auto result = RunTrivo(dir);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("The proposed window is too large."), std::string::npos);
  EXPECT_EQ(result.out.find("Press ENTER"), std::string::npos);
  EXPECT_EQ(dir.Read("DOMAIN.AUX"), domain);
  EXPECT_FALSE(dir.Exists("GRANICA.AUX"));
  EXPECT_FALSE(dir.Exists("IZVOR.AUX"));
}

// The console as a whole: each record's first character is carriage control (a blank gives CR
// LF before the rest, nothing right after start-up or a console read), an (A80) record shows its
// 79 characters behind it, and the pause's prompt ends with "\" so that the ENTER is typed behind
// it. The console's close after output adds a last CR LF.
TEST(Trivo, TheConsoleShowsEveryRecordWithItsCarriageControl) {
  const std::string nl = "\r\n";
  const std::string head = nl + nl + nl + nl + Pad("Reading data from DOC\\BAY.BAY.", 79) + nl +
                           nl + nl + nl + nl + Pad("Defining the region.", 79) + nl + nl;
  const std::string pause = nl + nl + "Press ENTER to continue " + nl;
  {
    // Two passes, no message: " Optimizing the region." once, in the second pass.
    WorkDir dir;
    WriteBay(dir);
    const auto result = RunTrivo(dir);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, head + nl + nl + nl + Pad("Optimizing the region.", 79) + nl + nl + nl);
  }
  {
    // The frame message and its pause, then the flooding-cursor message and its pause.
    WorkDir dir;
    WriteInputs(dir, "8,8,1.0,0.0,1.0", "0.0,7.0,0.0,-1.5,3.5", {"M1,1.5,-5.0", "M1,1.5,20.0"});
    const auto result = RunTrivo(dir, "\n\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, head + nl + nl + "A part of your region is outside the chosen frame." +
                              nl + pause + nl + nl + nl +
                              "Start the processing from the begining and move the flooding" + nl +
                              "cursor deeper into the interior part of the region." + pause + nl);
  }
}

TEST(Trivo, TheFrameToleratesOneCellOnEverySide) {
  // A square bay (cells 2..6) with one island point that only the frame test sees (its island
  // ring lies outside the window or off the bay). D = 1 on every window here.
  struct Case {
    const char* what;
    const char* record2;
    const char* record3;
    const char* island;
    bool beyond;
  };
  const Case cases[] = {
      {"one cell left of X0", "11,11,1.0,0.0,1.0", "0.0,10.0,0.0,2.5,2.5", "I1,-1.0,5.0", false},
      {"more than one cell left of X0", "11,11,1.0,0.0,1.0", "0.0,10.0,0.0,2.5,2.5", "I1,-1.01,5.0",
       true},
      {"one cell beyond X1", "11,11,1.0,0.0,1.0", "0.0,10.0,0.0,2.5,2.5", "I1,11.0,5.0", false},
      {"more than one cell below Y0", "11,11,1.0,0.0,1.0", "0.0,10.0,0.0,2.5,2.5", "I1,5.0,-1.5",
       true},
      // NR = 10, NC = 20, X1 - X0 = 9: the upper edge is Y0 + 9 x 20 / 10 = 18, not Y0 + 19 D.
      {"one cell above the upper edge", "10,20,1.0,0.0,1.0", "0.0,9.0,0.0,2.5,2.5", "I1,8.5,19.0",
       false},
      {"more than one cell above the upper edge", "10,20,1.0,0.0,1.0", "0.0,9.0,0.0,2.5,2.5",
       "I1,8.5,19.5", true},
  };
  const Lines square = {"M1,1.5,1.5", "M1,1.5,5.5", "M1,5.5,5.5", "M1,5.5,1.5", "M1,1.5,1.5"};
  for (const Case& c : cases) {
    WorkDir dir;
    WriteInputs(dir, c.record2, c.record3, Join(square, {c.island}));
    dir.Write("DOMAIN.BAU", "");
    const auto result = RunTrivo(dir, "\n\n");
    EXPECT_EQ(result.status, 0) << c.what << result.err;
    const auto message = result.out.find("A part of your region is outside the chosen frame.");
    EXPECT_EQ(message != std::string::npos, c.beyond) << c.what;
    EXPECT_EQ(dir.Exists("POMOC.AUX"), c.beyond) << c.what;
    EXPECT_EQ(dir.Exists("IZVOR.AUX"), !c.beyond) << c.what;
    const std::string region = dir.Read(c.beyond ? "POMOC.AUX" : "IZVOR.AUX");
    EXPECT_EQ(region.substr(8, 4), c.beyond ? "   1" : "   0") << c.what;
  }
}

TEST(Trivo, ExistingResultFilesStopTheRunWithAnOpenError) {
  for (const char* name : {"OTOK.AUX", "IZVOR.AUX"}) {
    WorkDir dir;
    WriteBay(dir);
    dir.Write(name, "old\r\n");
    const auto result = RunTrivo(dir);
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_NE(result.err.find(": OPEN("), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(name), std::string::npos) << result.err;
    EXPECT_EQ(dir.Read(name), "old\r\n");
  }
}

}  // namespace
}  // namespace bravelt::trivo::test
