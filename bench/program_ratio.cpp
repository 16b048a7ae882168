// Each program run as a process on generated inputs at its capacities, against the floor: the
// process bench_floor, started in the same way in the same directory, that reads the case's
// input files and writes their bytes once. Program and floor runs alternate, so that both see
// the machine in the same state; the table gives the medians and the ratio of the program's
// median to the floor's. The directory is laid anew before each run and that is not timed.
//   program_ratio [ROUNDS]    (default 21 runs of each)
// A program that has not been built is skipped. Exit status 1 when a run did not complete.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_inputs.h"
#include "bench_process.h"

namespace bravelt::bench {

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultRounds = 21;
constexpr const char* kFloorOutput = "FLOOR.OUT";

// Writes the case's inputs into dir, through the record facility, from inside dir.
void MakeInputs(const ProgramCase& c, const std::string& dir) {
  const fs::path back = fs::current_path();
  fs::current_path(dir);
  {
    Units io;
    c.makeInputs(io);
  }
  fs::current_path(back);
}

// The input files of the case, relative to its directory, in a fixed order.
std::vector<std::string> InputFiles(const std::string& dir) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file())
      files.push_back(fs::relative(entry.path(), dir).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// One run: its wall time in seconds, process start and end included, and its exit status.
struct Run {
  double seconds;
  int status;
};

Run TimeRun(const std::string& path, const std::string& dir, const std::string& input,
            const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  const int status = RunProgram(path, dir, input, args);
  const auto end = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(end - start).count(), status};
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

int Main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
  const std::string floor = ProgramPath("bench_floor");
  if (floor.empty()) {
    std::fprintf(stderr, "program_ratio: bench_floor is not built\n");
    return 1;
  }
  std::printf("%-30s %12s %12s %7s\n", "program", "median (ms)", "floor (ms)", "ratio");
  bool complete = true;
  for (const ProgramCase& c : ProgramCases()) {
    const std::string path = ProgramPath(c.program);
    if (path.empty()) {
      std::printf("%-30s %s is not built: skipped\n", c.name.c_str(), c.program.c_str());
      continue;
    }
    TempDir inputs(c.program + "-in");
    TempDir work(c.program + "-run");
    MakeInputs(c, inputs.Path());
    // BRAVELT_BENCH_KEEP=dir keeps a copy of each case's inputs in dir/<program> for a look.
    if (const char* keep = std::getenv("BRAVELT_BENCH_KEEP"); keep && *keep) {
      const fs::path copy = fs::path(keep) / c.program;
      fs::create_directories(copy);
      ResetDirectory(copy.string(), inputs.Path());
    }
    std::vector<std::string> floorArgs{kFloorOutput};
    for (const std::string& file : InputFiles(inputs.Path())) floorArgs.push_back(file);

    std::vector<double> programTimes;
    std::vector<double> floorTimes;
    std::string note;
    for (int round = 0; round < rounds; ++round) {
      ResetDirectory(work.Path(), inputs.Path());
      const Run program = TimeRun(path, work.Path(), c.input, c.args);
      programTimes.push_back(program.seconds);
      if (round == 0) {
        const bool wrote = c.expect.empty() || fs::exists(work.Path() + "/" + c.expect);
        if (program.status != 0 || !wrote)
          note = " incomplete run: status " + std::to_string(program.status) +
                 (wrote ? "" : ", no " + c.expect);
      }
      ResetDirectory(work.Path(), inputs.Path());
      const Run floorRun = TimeRun(floor, work.Path(), c.input, floorArgs);
      floorTimes.push_back(floorRun.seconds);
      if (floorRun.status != 0 && round == 0)
        note += " floor failed: status " + std::to_string(floorRun.status);
    }
    const double programMedian = Median(programTimes);
    const double floorMedian = Median(floorTimes);
    std::printf("%-30s %12.2f %12.2f %7.1f%s\n", c.name.c_str(), programMedian * 1e3,
                floorMedian * 1e3, programMedian / floorMedian, note.c_str());
    std::fflush(stdout);
    complete = complete && note.empty();
  }
  return complete ? 0 : 1;
}

}  // namespace

}  // namespace bravelt::bench

int main(int argc, char** argv) {
  return bravelt::bench::Main(argc, argv);
}
