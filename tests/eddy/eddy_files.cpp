/*
 * Builds the input files of a grid and works out, by plain loops, the weights a solver file should
 * hold for it. WriteGrid puts a grid, such as one begun with Water, on disk. ExpectedWeights goes
 * over the same grid, keeps the knots that MeshKnot accepts and takes the text of each from
 * Weight. DesnaFile lays such texts out as records, and DesnaWeights takes a file apart into texts
 * again.
 */
#include "eddy_files.h"

#include <algorithm>
#include <cstdlib>

namespace bravelt::eddy::test {

using bravelt::test::Crlf;

Grid Water(int n1, int n2) {
  Grid g;
  g.n1 = n1;
  g.n2 = n2;
  g.codes.assign(n1, std::string(n2, '1'));
  g.marks.assign(n1, std::string(n2, '0'));
  return g;
}

namespace {

// A row of codes as records of at most 80 digits.
void AddRows(std::vector<std::string>& records, const std::vector<std::string>& rows) {
  // A row of 100 digits becomes records of 80 and 20; each row begins a new record.
  for (const std::string& row : rows)
    for (std::size_t at = 0; at < row.size(); at += 80) records.push_back(row.substr(at, 80));
}

}  // namespace

std::string AdjustFile(const Grid& g) {
  std::vector<std::string> records = {
      std::to_string(g.n1) + "," + std::to_string(g.n2) + ",0.0,1.0", "0 0 0 0 0 0 0 0 0 0 0"};
  AddRows(records, g.codes);
  records.push_back("3 4");  // a point record after the rows, not read
  return Crlf(records);
}

std::string CentreFile(const Grid& g) {
  std::vector<std::string> records = {"1 1", "1"};
  AddRows(records, g.marks);
  return Crlf(records);
}

void WriteGrid(const bravelt::test::WorkDir& dir, const Grid& g) {
  dir.Write("ADJUST.AUX", AdjustFile(g));
  dir.Write("CENTRE.AUX", CentreFile(g));
}

// 1, 1/2, 1/9, 1/28, 1/65, 1/126.
const char* const kWeightText[6] = {" .1000E+01", " .5000E+00", " .1111E+00",
                                    " .3571E-01", " .1538E-01", " .7937E-02"};
const char* const kZeroText = " .0000E+00";

const char* const kParamFile = "   1   0   0   0   0   0   0   0   0   0   0\r\n";

namespace {

// Reads codes up to two cells away, so i must lie in 3 to n1 - 2 and j in 3 to n2 - 2, the ranges
// ExpectedWeights loops over.
bool MeshKnot(const Grid& g, int i, int j, bool piers) {
  for (int a = i - 2; a <= i + 2; ++a)
    for (int b = j - 2; b <= j + 2; ++b)
      if (g.Code(a, b) == '0')
        return false;
  // With piers the eight neighbours must have code 1, while the knot itself may have any code but
  // 0.
  if (piers)
    for (int a = i - 1; a <= i + 1; ++a)
      for (int b = j - 1; b <= j + 1; ++b)
        if ((a != i || b != j) && g.Code(a, b) != '1')
          return false;
  return true;
}

std::string Weight(const Grid& g, int i, int j) {
  if (g.Mark(i, j) == '4')
    return g.Code(i, j) == '1' ? kWeightText[0] : kZeroText;
  // Marks on the outermost rows and columns are no nearest eddy knot.
  int d = g.n1 + g.n2;
  for (int a = 2; a < g.n1; ++a)
    for (int b = 2; b < g.n2; ++b)
      if (g.Mark(a, b) == '4')
        d = std::min(d, std::abs(i - a) + std::abs(j - b));
  // The division is an integer one: with n1 = 14 the reach is 2, so a knot 3 away gets zero. With
  // no inner mark d is still n1 + n2, beyond any reach.
  if (d > g.n1 / 5)
    return kZeroText;
  return d < 6 ? kWeightText[d] : "(no text)";
}

}  // namespace

std::vector<std::string> ExpectedWeights(const Grid& g, bool piers) {
  std::vector<std::string> weights;
  for (int i = 3; i <= g.n1 - 2; ++i)
    for (int j = 3; j <= g.n2 - 2; ++j)
      if (MeshKnot(g, i, j, piers))
        weights.push_back(Weight(g, i, j));
  return weights;
}

std::string DesnaFile(const std::vector<std::string>& weights) {
  std::vector<std::string> records = {"   1"};
  for (std::size_t k = 0; k < weights.size(); ++k) {
    // Ten weights fill a record: 23 weights give records of 10, 10 and 3.
    if (k % 10 == 0)
      records.emplace_back();
    records.back() += weights[k];
  }
  return Crlf(records);
}

std::vector<std::string> DesnaWeights(const std::string& desna) {
  std::vector<std::string> weights;
  std::size_t at = desna.find("\r\n");
  while (at != std::string::npos && at + 2 < desna.size()) {
    std::size_t start = at + 2;
    at = desna.find("\r\n", start);
    for (std::size_t k = start; k + 10 <= at; k += 10) weights.push_back(desna.substr(k, 10));
  }
  return weights;
}

}  // namespace bravelt::eddy::test
