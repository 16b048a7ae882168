// TRIVO on bad input: missing, empty, truncated and corrupted window definitions, directory
// listings and basin files, windows beyond the 5000 cells or of no width, points and cursors
// far beyond the window, region files left from a run before.
#include <string>
#include <vector>

#include "bad_input.h"

namespace bravelt::test::bad_input {
namespace {

// The window definition that the run should accept: record 1 names the basin file, record 2 starts
// with the grid size of 29 by 29, and record 3 starts with a span from 0.0 to 42.0 and ends with
// the cursor at 20.0, 12.0. Cases that break one value keep the rest as here, so that a failure
// can come only from that value.
const std::string kDomain =
    Crlf({"DOC\\LAGUNA.BAY", "29 29 1.0 0.0 1.0", "0.0 42.0 0.0 20.0 12.0"});
// The first four records are the heading; the basin's entry is the fifth, with name and extension
// in blank-padded columns and no dot. A listing of three records therefore stops with a read
// error, while one with four and some other name is read and the run ends with status 0.
const std::string kListing =
    Crlf({"", " Volume in drive C is BRAVELT", " Directory of C:\\WORK\\DOC", "",
          "LAGUNA   BAY       1024 12-31-26   9:30"});
// A bay opening at large x, with an islet and a pier; the coastline's record 6 is M1,30.0,6.0.
const std::vector<std::string> kBay = {"LAGUNA BAY, BASIN FILE",
                                       "H  a small bay",
                                       "M1,48.0,8.0",
                                       "M1,38.0,7.5",
                                       "M1,30.0,6.0",
                                       "M1,22.0,7.0",
                                       "M1,15.0,9.0",
                                       "M1,10.0,12.0",
                                       "M1,8.0,17.0",
                                       "M1,9.0,22.0",
                                       "M1,12.0,26.0",
                                       "M1,18.0,28.5",
                                       "M1,26.0,29.0",
                                       "M1,33.0,30.5",
                                       "M1,40.0,31.0",
                                       "M1,48.0,31.5",
                                       "I1,20.2,17.2",
                                       "I1,20.8,18.6",
                                       "I1,21.6,18.2",
                                       "I1,21.3,17.1",
                                       "P,30.0,6.0,31.5,9.0"};
// The path under which the test writes the file, with a forward slash. DOMAIN.AUX names the same
// file with a backslash, and the expected READ message keeps that form, so the two spellings are
// not interchangeable.
const std::string kBasinName = "DOC/LAGUNA.BAY";
// Enough answers for a run with pauses. The frame message takes the first ENTER and the help
// screen waits for another, which is why the cases where answers run out give "" or a single "\n"
// instead.
const std::string kEnter = "\n\n\n";

// The basin with its record `row` (2 for the first after the title) replaced.
std::string BayWith(std::size_t row, const std::string& record) {
  // Works on a copy, so kBay stays whole for the other cases. Rows count from 1 with the title
  // included: row 6 is index 5, which holds M1,22.0,7.0. The index is not checked, so row must lie
  // between 1 and 21.
  std::vector<std::string> records = kBay;
  records[row - 1] = record;
  return Crlf(records);
}

// Builds the full set of three input files. An empty string still gives a file, only one without
// bytes; a missing file is a different case with a different outcome, and those cases spell out
// their own map with the entry left out.
Case::Files Files(std::string domain, std::string listing, std::string bay) {
  return {{"DOMAIN.AUX", std::move(domain)},
          {"SADA.AUX", std::move(listing)},
          {kBasinName, std::move(bay)}};
}
// Varies the window definition alone; listing and basin stay good.
Case::Files WithDomain(std::string domain) {
  return Files(std::move(domain), kListing, Crlf(kBay));
}
// Varies the basin alone. The caller passes finished bytes, line ends included, so it can also
// give an empty file.
Case::Files WithBay(std::string bay) {
  return Files(kDomain, kListing, std::move(bay));
}
// Adds one file to a complete good set. The callers use names outside the three inputs:
// DOMAIN.BAU, or a result file that the run would have to create itself.
Case::Files WithFile(std::string name, std::string bytes) {
  return Join(WithBay(Crlf(kBay)), {{std::move(name), std::move(bytes)}});
}

// Record 1 stays good here; the case that changes the basin name builds its records itself. The
// sizes sit on both sides of two limits: 101 x 50 = 5050 is just over 5000 cells and gets the
// message, while 100000 x 100000 = 10^10 exceeds 2147483647 and is expected to stop with R6003.
// Likewise a cursor at 2.0E9 still fits 32 bits and 1.0E30 does not.
std::string Domain(const std::string& record2, const std::string& record3) {
  return Crlf({"DOC\\LAGUNA.BAY", record2, record3});
}

// The three lists name files that must be absent after a run, and the later the run fails, the
// shorter the list. This one serves runs that got past reading the basin. IZVOR.AUX is in all
// three because TRIVO does not write it even on a good run.
const std::vector<std::string> kRegionFiles = {"IZVOR.AUX", "POMOC.AUX"};
// For runs that end before the basin is read, when no result may exist yet.
const std::vector<std::string> kAllResults = {"GEOMET.AUX", "USERM.AUX", "PIER.AUX", "GRANICA.AUX",
                                              "OTOK.AUX",   "IZVOR.AUX", "POMOC.AUX"};
// For faults found while reading the basin. GEOMET.AUX and USERM.AUX are left out, so these cases
// say nothing about them.
const std::vector<std::string> kAfterBasin = {"PIER.AUX", "GRANICA.AUX", "OTOK.AUX", "IZVOR.AUX",
                                              "POMOC.AUX"};
// The 6 is the row passed to BayWith, counted the same way; a case that damages another row needs
// its own message.
const std::string kBadRow = "Incorrect data in the row:    6.";
// The spelling is part of the expected text and must match what the program prints.
const std::string kCursor = "Start the processing from the begining and move the flooding";

// The cases pair Outcome::Ends with status 0, and Outcome::Stops with 1 for READ and OPEN errors
// or 2 for R6003. The last list, where given, names files that must survive unchanged. `many`
// holds a title and 901 points, over the limit of 900. The junk record passes its length, 8,
// because the string would otherwise end at its leading zero byte. Of the far points, 3.0E99 is
// too large for single precision and is a bad row, 3.0E30 can be read but overflows a 32-bit cell
// number, and 2.0E9 passes.
std::vector<Case> Cases() {
  std::vector<std::string> many;
  many.push_back("T");
  for (int k = 0; k < 901; ++k) many.push_back("M1," + std::to_string(k % 40) + ".0,5.0");
  return {
      // The window definition.
      Case("DOMAIN.AUX missing", {{"SADA.AUX", kListing}, {kBasinName, Crlf(kBay)}}, kEnter, {},
           Outcome::Ends, "", 0, kAllResults),
      Case("DOMAIN.AUX empty", WithDomain(""), kEnter, {}, Outcome::Stops, "READ(DOMAIN.AUX)", 1,
           kAllResults, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX grid size not numbers",
           WithDomain(Domain("NR NC 1.0 0.0 1.0", "0.0 42.0 0.0 20.0 12.0")), kEnter, {},
           Outcome::Stops, "READ(DOMAIN.AUX)", 1, kAllResults, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX grid size not integers",
           WithDomain(Domain("29.5 29 1.0 0.0 1.0", "0.0 42.0 0.0 20.0 12.0")), kEnter, {},
           Outcome::Stops, "READ(DOMAIN.AUX)", 1, kAllResults, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX record 3 cut short", WithDomain(Domain("29 29 1.0 0.0 1.0", "0.0 42.0 0.0")),
           kEnter, {}, Outcome::Stops, "READ(DOMAIN.AUX)", 1, kAllResults, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX grid beyond 5000 cells",
           WithDomain(Domain("101 50 1.0 0.0 1.0", "0.0 42.0 0.0 20.0 12.0")), kEnter, {},
           Outcome::Ends, "The proposed window is too large.", 0, kAllResults, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX grid size beyond 32 bits",
           WithDomain(Domain("100000 100000 1.0 0.0 1.0", "0.0 42.0 0.0 20.0 12.0")), kEnter, {},
           Outcome::Stops, "R6003", 2, kAllResults, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX negative grid size",
           WithDomain(Domain("-29 29 1.0 0.0 1.0", "0.0 42.0 0.0 20.0 12.0")), kEnter, {},
           Outcome::Ends, kCursor, 0, kRegionFiles, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX window of no width",
           WithDomain(Domain("29 29 1.0 0.0 1.0", "0.0 0.0 0.0 20.0 12.0")), kEnter, {},
           Outcome::Stops, "R6003", 2, kRegionFiles, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX cursor far outside",
           WithDomain(Domain("29 29 1.0 0.0 1.0", "0.0 42.0 0.0 2.0E9 12.0")), kEnter, {},
           Outcome::Ends, kCursor, 0, kRegionFiles, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX cursor beyond 32-bit cells",
           WithDomain(Domain("29 29 1.0 0.0 1.0", "0.0 42.0 0.0 1.0E30 1.0E30")), kEnter, {},
           Outcome::Stops, "R6003", 2, kRegionFiles, {"DOMAIN.AUX"}),
      Case("DOMAIN.AUX basin name without extension",
           WithDomain(Crlf({"DOC\\LAGUNA", "29 29 1.0 0.0 1.0", "0.0 42.0 0.0 20.0 12.0"})), kEnter,
           {}, Outcome::Ends, "", 0, kAllResults),
      // The directory listing.
      Case("SADA.AUX missing", {{"DOMAIN.AUX", kDomain}, {kBasinName, Crlf(kBay)}}, kEnter, {},
           Outcome::Ends, "", 0, kAllResults),
      Case("SADA.AUX shorter than its heading", Files(kDomain, Crlf({"", "x", "y"}), Crlf(kBay)),
           kEnter, {}, Outcome::Stops, "READ(SADA.AUX)", 1, kAllResults),
      Case("SADA.AUX without the basin",
           Files(kDomain, Crlf({"", "x", "y", "", "OTHER    BAY"}), Crlf(kBay)), kEnter, {},
           Outcome::Ends, "", 0, kAllResults),
      // The basin file.
      Case("basin file missing", {{"DOMAIN.AUX", kDomain}, {"SADA.AUX", kListing}}, kEnter, {},
           Outcome::Ends, "", 0, kAllResults),
      Case("basin file empty", WithBay(""), kEnter, {}, Outcome::Stops, "READ(DOC\\LAGUNA.BAY)", 1,
           kAfterBasin),
      Case("basin number not a number", WithBay(BayWith(6, "M1,3x.0,6.0")), kEnter, {},
           Outcome::Ends, kBadRow, 0, kAfterBasin),
      Case("basin number beyond single precision", WithBay(BayWith(6, "M1,3.0E99,6.0")), kEnter, {},
           Outcome::Ends, kBadRow, 0, kAfterBasin),
      Case("basin record without its comma", WithBay(BayWith(6, "M1 30.0,6.0")), kEnter, {},
           Outcome::Ends, kBadRow, 0, kAfterBasin),
      Case("basin record with one number", WithBay(BayWith(6, "M1,30.0")), kEnter, {},
           Outcome::Ends, kBadRow, 0, kAfterBasin),
      Case("basin boundary digit 0", WithBay(BayWith(6, "M0,30.0,6.0")), kEnter, {}, Outcome::Ends,
           kBadRow, 0, kAfterBasin),
      Case("basin letter for the digit", WithBay(BayWith(6, "MX,30.0,6.0")), kEnter, {},
           Outcome::Ends, kBadRow, 0, kAfterBasin),
      Case("basin pier without its comma", WithBay(BayWith(6, "P 30.0,6.0,31.5,9.0")), kEnter, {},
           Outcome::Ends, kBadRow, 0, kAfterBasin),
      Case("basin bad record and no ENTER", WithBay(BayWith(6, "M1,3x.0,6.0")), "", {},
           Outcome::Stops, "READ(CON)", 1, kAfterBasin),
      Case("basin without points", WithBay(Crlf({"T", "H only a heading"})), kEnter, {},
           Outcome::Ends, "No boundary point is identified.", 0, kAfterBasin),
      Case("basin of 901 points", WithBay(Crlf(many)), kEnter, {}, Outcome::Ends,
           "The number of lines  M+I  must be less than  900.", 0, kAfterBasin),
      Case("basin control characters passed over",
           WithBay(Crlf(Join(kBay, {std::string("\x00\xff\x1a junk", 8), "Qxyz", ""}))), kEnter, {},
           Outcome::Ends, "Optimizing the region.", 0, {"IZVOR.AUX"}),
      Case("basin point 2E9 km away", WithBay(BayWith(6, "M1,2.0E9,6.0")), kEnter, {},
           Outcome::Ends, "Optimizing the region.", 0, {"IZVOR.AUX"}),
      Case("basin point beyond 32-bit cells", WithBay(BayWith(6, "M1,3.0E30,6.0")), kEnter, {},
           Outcome::Stops, "R6003", 2, kRegionFiles),
      // Answers that run out: the frame message's pause, the help screen's key.
      Case("frame message and no ENTER", WithBay(Crlf(kBay)), "", {}, Outcome::Stops, "READ(CON)",
           1, kRegionFiles),
      Case("help screen and no key", WithFile("DOMAIN.BAU", ""), "\n", {}, Outcome::Stops,
           "READ(CON)", 1, {"IZVOR.AUX"}),
      // Result files left from a run before.
      Case("OTOK.AUX left from a run before", WithFile("OTOK.AUX", "old\r\n"), kEnter, {},
           Outcome::Stops, "OPEN(OTOK.AUX)", 1, kRegionFiles, {"OTOK.AUX"}),
      Case("PIER.AUX left from a run before", WithFile("PIER.AUX", "old\r\n"), kEnter, {},
           Outcome::Stops, "OPEN(PIER.AUX)", 1, kRegionFiles, {"PIER.AUX"}),
      Case("GRANICA.AUX left from a run before", WithFile("GRANICA.AUX", "old\r\n"), kEnter, {},
           Outcome::Stops, "OPEN(GRANICA.AUX)", 1, kRegionFiles, {"GRANICA.AUX"}),
      Case("POMOC.AUX left from a run before", WithFile("POMOC.AUX", "old\r\n"), kEnter, {},
           Outcome::Stops, "OPEN(POMOC.AUX)", 1, {"IZVOR.AUX"}, {"POMOC.AUX"}),
  };
}

// Keep this below the constants: strings at namespace scope are initialised in order of
// definition, and Cases() reads them.
BRAVELT_BAD_INPUT_TEST(BadInputTrivo, "trivo", Cases());

}  // namespace
}  // namespace bravelt::test::bad_input
