// Work files of EDDY's tests: grids of cell codes and eddy marks, and the solver files that a
// grid should give, worked out from the weight rule 1/(d^3 + 1) with the texts below.
#pragma once

#include <string>
#include <vector>

#include "testlib.h"

namespace bravelt::eddy::test {

// Cell codes (ADJUST.AUX) and eddy marks (CENTRE.AUX), one text of digits per row.
struct Grid {
  int n1 = 0, n2 = 0;
  std::vector<std::string> codes, marks;
  char& Code(int i, int j) { return codes[i - 1][j - 1]; }
  char& Mark(int i, int j) { return marks[i - 1][j - 1]; }
  char Code(int i, int j) const { return codes[i - 1][j - 1]; }
  char Mark(int i, int j) const { return marks[i - 1][j - 1]; }
};

// N1 x N2 cells of code 1 without marks.
Grid Water(int n1, int n2);
std::string AdjustFile(const Grid& g);
std::string CentreFile(const Grid& g);
// Writes ADJUST.AUX and CENTRE.AUX.
void WriteGrid(const bravelt::test::WorkDir& dir, const Grid& g);

// E10.4 of 1/(d^3 + 1) for d = 0 to 5, and of zero.
extern const char* const kWeightText[6];
extern const char* const kZeroText;

// The weight texts of the mesh knots in numbering order, and DESNA.AUX with them.
std::vector<std::string> ExpectedWeights(const Grid& g, bool piers);
std::string DesnaFile(const std::vector<std::string>& weights);
// The weight texts of a DESNA.AUX (the fields of the records after the first).
std::vector<std::string> DesnaWeights(const std::string& desna);

extern const char* const kParamFile;

}  // namespace bravelt::eddy::test
