// Grids of TRIVO's layered array written as pictures: one string of digits per row.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "trivo/trivo.h"

namespace bravelt::trivo::test {

using Picture = std::vector<std::string>;

// A run with an NR x NC grid whose first layer holds the picture's digits.
inline std::unique_ptr<TrivoRun> RunWithLayer(const Picture& rows) {
  auto run = std::make_unique<TrivoRun>();
  run->g.Set(static_cast<std::int32_t>(rows.size()), static_cast<std::int32_t>(rows[0].size()));
  for (std::int32_t i = 1; i <= run->g.nr; ++i) {
    for (std::int32_t j = 1; j <= run->g.nc; ++j) run->A(i, j) = rows[i - 1][j - 1] - '0';
  }
  return run;
}

inline Picture LayerPicture(TrivoRun& run, int layer) {
  Picture rows;
  for (std::int32_t i = 1; i <= run.g.nr; ++i) {
    std::string row;
    for (std::int32_t j = 1; j <= run.g.nc; ++j) {
      row += static_cast<char>('0' + (layer == 1 ? run.A(i, j) : run.B(i, j)));
    }
    rows.push_back(row);
  }
  return rows;
}

// An NR x NC picture with `digit` on the cells (I, J) with i1 <= I <= i2, j1 <= J <= j2 and
// '0' elsewhere.
inline Picture Block(int nr, int nc, int i1, int i2, int j1, int j2, char digit = '1') {
  Picture rows(static_cast<std::size_t>(nr), std::string(static_cast<std::size_t>(nc), '0'));
  for (int i = i1; i <= i2; ++i) {
    for (int j = j1; j <= j2; ++j) rows[i - 1][j - 1] = digit;
  }
  return rows;
}

// Fills the point list with {code, x, y} triples, as the basin file's reading leaves it (KMAX
// the largest island digit).
inline void AddPoints(TrivoRun& run, const std::vector<std::array<float, 3>>& points) {
  run.code.Fill(kUnusedPoint);
  for (const auto& p : points) {
    run.nmi += 1;
    run.code(run.nmi) = static_cast<std::int32_t>(p[0]);
    run.x(run.nmi) = p[1];
    run.y(run.nmi) = p[2];
    if (p[0] > kIslandCodeOffset) {
      run.kmax = std::max(run.kmax, static_cast<std::int32_t>(p[0]) - kIslandCodeOffset);
    }
  }
}

}  // namespace bravelt::trivo::test
