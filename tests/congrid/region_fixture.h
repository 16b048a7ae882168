// Region files and window definitions for the CONGRID tests, written record by record in the
// layout of the region file: header (3I4,3E15.6), island list (20I4), rows of codes (80I1).
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "testlib.h"

namespace bravelt::test {

// An integer right-aligned in four columns, as an I4 field.
inline std::string I4(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%4d", v);
  return buf;
}

// The three reals of the header: X0 = 1.25, X1 = 13.5, Y0 = -2.5 under 3E15.6.
inline const std::string kHeaderReals = "    .125000E+01    .135000E+02   -.250000E+01";

inline std::string Header(int nr, int nc, int iout) {
  return I4(nr) + I4(nc) + I4(iout) + kHeaderReals;
}

// The island list of no islands.
inline const std::vector<std::string> kNoIslands = {"   0"};

// A region file from its header, island-list records and rows.
inline std::string RegionFile(const std::string& header, const std::vector<std::string>& islands,
                              const std::vector<std::string>& rows) {
  std::vector<std::string> records{header};
  records.insert(records.end(), islands.begin(), islands.end());
  records.insert(records.end(), rows.begin(), rows.end());
  return Crlf(records);
}

// NR rows of NC codes c, each row split into records of 80 codes.
inline std::vector<std::string> UniformRows(int nr, int nc, char c) {
  std::vector<std::string> rows;
  for (int i = 0; i < nr; ++i) {
    for (int done = 0; done < nc; done += 80)
      rows.push_back(std::string(std::min(80, nc - done), c));
  }
  return rows;
}

// A window definition: the basin path, then NR, NC, COS, SIN, SCALE and X0, X1, Y0, XC, YC.
inline std::string Domain(const std::string& nr, const std::string& nc) {
  return Crlf({"DOC\\BAY1.BAY", nr + "," + nc + ",1.0,0.0,2.5", "0.0,80.0,0.0,10.0,10.0"});
}

// Runs the built program in the directory (a free function: a test body's own Run is gtest's).
inline RunResult RunCongrid(const WorkDir& dir, std::string_view input,
                            const std::vector<std::string>& args) {
  return Run("congrid", dir, input, args);
}

}  // namespace bravelt::test
