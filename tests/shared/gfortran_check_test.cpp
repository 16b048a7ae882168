// A generated cross-check of formatted and free-list input against gfortran, where the rules
// coincide: the same one-record files are read under the same formats by a generated Fortran
// program and by the record facility, and the values (bit for bit) and the success of each
// read must agree. Skipped when gfortran is not installed. Left out because the rules differ:
// a real beyond the single-precision range (an error here, infinity there) and a sign alone
// as a free-list value (zero here, as in a formatted field).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "shared/record.h"
#include "testlib.h"

namespace bravelt {
namespace {

using test::WorkDir;

struct Case {
  std::size_t file;  // the one-record file that holds the record
  std::string record;
  std::string format;  // "*" for a free list
  int reals = 0;       // items: this many single-precision reals, or
  int integers = 0;    // this many 32-bit integers
};

const char* const kRecords[] = {
    "",     "   ",      "12",      " 12",        "   12,34", " 12,34",      "-3",      "+4",
    "1.5",  "-.25",     "1.5E2",   "1.5e-2",     "1.5D1",    "1.5+3",       "2.",      ".5",
    "7 8",  "1 2 3",    "125",     "  1 2 5",    "1,2",      "1,,2",        "2*5",     "3*",
    "1.5x", "12345678", "-0",      "9999999999", "0.1",      "3.4028234E3", "1 /",     "1.0E-46",
    "1e",   ",",        "1, 2 ,3", "'ab'",       "1.5 E 2",  "2*,7",        "1 , , 3",
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (std::size_t k = 0; k < std::size(kRecords); ++k) {
    const char* r = kRecords[k];
    for (const char* f : {"(I4)", "(2I4)", "(I1)"})
      cases.push_back({k, r, f, 0, f[1] == '2' ? 2 : 1});
    for (const char* f : {"(F8.2)", "(E10.3)", "(G15.0)", "(2F4.1)", "(F3.0)", "(2E6.1)"})
      cases.push_back({k, r, f, f[1] == '2' ? 2 : 1, 0});
    cases.push_back({k, r, "*", 3, 0});
    cases.push_back({k, r, "*", 0, 2});
  }
  return cases;
}

std::string FileName(std::size_t record) {
  return "r" + std::to_string(record) + ".txt";
}

// The Fortran program: per case, the status (0 or not) and the items' bits.
std::string Program(const std::vector<Case>& cases) {
  std::ostringstream p;
  p << "program check\n  implicit none\n  integer :: ios, i(2)\n  real :: x(3)\n";
  for (const Case& c : cases) {
    p << "  i = 99\n  x = 99.0\n  open(10, file='" << FileName(c.file) << "', status='old')\n";
    std::string list;
    if (c.reals > 0)
      list = c.reals == 1 ? "x(1)" : c.reals == 2 ? "x(1), x(2)" : "x";
    if (c.integers > 0)
      list = c.integers == 1 ? "i(1)" : "i";
    std::string fmt = c.format == "*" ? "*" : "'" + c.format + "'";
    p << "  read(10, " << fmt << ", iostat=ios) " << list << "\n  close(10)\n";
    p << "  write(*, '(I2, 3(1X, I11))') min(abs(ios), 1), ";
    if (c.reals > 0)
      p << "transfer(x(1), 0), transfer(x(2), 0), transfer(x(3), 0)\n";
    else
      p << "i(1), i(2), 0\n";
  }
  p << "end program check\n";
  return p.str();
}

std::string Ours(Units& io, const WorkDir& dir, const Case& c) {
  std::vector<float> x(3, 99.0f);
  std::vector<std::int32_t> i(2, 99);
  io.Open(10, dir.File(FileName(c.file)), FileStatus::Old);
  int status;
  if (c.reals > 0)
    status =
        io.ReadStatus(10, c.format, std::span<float>(x.data(), static_cast<std::size_t>(c.reals)));
  else
    status = io.ReadStatus(10, c.format,
                           std::span<std::int32_t>(i.data(), static_cast<std::size_t>(c.integers)));
  io.Close(10);
  char line[80];
  auto bits = [](float f) {
    std::int32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
  };
  if (c.reals > 0)
    std::snprintf(line, sizeof line, "%2d %11d %11d %11d", status != 0, bits(x[0]), bits(x[1]),
                  bits(x[2]));
  else
    std::snprintf(line, sizeof line, "%2d %11d %11d %11d", status != 0, i[0], i[1], 0);
  return line;
}

TEST(GfortranCrossCheck, FormattedAndFreeListInputAgree) {
  if (std::system("command -v gfortran >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no gfortran";
  WorkDir dir;
  std::vector<Case> cases = Cases();
  for (std::size_t k = 0; k < std::size(kRecords); ++k)
    dir.Write(FileName(k), std::string(kRecords[k]) + "\n");
  dir.Write("check.f90", Program(cases));
  std::string build =
      "cd '" + dir.Path() + "' && gfortran -o check check.f90 2>build.log && ./check >out.txt";
  ASSERT_EQ(std::system(build.c_str()), 0) << dir.Read("build.log");
  std::istringstream theirs(dir.Read("out.txt"));
  Units io;
  for (const Case& c : cases) {
    std::string expected;
    std::getline(theirs, expected);
    EXPECT_EQ(Ours(io, dir, c), expected)
        << '"' << c.record << "\" under " << c.format << " into "
        << (c.reals > 0 ? c.reals : c.integers) << (c.reals > 0 ? " reals" : " integers");
  }
}

}  // namespace
}  // namespace bravelt
