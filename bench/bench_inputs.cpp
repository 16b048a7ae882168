#include "bench_inputs.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace bravelt::bench {

namespace {

constexpr int kUnit = 30;
constexpr double kPi = 3.14159265358979;

std::string Padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

void WriteLines(Units& io, const char* name, const std::vector<std::string>& lines) {
  io.Open(kUnit, name, FileStatus::New);
  for (const std::string& line : lines) io.Write(kUnit, "(A)", line);
  io.Close(kUnit);
}

// The cell codes of row i: water in the first rows; the closed region has the border ring 0.
std::vector<std::int32_t> CodeRow(int i, bool closed) {
  std::vector<std::int32_t> row(kGridColumns, i <= kWaterRows ? 1 : 0);
  if (closed) {
    if (i == 1)
      row.assign(kGridColumns, 0);
    row.front() = row.back() = 0;
  }
  return row;
}

void WriteCodeRows(Units& io, bool closed) {
  for (int i = 1; i <= kGridRows; ++i) io.Write(kUnit, "(80I1)", CodeRow(i, closed));
}

// A region file (the layout TRIVO and CONGRID write) of the grid, without islands.
void WriteRegionFile(Units& io, const char* name, std::int32_t iout, bool closed) {
  io.Open(kUnit, name, FileStatus::New);
  io.Write(kUnit, "(3I4,3E15.6)", kGridRows, kGridColumns, iout, 0.0f, 124.0f, 0.0f);
  io.Write(kUnit, "(20I4)", 0);
  WriteCodeRows(io, closed);
  io.Close(kUnit);
}

void WriteWindow(Units& io, std::int32_t nr, std::int32_t nc, float x1, float xc, float yc) {
  io.Open(kUnit, "DOMAIN.AUX", FileStatus::New);
  io.Write(kUnit, "(A30)", Padded("DOC\\BENCH.BAY", 30));
  io.Write(kUnit, "(2I6,3F10.5)", nr, nc, 1.0f, 0.0f, 1.0f);
  io.Write(kUnit, "(5F10.3)", 0.0f, x1, 0.0f, xc, yc);
  io.Close(kUnit);
}

// "ADJUST.AUX": the grid and 650 points in the eleven classes.
void WriteAdjust(Units& io) {
  io.Open(kUnit, "ADJUST.AUX", FileStatus::New);
  io.Write(kUnit, "(2I6,2E15.6)", kGridRows, kGridColumns, 0.0f, 12.4f);
  std::vector<std::int32_t> counts(11, 59);
  counts[10] = 60;  // 650 in all
  io.Write(kUnit, "(11I6)", counts);
  WriteCodeRows(io, true);
  int k = 0;
  for (std::int32_t count : counts) {
    for (std::int32_t n = 0; n < count; ++n, ++k) {
      io.Write(kUnit, "(2I6)", 3 + k % (kWaterRows - 5), 3 + (k * 7) % (kGridColumns - 5));
    }
  }
  io.Close(kUnit);
}

// A current field under (10E8.2): for each row the U row, then the V row.
template <class U, class V>
void WriteCurrent(Units& io, const char* name, U u, V v) {
  io.Open(kUnit, name, FileStatus::New);
  std::vector<float> row(kGridColumns);
  for (int i = 1; i <= kGridRows; ++i) {
    for (int j = 1; j <= kGridColumns; ++j) row[j - 1] = static_cast<float>(u(i, j));
    io.Write(kUnit, "(10E8.2)", row);
    for (int j = 1; j <= kGridColumns; ++j) row[j - 1] = static_cast<float>(v(i, j));
    io.Write(kUnit, "(10E8.2)", row);
  }
  io.Close(kUnit);
}

// TRIVO: a window of 100 x 50 cells over an elliptic basin of 850 boundary points with five
// islands of 10 points each (900 points).
void MakeTrivoInputs(Units& io, bool marker) {
  ::mkdir("DOC", 0777);
  WriteWindow(io, 100, 50, 99.0f, 49.5f, 24.5f);
  WriteLines(io, "SADA.AUX",
             {"", " Volume in drive C is BRAVELT", " Directory of C:\\BRAVELT\\DOC", "",
              "BENCH    BAY     41000 12-31-26  10:00a", "        1 file(s)      41000 bytes"});
  io.Open(kUnit, "DOC\\BENCH.BAY", FileStatus::New);
  io.Write(kUnit, "(A)", "BENCH basin, generated");
  io.Write(kUnit, "(A)", "H coastline and five islands");
  io.Write(kUnit, "(A)", "P,10.0,24.5,14.0,24.5");
  constexpr int kCoast = 850;
  for (int k = 0; k < kCoast; ++k) {
    const double t = 2.0 * kPi * (k % (kCoast - 1)) / (kCoast - 1);  // the last closes the ring
    io.Write(kUnit, "(A3,F9.4,',',F9.4)", "M1,", static_cast<float>(49.5 + 46.0 * std::cos(t)),
             static_cast<float>(24.5 + 22.0 * std::sin(t)));
  }
  const float centres[5][2] = {{20, 24.5f}, {35, 14}, {65, 35}, {80, 24.5f}, {49.5f, 10}};
  for (int island = 0; island < 5; ++island) {
    for (int k = 0; k < 10; ++k) {
      const double t = 2.0 * kPi * k / 10;
      std::string head = "I0,";
      head[1] = static_cast<char>('1' + island);
      io.Write(kUnit, "(A3,F9.4,',',F9.4)", head,
               static_cast<float>(centres[island][0] + 2.5 * std::cos(t)),
               static_cast<float>(centres[island][1] + 2.5 * std::sin(t)));
    }
  }
  io.Close(kUnit);
  if (marker) {
    io.Open(kUnit, "DOMAIN.BAU", FileStatus::New);
    io.Close(kUnit);
  }
}

void MakeTrivoTwoPass(Units& io) {
  MakeTrivoInputs(io, false);
}
void MakeTrivoSubRegion(Units& io) {
  MakeTrivoInputs(io, true);
}

// CONGRID mode 0: the region reaches three sides of the window (three open-boundary
// segments); its 2500-odd knots exceed the mesh capacity, so the run ends with the request for
// a coarser grid.
void MakeCongrid(Units& io) {
  WriteRegionFile(io, "POMOC.AUX", 1, false);
  WriteWindow(io, kGridRows, kGridColumns, 124.0f, 36.0f, 20.0f);
}

// RAVEL5: tracer plume, base pattern and three proposed patterns, the open boundaries of the
// region, the colours.
void MakeRavel5(Units& io) {
  WriteAdjust(io);
  io.Open(kUnit, "TRAINT.AUX", FileStatus::New);
  io.Write(kUnit, "(2E15.6)", 0.0f, 0.0f);
  std::vector<float> row(kGridColumns);
  for (int i = 1; i <= kGridRows; ++i) {
    for (int j = 1; j <= kGridColumns; ++j) {
      const double r2 = (i - 40.0) * (i - 40.0) + (j - 20.0) * (j - 20.0);
      row[j - 1] =
          i > 1 && i <= kWaterRows ? static_cast<float>(10.0 * std::exp(-r2 / 300.0)) : 0.0f;
    }
    io.Write(kUnit, "(5E12.6)", row);
  }
  io.Close(kUnit);
  io.Open(kUnit, "TEMEL1.AUX", FileStatus::New);
  io.Write(kUnit, "(3E15.6)", 1.0f, 1.0f, 0.01f);
  io.Close(kUnit);
  WriteCurrent(
      io, "DRAGA0.AUX", [](int, int) { return 0.1; }, [](int, int) { return 0.05; });
  WriteCurrent(
      io, "DRAGA1.AUX", [](int, int j) { return 0.5 * std::sin(kPi * j / kGridColumns); },
      [](int, int) { return 0.0; });
  WriteCurrent(
      io, "DRAGA2.AUX", [](int, int) { return 0.0; },
      [](int i, int) { return 0.3 * std::cos(kPi * i / kWaterRows); });
  WriteCurrent(
      io, "DRAGA3.AUX", [](int, int j) { return (j - 20.0) / 40.0; },
      [](int i, int) { return -(i - 40.0) / 78.0; });
  io.Open(kUnit, "OPBOUN.AUX", FileStatus::New);
  io.Write(kUnit, "(6I4,E10.2,3I4)", 2, 2, 1, 0, 1, kWaterRows - 2, 0.0f, 1, 1, 1);
  io.Write(kUnit, "(6I4,E10.2,3I4)", 2, kGridColumns - 1, 1, 0, 1, kWaterRows - 2, 0.0f, 1, 1, 1);
  io.Write(kUnit, "(6I4,E10.2,3I4)", 2, 2, 0, 1, 1, kGridColumns - 3, 0.0f, 1, 1, 1);
  io.Close(kUnit);
  io.Open(kUnit, "INDCOL.DAT", FileStatus::New);
  io.Write(kUnit, "(2I4)", 1, 14);
  io.Close(kUnit);
}

// EDDY mode 1: a 3 x 3 eddy in the middle of the water.
void MakeEddy(Units& io) {
  WriteAdjust(io);
  io.Open(kUnit, "CENTRE.AUX", FileStatus::New);
  io.Write(kUnit, "(2I4)", 0, 0);
  io.Write(kUnit, "(I4)", 0);
  for (int i = 1; i <= kGridRows; ++i) {
    std::vector<std::int32_t> row(kGridColumns, 0);
    if (i >= 35 && i <= 37)
      row[18] = row[19] = row[20] = 4;
    io.Write(kUnit, "(80I1)", row);
  }
  io.Close(kUnit);
}

// No input at all: EDDY ends at once. The time of starting and ending a program.
void MakeNothing(Units&) {}

// ZANTEK: the current field's grid with its 650 points.
void MakeZantek(Units& io) {
  WriteAdjust(io);
  WriteRegionFile(io, "IZVOR.AUX", 0, true);
  WriteLines(io, "DRAGA.AUX", {"fitted current"});
}

}  // namespace

std::vector<ProgramCase> ProgramCases() {
  const std::string pauses = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  return {
      {"startup/eddy_without_inputs", "eddy", {}, "", "", MakeNothing},
      {"trivo/900_points_two_passes", "trivo", {}, pauses, "IZVOR.AUX", MakeTrivoTwoPass},
      {"trivo/900_points_5000_cells", "trivo", {}, pauses, "IZVOR.AUX", MakeTrivoSubRegion},
      {"congrid/5000_cells_mode0", "congrid", {"0"}, pauses, "NOVI.AUX", MakeCongrid},
      {"ravel5/5000_cells_3_patterns", "ravel5", {}, pauses, "REST.AUX", MakeRavel5},
      {"eddy/2484_mesh_knots", "eddy", {"1"}, "", "DESNA.AUX", MakeEddy},
      {"zantek/5000_cells_650_points",
       "zantek",
       {},
       "Y\r\nBENCH\r\nY\r\nBenchmark grid\r\n",
       "BENCH.WPG",
       MakeZantek},
  };
}

}  // namespace bravelt::bench
