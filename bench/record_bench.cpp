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

constexpr int kRows = 50;
constexpr int kColumns = 100;
constexpr int kCells = kRows * kColumns;
constexpr int kUnit = 20;

// Runs the benchmark body inside a fresh directory.
class InDirectory {
 public:
  // back_ is taken before the change of directory. The destructor body returns there before the
  // members are destroyed, so the process has left dir_ when it is removed.
  InDirectory() : dir_("record"), back_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path());
  }
  ~InDirectory() { std::filesystem::current_path(back_); }

 private:
  TempDir dir_;
  std::filesystem::path back_;
};

// A file that cannot be examined counts as 0 bytes, which makes the reported byte rate 0.
std::int64_t FileSize(const char* name) {
  struct stat st;
  return ::stat(name, &st) == 0 ? st.st_size : 0;
}

template <class T>
void WriteGrid(const char* name, std::string_view format, const std::vector<T>& grid) {
  Units io;
  // The write benchmark opens this name again while the previous iteration's file is still there,
  // so the status must not presume a new one.
  io.Open(kUnit, name, FileStatus::Unknown);
  for (int i = 0; i < kRows; ++i)
    io.Write(kUnit, format, std::span<const T>(grid.data() + i * kColumns, kColumns));
  io.Close(kUnit);
}

template <class T>
void ReadGrid(const char* name, std::string_view format, std::vector<T>& grid) {
  Units io;
  io.Open(kUnit, name, FileStatus::Old);
  for (int i = 0; i < kRows; ++i)
    io.Read(kUnit, format, std::span<T>(grid.data() + i * kColumns, kColumns));
  io.Close(kUnit);
}

std::vector<std::int32_t> Codes() {
  std::vector<std::int32_t> grid(kCells);
  // The remainder keeps each code to the one digit that I1 holds; k / 13 breaks the period of ten.
  // For k = 13 the code is (91 + 1) % 10 = 2.
  for (int k = 0; k < kCells; ++k) grid[k] = (k * 7 + k / 13) % 10;
  return grid;
}

std::vector<float> Field() {
  std::vector<float> grid(kCells);
  // The largest product, 4999 * 7919 = 39587081, fits an int. Values run from 0 to about 100: k =
  // 13 gives 102947 % 100003 = 2944, so 2.944.
  for (int k = 0; k < kCells; ++k) grid[k] = 1.0e-3f * static_cast<float>((k * 7919) % 100003);
  return grid;
}

template <class T>
void Write(benchmark::State& state, std::string_view format, std::vector<T> grid) {
  InDirectory here;
  for (auto _ : state) WriteGrid("GRID.AUX", format, grid);
  state.SetItemsProcessed(state.iterations() * kCells);
  // Each iteration writes the same grid, so the last file gives the size for all; it must be
  // measured while here still keeps the directory.
  state.SetBytesProcessed(state.iterations() * FileSize("GRID.AUX"));
}

template <class T>
void Read(benchmark::State& state, std::string_view format, std::vector<T> grid) {
  InDirectory here;
  WriteGrid("GRID.AUX", format, grid);
  std::vector<T> back(kCells);
  for (auto _ : state) {
    ReadGrid("GRID.AUX", format, back);
    benchmark::DoNotOptimize(back.data());
  }
  // Codes survive the trip through text exactly, whereas six or two decimals do not preserve every
  // float, so the fields are left uncompared. The check sees the last iteration's result.
  if (back != grid && format == "(80I1)")
    state.SkipWithError("the grid read differs from the grid written");
  state.SetItemsProcessed(state.iterations() * kCells);
  state.SetBytesProcessed(state.iterations() * FileSize("GRID.AUX"));
}

void BmWriteCodes80I1(benchmark::State& state) {
  Write(state, "(80I1)", Codes());
}
void BmReadCodes80I1(benchmark::State& state) {
  Read(state, "(80I1)", Codes());
}
void BmWriteField5E126(benchmark::State& state) {
  Write(state, "(5E12.6)", Field());
}
void BmReadField5E126(benchmark::State& state) {
  Read(state, "(5E12.6)", Field());
}
void BmWriteCurrent10E82(benchmark::State& state) {
  Write(state, "(10E8.2)", Field());
}
void BmReadCurrent10E82(benchmark::State& state) {
  Read(state, "(10E8.2)", Field());
}

// 1000 records of three integers, each read by its own free-list statement (as the point and
// pier records are read).
void BmReadFreeListRecords(benchmark::State& state) {
  InDirectory here;
  constexpr int kRecords = 1000;
  {
    Units io;
    io.Open(kUnit, "POINTS.AUX", FileStatus::New);
    // The largest value, 125, leaves blanks in its six columns, and these separate the items for
    // the free-list read. k = 130 writes 6, 11 and 4.
    for (int k = 0; k < kRecords; ++k) io.Write(kUnit, "(3I6)", k % 125 + 1, k % 40 + 1, k % 9);
    io.Close(kUnit);
  }
  for (auto _ : state) {
    // Opening and closing the file are timed along with the 1000 reads.
    Units io;
    io.Open(kUnit, "POINTS.AUX", FileStatus::Old);
    std::int32_t i = 0, j = 0, p = 0;
    for (int k = 0; k < kRecords; ++k) io.Read(kUnit, kFree, i, j, p);
    io.Close(kUnit);
    benchmark::DoNotOptimize(i + j + p);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(BmWriteCodes80I1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmReadCodes80I1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmWriteField5E126)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmReadField5E126)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmWriteCurrent10E82)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmReadCurrent10E82)->Unit(benchmark::kMicrosecond);
BENCHMARK(BmReadFreeListRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace bravelt::bench
