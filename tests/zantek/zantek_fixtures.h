// Work files for the grid plot and the plot records it is expected to write, built from plain
// values: coordinates are given as the text of their F6.2 field, or computed from a node number
// in tenths with integer arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "testlib.h"

namespace bravelt::test::zantek {

inline constexpr char kEtx = '\x03';

inline std::string RightAlign(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width)
    out.insert(0, width - out.size(), ' ');
  return out;
}

// The F6.2 text of the coordinate of node n: (n - 1) * 0.8 + 1.0 in tenths, without a zero
// before the decimal point.
inline std::string NodeText(std::int32_t n) {
  const std::int32_t tenths = (n - 1) * 8 + 10;
  const std::int32_t magnitude = tenths < 0 ? -tenths : tenths;
  std::string text = tenths < 0 ? "-" : "";
  if (magnitude >= 10)
    text += std::to_string(magnitude / 10);
  text += "." + std::to_string(magnitude % 10) + "0";
  return RightAlign(text, 6);
}

inline std::string Pu(std::string_view x, std::string_view y) {
  return "\"PU;PA," + RightAlign(x, 6) + "," + RightAlign(y, 6) + ";\"";
}
inline std::string Pd(std::string_view x, std::string_view y) {
  return "\"PD;PA," + RightAlign(x, 6) + "," + RightAlign(y, 6) + ";\"";
}
inline std::string PuNode(std::int32_t i, std::int32_t j) {
  return Pu(NodeText(i), NodeText(j));
}
inline std::string PdNode(std::int32_t i, std::int32_t j) {
  return Pd(NodeText(i), NodeText(j));
}
inline std::string Ci(std::string_view radius) {
  return "\"CI" + RightAlign(radius, 6) + "   1;\"";
}

inline std::string Header(std::int32_t limit) {
  const std::string l = RightAlign(std::to_string(limit), 4);
  return "\"IP603,521,7721,7639;SC   0" + l + "   0" + l + ";\"";
}
inline std::string TitlePosition(std::string_view xt, std::string_view yt) {
  return "\"PA," + RightAlign(xt, 6) + RightAlign(yt, 6) + ";SP1;\"";
}
inline std::string Prefix(std::string_view size) {
  return "\"CS30;SI" + std::string(size) + ";LB";
}
inline std::string TitleLabel(std::string_view size, std::string_view title) {
  return Prefix(size) + Pad(title.substr(0, std::min<std::size_t>(title.size(), 38)), 38) + kEtx +
         "\"";
}
inline std::string SizeLine(std::string_view size) {
  return Pad(Prefix(size) + kEtx + "\"", 30);
}
inline std::string Label(std::string_view size, std::string_view text) {
  return Pad(Prefix(size) + std::string(text) + kEtx + "\"", 40);
}
// The frame through the corner nodes of an nr x nc grid.
inline std::vector<std::string> Frame(std::int32_t nr, std::int32_t nc) {
  return {PuNode(1, 1), PdNode(nr, 1), PdNode(nr, nc), PdNode(1, nc), PdNode(1, 1)};
}
inline void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// A region file with the grid size and an island list (count first); its rows are all 0.
inline std::string RegionFile(std::int32_t nr, std::int32_t nc,
                              const std::vector<std::int32_t>& islands = {}) {
  std::string header = RightAlign(std::to_string(nr), 4) + RightAlign(std::to_string(nc), 4) +
                       "   0    .000000E+00    .100000E+03    .000000E+00";
  std::vector<std::string> lines = {header};
  std::vector<std::int32_t> list = {static_cast<std::int32_t>(islands.size() / 2)};
  list.insert(list.end(), islands.begin(), islands.end());
  std::string record;
  for (std::size_t k = 0; k < list.size(); ++k) {
    record += RightAlign(std::to_string(list[k]), 4);
    if (k % 20 == 19 || k + 1 == list.size()) {
      lines.push_back(record);
      record.clear();
    }
  }
  for (std::int32_t i = 0; i < nr; ++i) lines.push_back(std::string(std::min(nc, 80), '0'));
  return Crlf(lines);
}

