// The main flow of CONGRID: the mode from the command line, the region file, the open
// boundaries, the closed region and the knot check.
#include <memory>
#include <string>

#include "congrid/congrid.h"
#include "shared/mode_argument.h"

namespace bravelt::congrid {

// The border ring of the window is cleared, which closes the region for the concentration field.
void ClearBorderRing(CongridRun& run) {
  const std::int32_t nr = run.grid.nr;
  const std::int32_t nc = run.grid.nc;
  for (std::int32_t i = 1; i <= nr; ++i) {
    run.Code(i, 1) = kCodeOutside;
    run.Code(i, nc) = kCodeOutside;
  }
  for (std::int32_t j = 1; j <= nc; ++j) {
    run.Code(1, j) = kCodeOutside;
    run.Code(nr, j) = kCodeOutside;
  }
}

int CongridMain(Units& io, const CommandLine& args) {
  auto run = std::make_unique<CongridRun>();
  run->mode = ReadModeArgument(io, args);

  if (io.OpenStatus(kRegionInUnit, "POMOC.AUX", FileStatus::Old) != kStatusOk) {
    // Without "POMOC.AUX" the mesh of "IZVOR.AUX" is checked as it stands, whatever the mode.
    if (io.OpenStatus(kRegionInUnit, "IZVOR.AUX", FileStatus::Old) != kStatusOk)
      return 0;
    ReadRegionFile(io, *run, true);
    return KnotCheck(io, *run);
  }

  ReadRegionFile(io, *run, false);
  run->segments.clear();
  if (run->mode == kFullMode)
    io.Open(kOpbounUnit, "OPBOUN.AUX", FileStatus::New);
  FindOpenBoundaries(io, *run);
  if (run->mode == kFullMode)
    io.Close(kOpbounUnit);

  ClearBorderRing(*run);
  WriteClosedRegion(io, *run);

  if (run->mode > kFullMode)
    return 0;
  return KnotCheck(io, *run);
}

}  // namespace bravelt::congrid
