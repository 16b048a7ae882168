// The main flow of RAVEL5: input fields, fit passes with their two ways back (the refit
// without the decay unknown, the repeat pass after the omission of a pattern), the fitted
// current and the open-boundary flows.
#include <memory>

#include "platform/stop.h"
#include "platform/text_screen.h"
#include "ravel5/ravel5_run.h"
#include "shared/pause.h"

namespace bravelt::ravel5 {

void EndWithMessage(Units& io, std::string_view format) {
  io.Write(Console, format);
  PauseForEnter(io);
  EndProgram(kExitIoError);
}

namespace {

// Assembles and solves the normal equations of the pass, once more without the decay unknown
// when the fitted decay rate comes out negative; false when the solver fails.
bool Fit(Units& io, Ravel5Run& run) {
  for (;;) {
    AssembleNormalEquations(run);
    ReadBasePattern(io, run);
    FormRightHandSide(run);
    PackNormalMatrix(run);
    if (SolveNormalEquations(io, run) < 0)
      return false;
    if (ExtinctionConstant(io, run))
      return true;
  }
}

// Fit passes, each after the omission of a pattern, until one succeeds and the results are
// written, or nothing is left to fit; the run's exit status.
int FitPasses(Units& io, Ravel5Run& run) {
  for (;;) {
    if (!ReadPatternCurrents(io, run))
      return 0;
    if (Fit(io, run)) {
      WriteFittedCurrent(io, run);
      return WriteBoundaryFlows(io, run);
    }
    if (!FailureNotice(io, run))
      return 0;
    ClearGradients(run);
    FormGradients(run);
  }
}

}  // namespace

int Ravel5Main(Units& io, const CommandLine&) {
  auto owner = std::make_unique<Ravel5Run>();
  Ravel5Run& run = *owner;
  ReadAdjustFile(io, run);
  ClearFields(run);
  TestPiers(io, run);
  FindFitPoints(run);
  if (!ReadTracerField(io, run))
    return 0;
  ReadDepths(io, run);
  FormGradients(run);
  if (!ReadDiffusionParameter(io, run))
    return 0;
  // The cursor stays hidden through the fit; every end of the fit shows it again.
  TextScreen::DisplayCursor(false);
  const int status = FitPasses(io, run);
  TextScreen::DisplayCursor(true);
  return status;
}

}  // namespace bravelt::ravel5