// Grid rows of cell codes, 80 to a record.
inline std::vector<std::string> CodeRows(const std::vector<std::string>& rows) {
  std::vector<std::string> out;
  for (const std::string& row : rows) {
    for (std::size_t k = 0; k < row.size(); k += 80) out.push_back(row.substr(k, 80));
  }
  return out;
}

// nr rows of nc codes: '0' everywhere except the listed wet nodes (code given).
struct WetNode {
  std::int32_t i;
  std::int32_t j;
  char code = '1';
};
inline std::vector<std::string> GridRows(std::int32_t nr, std::int32_t nc,
                                         const std::vector<WetNode>& wet) {
  std::vector<std::string> rows(static_cast<std::size_t>(nr), std::string(nc, '0'));
  for (const WetNode& n : wet) rows[n.i - 1][n.j - 1] = n.code;
  return rows;
}

struct ClassPoint {
  std::int32_t cls;
  std::int32_t i;
  std::int32_t j;
};
inline std::string AdjustFile(std::int32_t nr, std::int32_t nc,
                              const std::vector<std::string>& rows,
                              const std::vector<ClassPoint>& points = {}) {
  std::vector<std::string> lines = {std::to_string(nr) + " " + std::to_string(nc) + " 0.0 1.0"};
  std::string counts;
  for (int k = 1; k <= 11; ++k) {
    int n = 0;
    for (const ClassPoint& p : points) n += p.cls == k ? 1 : 0;
    counts += (k > 1 ? " " : "") + std::to_string(n);
  }
  lines.push_back(counts);
  Append(lines, CodeRows(rows));
  for (int k = 1; k <= 11; ++k) {
    for (const ClassPoint& p : points) {
      if (p.cls == k)
        lines.push_back(std::to_string(p.i) + "," + std::to_string(p.j));
    }
  }
  return Crlf(lines);
}

struct StationRecord {
  std::int32_t kind;   // 1 B, 2 Q, 3 S
  std::string record;  // i, j, value, station number
};
inline std::string ZatonFile(std::int32_t nr, std::int32_t nc, const std::vector<std::string>& rows,
                             const std::vector<StationRecord>& stations = {}) {
  std::vector<std::string> lines = {std::to_string(nr) + " " + std::to_string(nc)};
  Append(lines, CodeRows(rows));
  lines.push_back("0.5 1.5");
  int counts[4] = {0, 0, 0, 0};
  for (const StationRecord& s : stations) counts[s.kind] += 1;
  lines.push_back(std::to_string(counts[1]) + " " + std::to_string(counts[2]) + " " +
                  std::to_string(counts[3]));
  for (int k = 1; k <= 3; ++k) {
    for (const StationRecord& s : stations) {
      if (s.kind == k)
        lines.push_back(s.record);
    }
  }
  return Crlf(lines);
}

// A work directory for a current-field plot: region file, "DRAGA.AUX" and "ADJUST.AUX".
inline void CurrentFieldFiles(const WorkDir& dir, std::int32_t nr, std::int32_t nc,
                              const std::vector<std::string>& rows,
                              const std::vector<ClassPoint>& points = {}) {
  dir.Write("IZVOR.AUX", RegionFile(nr, nc));
  dir.Write("DRAGA.AUX", Crlf({"0"}));
  dir.Write("ADJUST.AUX", AdjustFile(nr, nc, rows, points));
}

// Standard answers for a current-field plot: kind, name, standard characters, title.
inline std::string CurrentAnswers(std::string_view name, std::string_view title) {
  return "y\n" + std::string(name) + "\ny\n" + std::string(title) + "\n";
}

// Runs the grid plot in the directory with the answers on standard input.
inline RunResult RunZantek(const WorkDir& dir, std::string_view answers) {
  return Run("zantek", dir, answers);
}

}  // namespace bravelt::test::zantek
