// Bad input, end to end: each case writes a few work files (missing, empty, truncated or
// corrupted ones), runs one built program on them with a timeout and checks how it ends: with
// an end of its own (status 0, its message if it has one), with a refusal of input it cannot
// take (its message, status 1), or with a stop (a non-zero status
// and the stop message on standard error). Never a signal, a hang or a sanitizer report, and
// no result file left behind that the program should not have written.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testlib.h"

namespace bravelt::test::bad_input {

enum class Outcome {
  Ends,     // exit status 0; `message`, when given, appears on standard output
  Refuses,  // input the program cannot take: its message on standard output, exit status 1
  Stops,    // a non-zero status; standard error holds "run-time error" and `message`
};

struct Case {
  using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes
  using Names = std::vector<std::string>;

  Case(std::string name, Files files, std::string input, Names args, Outcome outcome,
       std::string message, int status = -1, Names absent = {}, Names unchanged = {})
      : name(std::move(name)),
        files(std::move(files)),
        input(std::move(input)),
        args(std::move(args)),
        outcome(outcome),
        message(std::move(message)),
        status(status),
        absent(std::move(absent)),
        unchanged(std::move(unchanged)) {}
  // A fault not yet mended: the case is skipped with the reason.
  Case Pending(std::string reason) && {
    pending = std::move(reason);
    return std::move(*this);
  }

  std::string name;
  Files files;
  std::string input;  // standard input
  Names args;
  Outcome outcome;
  std::string message;  // on standard output (Ends) or standard error (Stops)
  int status;           // the exact status, when it matters (else -1)
  Names absent;         // files that must not exist afterwards
  Names unchanged;      // files (among `files`) that must keep their bytes
  std::string pending;
};

// NR rows of NC cell codes, 80 to a record: each row is `codes` repeated to NC codes, with
// `mark` on the cells (I, J) listed in `marks`.
inline std::vector<std::string> Rows(int nr, int nc, std::string_view codes = "1",
                                     const std::vector<std::pair<int, int>>& marks = {},
                                     char mark = '4') {
  std::vector<std::string> records;
  for (int i = 1; i <= nr; ++i) {
    std::string row;
    while (row.size() < static_cast<std::size_t>(nc)) row += codes;
    row.resize(static_cast<std::size_t>(nc));
    for (auto [mi, mj] : marks)
      if (mi == i)
        row[static_cast<std::size_t>(mj - 1)] = mark;
    for (std::size_t k = 0; k < row.size(); k += 80) records.push_back(row.substr(k, 80));
  }
  return records;
}

inline std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return TestName(info.param.name);
}

inline void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Both outputs of a run, to follow a failed expectation.
inline std::string Report(const RunResult& r) {
  return "\n--- stdout:\n" + r.out + "\n--- stderr:\n" + r.err;
}

// Runs one case of `program` in a fresh directory and checks its end.
inline void RunCase(const std::string& program, const Case& c,
                    const std::vector<std::pair<std::string, std::string>>& env = {}) {
  if (!c.pending.empty())
    GTEST_SKIP() << "pending: " << c.pending;
  WorkDir dir;
  for (const auto& [name, bytes] : c.files) {
    dir.Write(name, bytes);
    // Stand-ins for programs outside the system are scripts named by their program files.
    if (name.size() > 4 && name.substr(name.size() - 4) == ".EXE")
      WriteScript(dir.File(name), bytes);
  }
  RunResult r = Run(program, dir, c.input, c.args, env, 20);

  const std::string report = Report(r);
  EXPECT_GE(r.status, 0) << report;
  EXPECT_LT(r.status, 128) << "killed by a signal" << report;
  EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << report;
  EXPECT_EQ(r.err.find("runtime error:"), std::string::npos) << report;  // UBSan's report
  // A program that hides the cursor shows it again before it ends, however it ends.
  const std::size_t hidden = r.out.rfind("\x1b[?25l");
  if (hidden != std::string::npos) {
    EXPECT_NE(r.out.find("\x1b[?25h", hidden), std::string::npos) << "cursor left hidden" << report;
  }
  if (c.outcome == Outcome::Ends || c.outcome == Outcome::Refuses) {
    EXPECT_EQ(r.status, c.outcome == Outcome::Ends ? 0 : 1) << report;
    EXPECT_EQ(r.err, "") << report;
    if (!c.message.empty()) {
      EXPECT_NE(r.out.find(c.message), std::string::npos) << "expected: " << c.message << report;
    }
  } else {
    EXPECT_GT(r.status, 0) << report;
    EXPECT_NE(r.err.find("run-time error"), std::string::npos) << report;
    if (!c.message.empty()) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << "expected: " << c.message << report;
    }
  }
  if (c.status >= 0) {
    EXPECT_EQ(r.status, c.status) << report;
  }
  for (const auto& name : c.absent) EXPECT_FALSE(dir.Exists(name)) << name << " exists" << report;
  for (const auto& name : c.unchanged) {
    const auto given = std::find_if(c.files.begin(), c.files.end(),
                                    [&](const auto& file) { return file.first == name; });
    ASSERT_NE(given, c.files.end()) << name << " is not among the case's files";
    ASSERT_TRUE(dir.Exists(name)) << name << " is gone" << report;
    EXPECT_EQ(dir.Read(name), given->second) << name << " changed" << report;
  }
}

}  // namespace bravelt::test::bad_input

// The bad-input test of one program: every case of `cases` run by RunCase, named after the
// case, with the extra environment given after the cases (if any).
#define BRAVELT_BAD_INPUT_TEST(Suite, program, cases, ...)                               \
  class Suite : public testing::TestWithParam<::bravelt::test::bad_input::Case> {};      \
  TEST_P(Suite, EndsCleanly) {                                                           \
    ::bravelt::test::bad_input::RunCase(program, GetParam() __VA_OPT__(, ) __VA_ARGS__); \
  }                                                                                      \
  INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(cases),                       \
                           ::bravelt::test::bad_input::CaseName)
