// Inputs of TRIVO's end-to-end runs: the window definition, the listing and the basin file.
#pragma once

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "testlib.h"

namespace bravelt::trivo::test {

using bravelt::test::Crlf;
using bravelt::test::Join;
using bravelt::test::Pad;
using bravelt::test::WorkDir;
using Lines = std::vector<std::string>;

// "DOMAIN.AUX" records 1 to 3.
inline std::string Domain(const std::string& basin, const std::string& record2,
                          const std::string& record3) {
  return Crlf({Pad(basin, 30), record2, record3});
}

// A "DIR" listing: four heading lines, then one line per file.
inline std::string Listing(const Lines& files) {
  Lines lines = {"", " Volume in drive C is WORK", " Directory of C:\\WORK\\DOC", ""};
  lines.insert(lines.end(), files.begin(), files.end());
  lines.push_back("        2 file(s)        812 bytes");
  return Crlf(lines);
}

inline const std::string& BayListingLine() {
  static const std::string kLine = "BAY      BAY        512 12-31-26  10:00";
  return kLine;
}

// The inputs of a run on the basin "DOC\BAY.BAY".
inline void WriteInputs(const WorkDir& dir, const std::string& record2, const std::string& record3,
                        const Lines& basin) {
  dir.Write("DOMAIN.AUX", Domain("DOC\\BAY.BAY", record2, record3));
  dir.Write("SADA.AUX", Listing({"BASIN    BAY        300 12-31-26  10:00", BayListingLine()}));
  Lines records = {"BAY: a basin for the tests"};
  records.insert(records.end(), basin.begin(), basin.end());
  dir.Write("DOC/BAY.BAY", Crlf(records));
}

// Each line padded to 80 characters, as "USERM.AUX" and "GEOMET.AUX" hold them.
inline std::string Records80(const Lines& lines) {
  Lines padded;
  for (const std::string& line : lines) padded.push_back(Pad(line, 80));
  return Crlf(padded);
}

// Runs TRIVO in the directory with the given console input.
inline bravelt::test::RunResult RunTrivo(const WorkDir& dir, std::string_view input = {}) {
  return bravelt::test::Run("trivo", dir, input);
}

// Console text as the terminal shows it (code page 437 as UTF-8).
inline std::string Shown(std::string_view cp437) {
  return bravelt::Cp437ToUtf8(cp437);
}

}  // namespace bravelt::trivo::test
