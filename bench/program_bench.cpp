// Each program run as a process on generated inputs at its capacities: the time of one run,
// from the start of the process to its end (the directory is laid anew before each run and
// that is not timed). A program that has not been built is skipped.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_inputs.h"
#include "bench_process.h"

namespace bravelt::bench {

namespace {

// Writes the case's inputs into dir, through the record facility, from inside dir.
void MakeInputs(const ProgramCase& c, const std::string& dir) {
  const std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  {
    Units io;
    c.makeInputs(io);
  }
  std::filesystem::current_path(back);
}

void RunCase(benchmark::State& state, const ProgramCase& c) {
  const std::string path = ProgramPath(c.program);
  if (path.empty()) {
    state.SkipWithError((c.program + " is not built: skipped").c_str());
    return;
  }
  TempDir inputs(c.program + "-in");
  TempDir work(c.program + "-run");
  MakeInputs(c, inputs.Path());
  // BRAVELT_BENCH_KEEP=dir keeps a copy of each case's inputs in dir/<program> for a look.
  if (const char* keep = std::getenv("BRAVELT_BENCH_KEEP"); keep && *keep) {
    const std::filesystem::path copy = std::filesystem::path(keep) / c.program;
    std::filesystem::create_directories(copy);
    ResetDirectory(copy.string(), inputs.Path());
  }
  bool checked = false;
  for (auto _ : state) {
    ResetDirectory(work.Path(), inputs.Path());
    const auto start = std::chrono::steady_clock::now();
    const int status = RunProgram(path, work.Path(), c.input, c.args);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (!checked) {
      checked = true;
      const bool complete =
          c.expect.empty() || std::filesystem::exists(work.Path() + "/" + c.expect);
      if (status != 0 || !complete)
        state.SetLabel("incomplete run: status " + std::to_string(status) +
                       (complete ? "" : ", no " + c.expect));
    }
  }
}

const bool kRegistered = [] {
  for (const ProgramCase& c : ProgramCases()) {
    benchmark::RegisterBenchmark(("program/" + c.name).c_str(),
                                 [c](benchmark::State& state) { RunCase(state, c); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

}  // namespace bravelt::bench
