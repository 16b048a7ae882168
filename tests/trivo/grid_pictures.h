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
  run->grid.Set(static_cast<std::int32_t>(rows.size()), static_cast<std::int32_t>(rows[0].size()));
  for (std::int32_t i = 1; i <= run->grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run->grid.nc; ++j) run->Cell(i, j) = rows[i - 1][j - 1] - '0';
  }
  return run;
}

inline Picture LayerPicture(TrivoRun& run, int layer) {
  Picture rows;
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    std::string row;
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      row += static_cast<char>('0' + (layer == 1 ? run.Cell(i, j) : run.Scratch(i, j)));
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

// Fills the point list with {code, x, y} triples, as the basin file's reading leaves it (the island
// count being the largest island digit).
inline void AddPoints(TrivoRun& run, const std::vector<std::array<float, 3>>& points) {
  run.pointCode.Fill(kUnusedPoint);
  for (const auto& p : points) {
    run.pointCount += 1;
    run.pointCode(run.pointCount) = static_cast<std::int32_t>(p[0]);
    run.x(run.pointCount) = p[1];
    run.y(run.pointCount) = p[2];
    if (p[0] > kIslandCodeOffset) {
      run.islandCount =
          std::max(run.islandCount, static_cast<std::int32_t>(p[0]) - kIslandCodeOffset);
    }
  }
}

}  // namespace bravelt::trivo::test
