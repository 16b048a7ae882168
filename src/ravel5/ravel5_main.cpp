// The main flow of RAVEL5: input fields, fit passes with their two ways back (the refit
// without the decay unknown, the repeat pass after the omission of a pattern), the fitted
// current and the open-boundary flows.
#include <memory>

#include "platform/stop.h"
#include "platform/text_screen.h"
#include "ravel5/ravel5_run.h"
#include "shared/pause.h"

namespace bravelt::ravel5 {

void CursorOff(Ravel5Run& run) {
  TextScreen::DisplayCursor(false);
  run.cursorHidden = true;
}

void CursorOn(Ravel5Run& run) {
  TextScreen::DisplayCursor(true);
  run.cursorHidden = false;
}

void EndRun(Ravel5Run& run, int status) {
  if (run.cursorHidden)
    CursorOn(run);
  EndProgram(status);
}

void EndWithMessage(Units& io, Ravel5Run& run, std::string_view format) {
  io.Write(Console, format);
  PauseForEnter(io);
  EndRun(run, kExitIoError);
}

namespace {

// Fit passes until the run ends: steps 11 to 16, and the repeat passes after an omission.
[[noreturn]] void FitPasses(Units& io, Ravel5Run& run) {
  for (;;) {
    ReadPatternCurrents(io, run);  // ends the run when no pattern current exists
    bool solved = false;
    while (!solved) {
      AssembleNormalEquations(run);
      ReadBasePattern(io, run);
      FormRightHandSide(run);
      PackNormalMatrix(run);
      if (SolveNormalEquations(io, run) < 0)
        break;
      // A negative decay rate: assemble and solve again without the decay unknown.
      solved = ExtinctionConstant(io, run);
    }
    if (solved) {
      WriteFittedCurrent(io, run);
      WriteBoundaryFlows(io, run);  // the end of the run
    }
    FailureNotice(io, run);  // ends the run unless a pattern was omitted
    ClearGradients(run);
    FormGradients(run);
  }
}

}  // namespace

int Ravel5Main(Units& io, const CommandLine&) {
  auto owner = std::make_unique<Ravel5Run>();
  Ravel5Run& run = *owner;
  StartRun(run);
  ReadAdjustFile(io, run);
  ClearFields(run);
  TestPiers(io, run);
  FindFitPoints(run);
  ReadTracerField(io, run);
  ReadDepths(io, run);
  FormGradients(run);
  ReadDiffusionParameter(io, run);
  CursorOff(run);
  try {
    FitPasses(io, run);
  } catch (...) {
    // A run-time stop while the cursor is hidden leaves it shown, as every other end does.
    if (run.cursorHidden)
      CursorOn(run);
    throw;
  }
}

}  // namespace bravelt::ravel5
