// Every input under fuzz/regressions/<harness> and fuzz/corpus/<harness> runs through the fuzz
// entry points as a plain call: each must end normally or with a program stop. A crash, a
// sanitizer report (in the sanitizer build) or an uncaught exception fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "fuzz_entries.h"
#include "testlib.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs(const std::string& harness) {
  std::vector<fs::path> inputs;
  for (const char* kind : {"regressions", "corpus"}) {
    const fs::path dir = fs::path(BRAVELT_FUZZ_DIR) / kind / harness;
    if (!fs::is_directory(dir))
      continue;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file())
        inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

void ReplayAll(const std::string& harness, void (*entry)(const std::uint8_t*, std::size_t)) {
  const std::vector<fs::path> inputs = Inputs(harness);
  ASSERT_FALSE(inputs.empty()) << "no input for " << harness;
  for (const fs::path& path : inputs) {
    // Named before the run, so that a crash shows which input caused it.
    std::cerr << "replaying " << path.string() << "\n";
    const std::string bytes = bravelt::test::ReadBytes(path.string());
    EXPECT_NO_THROW(entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        << path.string();
  }
}

TEST(FuzzRegressions, RecordReaderInputsEndCleanly) {
  ReplayAll("record_reader", bravelt::fuzz::RecordReaderInput);
}

TEST(FuzzRegressions, TrivoBasinInputsEndCleanly) {
  ReplayAll("trivo_basin", bravelt::fuzz::TrivoBasinInput);
}

}  // namespace
