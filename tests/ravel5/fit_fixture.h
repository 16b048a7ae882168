// Work files for RAVEL5 runs, built from chosen patterns so that the fit has a known answer.
//
// The grid is 10 x 10 with a ring of land (code 0) and water (code 1) inside, so the fit
// points are the 16 cells (4..7, 4..7). The tracer is C = I + J, whose Laplacian is exactly 0
// and whose central differences are exactly 2, so the diffusion term vanishes and every
// pattern product is (U + V) / DX. The two proposed patterns, in tenths,
//   A: U = I - J,                V = 0                       (amplitude -2)
//   B: U = 0,                    V = (2I - 11) (2J - 11)     (amplitude  1)
// and the tracer are mutually orthogonal over the fit points. The base pattern is chosen so
// that the fit equations hold exactly for these amplitudes and the decay rate l / DX:
//   U0 = -sum a U - l I,  V0 = -sum a V - l J   (l = +-0.1)
// so the fitted current is U = -l I, V = -l J. All field values are whole tenths, written
// exactly under E8.2. A zero pattern (all 0) makes the system singular.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "testlib.h"

namespace bravelt::ravel5::test {

enum class Pattern { None, A, B, Zero };

struct FitFixture {
  std::array<Pattern, 3> patterns = {Pattern::A, Pattern::None, Pattern::B};  // DRAGA1..3
  int decayTenths = 1;     // l in tenths: +1 or -1
  std::string x2 = "9.0";  // DX = X2 * 1.0E5 / 9
  bool base = true;
  bool halfDepth = false;  // "TOPOGH.AUX" of 5 and "SLOJ.AUX" of 10: depth ratio 0.5
  bool boundaries = true;  // "OPBOUN.AUX" with the segments below
  bool colours = true;     // "INDCOL.DAT" with background 1 and text colour 14

  void Write(const bravelt::test::WorkDir& dir) const;
  // "DRAGA.AUX" as the fit must write it when only the good patterns are left.
  std::string FittedCurrent() const;
};

// The records of "OPBOUN.AUX" as CONGRID writes them, for the segments of the fixture.
std::string BoundaryInput();

// The rewritten "OPBOUN.AUX" and "REST.AUX" for the fitted current U = -0.1 I, V = -0.1 J.
std::string BoundaryOutput();
std::string RestOutput();

// Runs the program in the directory with the given standard input.
bravelt::test::RunResult RunRavel5(const bravelt::test::WorkDir& dir, std::string_view input);

// Helpers, shared with the tests: a value of whole tenths under E8.2, an integer under E12.6.
std::string TenthsE8(int tenths);
std::string WholeE12(int value);
std::string AdjustFile(int ni, int nj, const std::string& x2, bool ring);

}  // namespace bravelt::ravel5::test
