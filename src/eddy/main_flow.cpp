// The main flow of EDDY: the tests for OTOK.AUX and CENTRE.AUX, the mode, the grid, and then
// either the iteration dialog or the eddy weights with the mesh and the solver's files.
#include <memory>
#include <string>

#include "eddy/eddy.h"
#include "platform/text_screen.h"
#include "shared/mode_argument.h"

namespace bravelt::eddy {

namespace {

// The notice of the computation fills a record of this width.
constexpr std::size_t kNoticeLength = 71;
// The mode that runs the computation; a higher one asks for another iteration.
constexpr std::int32_t kComputeMode = 1;

void AnnounceComputation(Units& io) {
  std::string notice(" Preparing data for computing the eddy");
  notice.resize(kNoticeLength, ' ');
  io.Write(Console, "(/)");
  io.Write(Console, "(A71)", notice);
  io.Write(Console, "(/)");
  TextScreen::DisplayCursor(false);
}

void Compute(Units& io, EddyRun& run) {
  SpreadWeights(io, run);

  NumberMesh(io, run);
  if (!CheckMesh(io, run))
    return;
  FillRightHandSide(io, run);
  WriteSolverFiles(io, run);

  run.progressSteps = 0;
  ShowProgress(io, run.progress, run.progressSteps);
}

}  // namespace

int EddyMain(Units& io, const CommandLine& args) {
  auto run = std::make_unique<EddyRun>();

  if (io.Exists("OTOK.AUX"))
    return 0;
  if (!io.Exists("CENTRE.AUX"))
    return 0;

  run->mode = ReadModeArgument(io, args);
  if (run->mode == 0)
    return 0;
  if (run->mode > kComputeMode) {
    IterationDialog(io);
    return 0;
  }

  ReadAdjust(io, *run);
  if (io.Exists("RJESE.AUX")) {
    IterationDialog(io);
    return 0;
  }
  ReadCentre(io, *run);

  if (!MarkEddyKnots(*run)) {
    io.Write(Console, "(' There is no accettible eddy.')");
    return 0;
  }

  // The cursor is hidden while the work runs and shown again behind its last record, whether
  // the solver's files were written or the mesh did not fit.
  AnnounceComputation(io);
  Compute(io, *run);
  TextScreen::DisplayCursor(true);
  return 0;
}

}  // namespace bravelt::eddy
