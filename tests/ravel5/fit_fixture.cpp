/*
 * Builds the input files of a fit run and the exact text expected back from it. Field values stay
 * integers in tenths until they are formatted, so no rounding enters, and inputs and expected
 * currents go through the same CurrentFile and TenthsE8, which lets tests compare whole files as
 * strings. A test sets the fixture's members, calls Write on a directory, runs the program there
 * and compares the result with FittedCurrent and the boundary texts. Those texts are fixed, so
 * they match only the current they were worked out for.
 */
#include "fit_fixture.h"

#include <cstdlib>
#include <stdexcept>

namespace bravelt::ravel5::test {

using bravelt::test::Crlf;

namespace {

// Other code leans on this size: the 11 in PatternV is kN + 1, a current row fills exactly one
// record of ten, and the tracer loop needs a multiple of 5.
constexpr int kN = 10;

// Zero and None both give 0, so neither adds anything to the base pattern or to the fitted
// current.
int Amplitude(Pattern p) {
  return p == Pattern::A ? -2 : p == Pattern::B ? 1 : 0;
}
int PatternU(Pattern p, int i, int j) {
  return p == Pattern::A ? i - j : 0;
}
// The factors are odd numbers from -9 to 9, so the product peaks at 81 in the corners. With the
// decay term of up to 10 the base field reaches 91, still inside the 99 that TenthsE8 accepts.
int PatternV(Pattern p, int i, int j) {
  return p == Pattern::B ? (2 * i - 11) * (2 * j - 11) : 0;
}

// A current field of whole tenths: for each row the U row, then the V row, ten to a record.
template <class U, class V>
std::string CurrentFile(U u, V v) {
  std::vector<std::string> records;
  for (int i = 1; i <= kN; ++i) {
    std::string ur, vr;
    for (int j = 1; j <= kN; ++j) {
      ur += TenthsE8(u(i, j));
      vr += TenthsE8(v(i, j));
    }
    records.push_back(ur);
    records.push_back(vr);
  }
  return Crlf(records);
}

}  // namespace

bravelt::test::RunResult RunRavel5(const bravelt::test::WorkDir& dir, std::string_view input) {
  return bravelt::test::Run("ravel5", dir, input);
}

// The result has eight characters, sign or blank first: 5 gives " .50E+00" and -42 gives
// "-.42E+01". Larger magnitudes throw, as two mantissa digits could not hold every tenth.
std::string TenthsE8(int tenths) {
  const int m = std::abs(tenths);
  if (m > 99)
    throw std::logic_error("two digits only");
  std::string text = m == 0   ? ".00E+00"
                     : m < 10 ? "." + std::to_string(m) + "0E+00"
                              : "." + std::to_string(m / 10) + std::to_string(m % 10) + "E+01";
  return (tenths < 0 ? "-" : " ") + text;
}

// Twelve characters with a leading blank, so values can be joined without separators: 7 gives "
// .700000E+01" and 14 gives " .140000E+02".
std::string WholeE12(int value) {
  if (value < 1 || value > 99)
    throw std::logic_error("1 to 99 only");
  return value < 10 ? " ." + std::to_string(value) + "00000E+01"
                    : " ." + std::to_string(value) + "0000E+02";
}

std::string AdjustFile(int ni, int nj, const std::string& x2, bool ring) {
  std::vector<std::string> records = {std::to_string(ni) + " " + std::to_string(nj) + " 0.0 " + x2,
                                      "   0   0   0   0   0   0   0   0   0   0   0"};
  for (int i = 1; i <= ni; ++i) {
    std::string row;
    for (int j = 1; j <= nj; ++j) {
      bool land = ring && (i == 1 || i == ni || j == 1 || j == nj);
      row += land ? '0' : '1';
      // A row is split after every 80 codes. The test j < nj leaves a full last piece to the push
      // after the loop; without it nj = 160 would give an extra empty record.
      if (j % 80 == 0 && j < nj) {
        records.push_back(row);
        row.clear();
      }
    }
    records.push_back(row);
  }
  return Crlf(records);
}

// The last field is 1 here and 0 in BoundaryOutput, so an untouched file differs from a rewritten
// one in every record.
std::string BoundaryInput() {
  return Crlf({
      "   3   2   1   0   1   4   .00E+00   1   1   1",
      "   2   9   1   0   1   7   .00E+00   1   1   1",
      "   2   3   0   1   1   3   .00E+00   1   3   1",
      "   9   3   0   1   1   5   .00E+00   1   2   1",
      "   7   2   1   0  -1   4   .00E+00   1   1   1",
  });
}

// The flows of the fitted current U = -0.1 I, V = -0.1 J through the segments above:
//   (3,2)..(7,2): V = -0.2 at five knots, -1.0; side (5,3) water, (5,1) land: +1.0
//   (2,9)..(9,9): V = -0.9 at eight knots, -7.2; side (5,10) land: -7.2
//   (2,3)..(2,6): type 3, no flow
//   (9,3)..(9,8): U = -0.9 at six knots, -5.4; side (10,5) land: -5.4, type 2
//   (7,2)..(3,2) with step sign -1: -1.0; middle knot (9,2), side (9,1) land: +1.0
std::string BoundaryOutput() {
  return Crlf({
      "   3   2   1   0   1   4    .1000E+01   1   1   0",
      "   2   9   1   0   1   7    .7200E+01  -1   1   0",
      "   2   3   0   1   1   3    .0000E+00   1   3   0",
      "   9   3   0   1   1   5    .5400E+01  -1   2   0",
      "   7   2   1   0  -1   4    .1000E+01   1   1   0",
  });
}

// Here the flow carries its own sign and the last field is dropped: the second record has
// -.7200E+01 where BoundaryOutput has .7200E+01, both followed by -1.
std::string RestOutput() {
  return Crlf({
      "   3   2   1   0   1   4    .1000E+01   1   1",
      "   2   9   1   0   1   7   -.7200E+01  -1   1",
      "   2   3   0   1   1   3    .0000E+00   1   3",
      "   9   3   0   1   1   5   -.5400E+01  -1   2",
      "   7   2   1   0  -1   4    .1000E+01   1   1",
  });
}

void FitFixture::Write(const bravelt::test::WorkDir& dir) const {
  const int l = decayTenths;
  dir.Write("ADJUST.AUX", AdjustFile(kN, kN, x2, true));

  std::vector<std::string> tracer = {"0.0 0.0"};
  for (int i = 1; i <= kN; ++i) {
    std::string record;
    for (int j = 1; j <= kN; ++j) {
      record += WholeE12(i + j);
      if (j % 5 == 0) {
        tracer.push_back(record);
        record.clear();
      }
    }
  }
  dir.Write("TRAINT.AUX", Crlf(tracer));
  dir.Write("TEMEL1.AUX", Crlf({"0.5 0.5 1.0"}));

  for (int k = 0; k < 3; ++k) {
    Pattern p = patterns[k];
    // None leaves the file out altogether, while Zero still writes one full of zeros. The file
    // number is the slot, so a gap does not renumber later patterns.
    if (p == Pattern::None)
      continue;
    dir.Write("DRAGA" + std::to_string(k + 1) + ".AUX",
              CurrentFile([p](int i, int j) { return PatternU(p, i, j); },
                          [p](int i, int j) { return PatternV(p, i, j); }));
  }
  if (base) {
    auto u0 = [&](int i, int j) {
      int s = -l * i;
      for (Pattern p : patterns) s -= Amplitude(p) * PatternU(p, i, j);
      return s;
    };
    auto v0 = [&](int i, int j) {
      int s = -l * j;
      for (Pattern p : patterns) s -= Amplitude(p) * PatternV(p, i, j);
      return s;
    };
    dir.Write("DRAGA0.AUX", CurrentFile(u0, v0));
  }
  if (halfDepth) {
    std::vector<std::string> depths = {"0.0 0.0"};
    for (int i = 1; i <= kN; ++i) {
      std::string record;
      for (int j = 1; j <= kN; ++j) record += " .5000E+01";
      depths.push_back(record);
    }
    dir.Write("TOPOGH.AUX", Crlf(depths));
    dir.Write("SLOJ.AUX", Crlf({"10.0"}));
  }
  if (boundaries)
    dir.Write("OPBOUN.AUX", BoundaryInput());
  if (colours)
    dir.Write("INDCOL.DAT", Crlf({"1,14"}));
}

// The base pattern holds -a U - l I, so adding 2a U leaves a U - l I, hence the single extra
// share. This relies on the base pattern having been written.
std::string FitFixture::FittedCurrent() const {
  // With the depth ratio 0.5 the fitted amplitudes are twice the chosen ones.
  const int extra = halfDepth ? 1 : 0;
  auto u = [&](int i, int j) {
    int s = -decayTenths * i;
    for (Pattern p : patterns) s += extra * Amplitude(p) * PatternU(p, i, j);
    return s;
  };
  auto v = [&](int i, int j) {
    int s = -decayTenths * j;
    for (Pattern p : patterns) s += extra * Amplitude(p) * PatternV(p, i, j);
    return s;
  };
  return CurrentFile(u, v);
}

}  // namespace bravelt::ravel5::test
