// The record facility on large files, in-process: a grid of 5000 cells (50 rows of 100, so
// that each row takes more than one record) written and read under (80I1) and (5E12.6), a
// current field under (10E8.2), and many short free-list records.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bench_process.h"
#include "shared/record.h"

namespace bravelt::bench {

namespace {

constexpr int Rows = 50;
constexpr int Columns = 100;
constexpr int Cells = Rows * Columns;
constexpr int Unit = 20;

// Runs the benchmark body inside a fresh directory.
class InDirectory {
 public:
  InDirectory() : dir_("record"), back_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
  }
  ~InDirectory() { std::filesystem::current_path(back_); }

 private:
  TempDir dir_;
  std::filesystem::path back_;
};

std::int64_t FileSize(const char* name) {
  struct stat st;
  return ::stat(name, &st) == 0 ? st.st_size : 0;
}

template <class T>
void WriteGrid(const char* name, std::string_view format, const std::vector<T>& grid) {
  Units io;
  io.open(Unit, name, FileStatus::Unknown);
  for (int i = 0; i < Rows; ++i)
    io.write(Unit, format, std::span<const T>(grid.data() + i * Columns, Columns));
  io.close(Unit);
}

template <class T>
void ReadGrid(const char* name, std::string_view format, std::vector<T>& grid) {
  Units io;
  io.open(Unit, name, FileStatus::Old);
  for (int i = 0; i < Rows; ++i)
    io.read(Unit, format, std::span<T>(grid.data() + i * Columns, Columns));
  io.close(Unit);
}

std::vector<std::int32_t> Codes() {
  std::vector<std::int32_t> grid(Cells);
  for (int k = 0; k < Cells; ++k) grid[k] = (k * 7 + k / 13) % 10;
  return grid;
}

std::vector<float> Field() {
  std::vector<float> grid(Cells);
  for (int k = 0; k < Cells; ++k) grid[k] = 1.0e-3f * static_cast<float>((k * 7919) % 100003);
  return grid;
}

template <class T>
void Write(benchmark::State& state, std::string_view format, std::vector<T> grid) {
  InDirectory here;
  for (auto _ : state) WriteGrid("GRID.AUX", format, grid);
  state.SetItemsProcessed(state.iterations() * Cells);
  state.SetBytesProcessed(state.iterations() * FileSize("GRID.AUX"));
}

template <class T>
void Read(benchmark::State& state, std::string_view format, std::vector<T> grid) {
  InDirectory here;
  WriteGrid("GRID.AUX", format, grid);
  std::vector<T> back(Cells);
  for (auto _ : state) {
    ReadGrid("GRID.AUX", format, back);
    benchmark::DoNotOptimize(back.data());
  }
  if (back != grid && format == "(80I1)")
    state.SkipWithError("the grid read differs from the grid written");
  state.SetItemsProcessed(state.iterations() * Cells);
  state.SetBytesProcessed(state.iterations() * FileSize("GRID.AUX"));
}

void BM_WriteCodes80I1(benchmark::State& state) {
  Write(state, "(80I1)", Codes());
}
void BM_ReadCodes80I1(benchmark::State& state) {
  Read(state, "(80I1)", Codes());
}
void BM_WriteField5E12_6(benchmark::State& state) {
  Write(state, "(5E12.6)", Field());
}
void BM_ReadField5E12_6(benchmark::State& state) {
  Read(state, "(5E12.6)", Field());
}
void BM_WriteCurrent10E8_2(benchmark::State& state) {
  Write(state, "(10E8.2)", Field());
}
void BM_ReadCurrent10E8_2(benchmark::State& state) {
  Read(state, "(10E8.2)", Field());
}

// 1000 records of three integers, each read by its own free-list statement (as the point and
// pier records are read).
void BM_ReadFreeListRecords(benchmark::State& state) {
  InDirectory here;
  constexpr int Records = 1000;
  {
    Units io;
    io.open(Unit, "POINTS.AUX", FileStatus::New);
    for (int k = 0; k < Records; ++k) io.write(Unit, "(3I6)", k % 125 + 1, k % 40 + 1, k % 9);
    io.close(Unit);
  }
  for (auto _ : state) {
    Units io;
    io.open(Unit, "POINTS.AUX", FileStatus::Old);
    std::int32_t i = 0, j = 0, p = 0;
    for (int k = 0; k < Records; ++k) io.read(Unit, Free, i, j, p);
    io.close(Unit);
    benchmark::DoNotOptimize(i + j + p);
  }
  state.SetItemsProcessed(state.iterations() * Records);
}

BENCHMARK(BM_WriteCodes80I1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCodes80I1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteField5E12_6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadField5E12_6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteCurrent10E8_2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCurrent10E8_2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFreeListRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace bravelt::bench
