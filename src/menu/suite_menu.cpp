#include <algorithm>
#include <string>

#include "menu/commands.h"
#include "menu/menu.h"
#include "menu/tracer_points.h"

namespace bravelt::menu {

namespace {

constexpr int kPackageUnit = 20;
constexpr std::size_t kPackageWordLength = 12;

// The choices whose chains differ from the tracer-point chain that every other choice runs: the
// whole processing of a new region, and a new pass on the files of an earlier processing.
constexpr std::int32_t kChoiceWholeProcessing = 1;
constexpr std::int32_t kChoiceEarlierWork = 3;

// Starts a program by its program file with an argument of two characters (blank: none).
void Start(MenuRun& run, std::string_view program, std::string_view argument = "") {
  run.programField = Padded(program, kProgramTextLength);
  run.argumentField = Padded(argument, kArgumentTextLength);
  run.result = RunProgram(run.programField, run.runWork, run.argumentField);
}

void Delete(MenuRun& run, std::string_view name) {
  run.result = DeleteIfPresent(Padded(name, kProgramTextLength), run.deleteWork);
}

// One of the fixed commands, in its field of 25 characters.
void Command(MenuRun& run, std::string_view text) {
  run.commandField = Padded(text, kFixedCommandLength);
  run.status = RunCommandLine(run.commandField);
}

// Choice 3 works on the files of an earlier processing: when one is missing, DORVEL 05 runs
// and MENU ends.
Step RunCheckEarlierWork(Units& io, MenuRun& run) {
  for (std::string_view name : {"DOMAIN.AUX", "IZVOR.AUX", "SLOJ.AUX", "TOPOGH.AUX"}) {
    if (!io.Exists(name)) {
      Start(run, "DORVEL.EXE", "05");
      return Step::Exit;
    }
  }
  return Step::ClearEarlierResults;
}

// Choice 3: the result files of an earlier run are deleted before HOSKIN.
Step RunClearEarlierResults(MenuRun& run) {
  Start(run, "DORVEL.EXE", "04");
  for (std::string_view name :
       {"TOPOGH.AUX", "REZUL.AUX", "TOCKE.AUX", "LEGEND.AUX", "CRTEZ.AUX", "CRTEZB.AUX"})
    Delete(run, name);
  return Step::StartHoskin;
}

// A new region: every work file goes, the package word and the basin listing are made anew.
Step RunNewRegion(Units& io, MenuRun& run) {
  Command(run, kDeleteAllWorkFiles);
  WritePackageFile(io);
  Start(run, "TELMO.EXE", "00");
  Command(run, kListBasinFiles);
  return run.choice == kChoiceWholeProcessing ? Step::AskToContinue : Step::DefineRegion;
}

// Choice 1: after DORVEL 02 the user may stop.
Step RunAskToContinue(Units& io, MenuRun& run) {
  run.zuboField = Padded(kZuboCommand, kZuboCommandLength);
  run.status = RunCommandLine(run.zuboField);
  Command(run, kListBasinFiles);
  Start(run, "DORVEL.EXE", "02");
  io.Write(Console, "(' Do you wish to continue the processing? (Y/N): ',\\)");
  io.Read(Console, "(A1)", run.answer);
  if (run.answer == "N" || run.answer == "n")
    return Step::EndDeletions;
  return Step::DefineRegion;
}

// TRIVO and its companions; no DOMAIN.AUX, or a LOSE.AUX after TRIVO, means the domain cleanup.
Step RunDefineRegion(Units& io, MenuRun& run) {
  Start(run, "VERINDAL.EXE");
  if (!io.Exists("DOMAIN.AUX"))
    return Step::DomainCleanup;
  Start(run, "TRIVO.EXE");
  if (io.Exists("LOSE.AUX"))
    return Step::DomainCleanup;
  Start(run, "SKOVAR.EXE", "01");
  Start(run, "PALMOUR.EXE");
  return run.choice == kChoiceWholeProcessing ? Step::StartBektan : Step::TracerPoints;
}

// Choice 2 and above: the tracer points onto the grid, then the programs that follow.
Step RunTracerPoints(Units& io, MenuRun& run) {
  switch (ConvertTracerPoints(io)) {
    case ConversionEnd::BasinNotOpened:
      return Step::Exit;
    case ConversionEnd::Abandoned:
      return Step::EndDeletions;
    case ConversionEnd::PointsWritten:
      break;
  }
  Start(run, "JOVRIL.EXE");
  if (!io.Exists("REZUL.AUX"))
    return Step::EndDeletions;
  Start(run, "LUMBEX.EXE");
  if (!io.Exists("CRTEZ.AUX"))
    return Step::EndDeletions;
  Start(run, kPento2ProgramText);
  Start(run, "FARVIK.EXE");
  if (!io.Exists("CRTEZB.AUX"))
    return Step::EndDeletions;
  Start(run, kPento3ProgramText);
  return Step::EndDeletions;
}

// Choice 1: SLOJ.AUX present ends the chain; a LOSE.AUX after BEKTAN means the domain cleanup.
Step RunStartBektan(Units& io, MenuRun& run) {
  if (io.Exists("SLOJ.AUX"))
    return Step::EndDeletions;
  Start(run, "BEKTAN.EXE");
  if (io.Exists("LOSE.AUX"))
    return Step::DomainCleanup;
  return Step::PlotPendingDrawing;
}

Step RunPlotPendingDrawing(Units& io, MenuRun& run) {
  if (io.Exists("CRTEZ.AUX")) {
    Start(run, kPento2ProgramText);
    for (std::string_view name : {"TOCKE.AUX", "LEGEND.AUX", "CRTEZ.AUX"}) Delete(run, name);
  }
  return Step::PreparePass;
}

// One pass: MIRAZO and WENDLAB, then HOSKIN; a LOSE.AUX after HOSKIN asks for another, without
// a limit.
Step RunPreparePass(MenuRun& run) {
  Start(run, "MIRAZO.EXE");
  Start(run, "WENDLAB.EXE");
  return Step::StartHoskin;
}

Step RunStartHoskin(MenuRun& run) {
  Start(run, "HOSKIN.EXE");
  return Step::DecideAnotherPass;
}

Step RunDecideAnotherPass(Units& io, MenuRun& run) {
  if (!io.Exists("LOSE.AUX"))
    return Step::DrawResults;
  for (std::string_view name : {"TOCKE.AUX", "REZUL.AUX", "TOPOGH.AUX", "PRODAT.AUX", "LOSE.AUX"})
    Delete(run, name);
  return Step::PreparePass;
}

Step RunDrawResults(Units& io, MenuRun& run) {
  Start(run, "LUMBEX.EXE");
  if (!io.Exists("CRTEZ.AUX"))
    return Step::EndDeletions;
  Start(run, "DORVEL.EXE", "03");
  Start(run, kPento2ProgramText);
  Start(run, "FARVIK.EXE");
  if (io.Exists("CRTEZB.AUX"))
    Start(run, kPento3ProgramText);
  return run.choice == kChoiceEarlierWork ? Step::BuildMosaic : Step::EndDeletions;
}

// Choice 3 only.
Step RunBuildMosaic(Units& io, MenuRun& run) {
  Delete(run, "POLUPO.AUX");
  Delete(run, "MOSAIC.AUX");
  Start(run, "GOSMEL.EXE");
  if (io.Exists("POLUPO.AUX"))
    Start(run, "QUIBEX.EXE");
  return Step::EndDeletions;
}

// The domain cleanup: the region's work files of an interrupted processing.
Step RunDomainCleanup(MenuRun& run) {
  for (std::string_view name : {"GEOMET.AUX", "USERM.AUX", "MEASUR.AUX", "PRODAT.AUX", "SLOJ.AUX",
                                "IZVOR.AUX", "POMOC.AUX", "OPBOUN.AUX", "GRANICA.AUX", "OTOK.AUX"})
    Delete(run, name);
  return Step::EndDeletions;
}

// Choice 3 keeps the files of its processing; the other choices remove every work file.
Step RunEndDeletions(MenuRun& run) {
  if (run.choice == kChoiceEarlierWork) {
    Delete(run, "REZUL.AUX");
    Delete(run, "LEGEND.AUX");
  } else {
    Command(run, kDeleteAllWorkFiles);
  }
  return Step::Exit;
}

}  // namespace

void WritePackageFile(Units& io) {
  io.Open(kPackageUnit, "PACKAGE.AUX", FileStatus::Unknown);
  io.Write(kPackageUnit, "(A12)", Padded("TARNEVOK", kPackageWordLength));
  io.Close(kPackageUnit);
}

Step StartUp(Units& io, MenuRun& run) {
  if (io.Exists("RECENICE.AUX"))
    Command(run, kDeleteRecenice);
  WritePackageFile(io);
  Start(run, "TELMO.EXE", "10");
  Start(run, "DORVEL.EXE", "01");
  io.Write(Console, "(/)");
  io.Write(Console, "(' Enter 1,2,3, or 0: ',\\)");
  io.Read(Console, kFree, run.choice);
  if (run.choice <= 0)
    return Step::Exit;
  Delete(run, "LOSE.AUX");
  return run.choice == kChoiceEarlierWork ? Step::CheckEarlierWork : Step::NewRegion;
}

Step RunStep(Units& io, MenuRun& run, Step step) {
  switch (step) {
    case Step::CheckEarlierWork:
      return RunCheckEarlierWork(io, run);
    case Step::ClearEarlierResults:
      return RunClearEarlierResults(run);
    case Step::NewRegion:
      return RunNewRegion(io, run);
    case Step::AskToContinue:
      return RunAskToContinue(io, run);
    case Step::DefineRegion:
      return RunDefineRegion(io, run);
    case Step::TracerPoints:
      return RunTracerPoints(io, run);
    case Step::StartBektan:
      return RunStartBektan(io, run);
    case Step::PlotPendingDrawing:
      return RunPlotPendingDrawing(io, run);
    case Step::PreparePass:
      return RunPreparePass(run);
    case Step::StartHoskin:
      return RunStartHoskin(run);
    case Step::DecideAnotherPass:
      return RunDecideAnotherPass(io, run);
    case Step::DrawResults:
      return RunDrawResults(io, run);
    case Step::BuildMosaic:
      return RunBuildMosaic(io, run);
    case Step::DomainCleanup:
      return RunDomainCleanup(run);
    case Step::EndDeletions:
      return RunEndDeletions(run);
    case Step::Exit:
      break;
  }
  return Step::Exit;
}

int MenuMain(Units& io, const CommandLine&) {
  MenuRun run;
  for (Step step = StartUp(io, run); step != Step::Exit;) step = RunStep(io, run, step);
  return 0;
}

}  // namespace bravelt::menu
