// The current fields of RAVEL5's work files: the names of the proposed pattern files, the
// reading of one grid row, and the pattern rows kept from the fit for the fitted current.
#include "ravel5/ravel5_run.h"
#include "shared/digits.h"

namespace bravelt::ravel5 {

namespace {

// The digit of "DRAGA1.AUX" that numbers the pattern file.
constexpr std::size_t kPatternDigit = 5;

}  // namespace

std::string PatternFileName(std::int32_t pattern) {
  std::string name = "DRAGA1.AUX";
  name[kPatternDigit] = Digit(pattern);
  return name;
}

void ReadCurrentRows(Units& io, int unit, std::span<float> u, std::span<float> v) {
  io.Read(unit, kCurrentRowFormat, u);
  io.Read(unit, kCurrentRowFormat, v);
}

std::span<float> StoredPatternRow(Ravel5Run& run, std::int32_t pattern, Component component,
                                  std::int32_t i) {
  const std::int32_t layer = Add32(Mul32(Sub32(pattern, 1), 2), component == Component::U ? 0 : 1);
  const std::int32_t first = Add32(Mul32(layer, run.grid.nrnc), GridIndex(run.grid, i, 1));
  return run.storedPatterns.span(first, run.grid.nc);
}

}  // namespace bravelt::ravel5
