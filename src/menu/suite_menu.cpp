#include <algorithm>
#include <string>

#include "menu/commands.h"
#include "menu/menu.h"
#include "menu/tracer_points.h"

namespace bravelt::menu {

namespace {

constexpr int kPackageUnit = 20;
constexpr std::size_t kPackageWordLength = 12;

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
Step StepC1(Units& io, MenuRun& run) {
  for (std::string_view name : {"DOMAIN.AUX", "IZVOR.AUX", "SLOJ.AUX", "TOPOGH.AUX"}) {
    if (!io.Exists(name)) {
      Start(run, "DORVEL.EXE", "05");
      return Step::Exit;
    }
  }
  return Step::C2;
}

// Choice 3: the result files of an earlier run are deleted before HOSKIN.
Step StepC2(MenuRun& run) {
  Start(run, "DORVEL.EXE", "04");
  for (std::string_view name :
       {"TOPOGH.AUX", "REZUL.AUX", "TOCKE.AUX", "LEGEND.AUX", "CRTEZ.AUX", "CRTEZB.AUX"})
    Delete(run, name);
  return Step::L3;
}

// A new region: every work file goes, the package word and the basin listing are made anew.
Step StepP1(Units& io, MenuRun& run) {
  Command(run, kDeleteAllWorkFiles);
  WritePackageFile(io);
  Start(run, "TELMO.EXE", "00");
  Command(run, kListBasinFiles);
  return run.choice == 1 ? Step::P2 : Step::P3;
}

// Choice 1: after DORVEL 02 the user may stop.
Step StepP2(Units& io, MenuRun& run) {
  run.zuboField = Padded(kZuboCommand, kZuboCommandLength);
  run.status = RunCommandLine(run.zuboField);
  Command(run, kListBasinFiles);
  Start(run, "DORVEL.EXE", "02");
  io.Write(Console, "(' Do you wish to continue the processing? (Y/N): ',\\)");
  io.Read(Console, "(A1)", run.answer);
  if (run.answer == "N" || run.answer == "n")
    return Step::End;
  return Step::P3;
}

// TRIVO and its companions; no DOMAIN.AUX, or a LOSE.AUX after TRIVO, means the domain cleanup.
Step StepP3(Units& io, MenuRun& run) {
  Start(run, "VERINDAL.EXE");
  if (!io.Exists("DOMAIN.AUX"))
    return Step::Cleanup;
  Start(run, "TRIVO.EXE");
  if (io.Exists("LOSE.AUX"))
    return Step::Cleanup;
  Start(run, "SKOVAR.EXE", "01");
  Start(run, "PALMOUR.EXE");
  return run.choice == 1 ? Step::A1 : Step::T;
}

// Choice 2 and above: the tracer points onto the grid, then the programs that follow.
Step StepT(Units& io, MenuRun& run) {
  switch (ConvertTracerPoints(io)) {
    case ConversionEnd::BasinNotOpened:
      return Step::Exit;
    case ConversionEnd::EndStep:
      return Step::End;
    case ConversionEnd::PointsWritten:
      break;
  }
  Start(run, "JOVRIL.EXE");
  if (!io.Exists("REZUL.AUX"))
    return Step::End;
  Start(run, "LUMBEX.EXE");
  if (!io.Exists("CRTEZ.AUX"))
    return Step::End;
  Start(run, kPento2ProgramText);
  Start(run, "FARVIK.EXE");
  if (!io.Exists("CRTEZB.AUX"))
    return Step::End;
  Start(run, kPento3ProgramText);
  return Step::End;
}

// Choice 1: SLOJ.AUX present ends the chain; a LOSE.AUX after BEKTAN means the domain cleanup.
Step StepA1(Units& io, MenuRun& run) {
  if (io.Exists("SLOJ.AUX"))
    return Step::End;
  Start(run, "BEKTAN.EXE");
  if (io.Exists("LOSE.AUX"))
    return Step::Cleanup;
  return Step::A2;
}

Step StepA2(Units& io, MenuRun& run) {
  if (io.Exists("CRTEZ.AUX")) {
    Start(run, kPento2ProgramText);
    for (std::string_view name : {"TOCKE.AUX", "LEGEND.AUX", "CRTEZ.AUX"}) Delete(run, name);
  }
  return Step::L1;
}

// One pass, L1 to L4: a LOSE.AUX after HOSKIN asks for another, without a limit.
Step StepL1(MenuRun& run) {
  Start(run, "MIRAZO.EXE");
  Start(run, "WENDLAB.EXE");
  return Step::L3;
}

Step StepL3(MenuRun& run) {
  Start(run, "HOSKIN.EXE");
  return Step::L4;
}

Step StepL4(Units& io, MenuRun& run) {
  if (!io.Exists("LOSE.AUX"))
    return Step::L5;
  for (std::string_view name : {"TOCKE.AUX", "REZUL.AUX", "TOPOGH.AUX", "PRODAT.AUX", "LOSE.AUX"})
    Delete(run, name);
  return Step::L1;
}

Step StepL5(Units& io, MenuRun& run) {
  Start(run, "LUMBEX.EXE");
  if (!io.Exists("CRTEZ.AUX"))
    return Step::End;
  Start(run, "DORVEL.EXE", "03");
  Start(run, kPento2ProgramText);
  Start(run, "FARVIK.EXE");
  if (io.Exists("CRTEZB.AUX"))
    Start(run, kPento3ProgramText);
  return run.choice == 3 ? Step::L6 : Step::End;
}

// Choice 3 only.
Step StepL6(Units& io, MenuRun& run) {
  Delete(run, "POLUPO.AUX");
  Delete(run, "MOSAIC.AUX");
  Start(run, "GOSMEL.EXE");
  if (io.Exists("POLUPO.AUX"))
    Start(run, "QUIBEX.EXE");
  return Step::End;
}

// The domain cleanup: the region's work files of an interrupted processing.
Step StepCleanup(MenuRun& run) {
  for (std::string_view name : {"GEOMET.AUX", "USERM.AUX", "MEASUR.AUX", "PRODAT.AUX", "SLOJ.AUX",
                                "IZVOR.AUX", "POMOC.AUX", "OPBOUN.AUX", "GRANICA.AUX", "OTOK.AUX"})
    Delete(run, name);
  return Step::End;
}

// Choice 3 keeps the files of its processing; the other choices remove every work file.
Step StepEnd(MenuRun& run) {
  if (run.choice == 3) {
    Delete(run, "REZUL.AUX");
    Delete(run, "LEGEND.AUX");
  } else {
    Command(run, kDeleteAllWorkFiles);
  }
  return Step::Exit;
}

}  // namespace

std::string Padded(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, std::min(text.size(), width)));
  field.resize(width, ' ');
  return field;
}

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
  return run.choice == 3 ? Step::C1 : Step::P1;
}

Step RunStep(Units& io, MenuRun& run, Step step) {
  switch (step) {
    case Step::C1:
      return StepC1(io, run);
    case Step::C2:
      return StepC2(run);
    case Step::P1:
      return StepP1(io, run);
    case Step::P2:
      return StepP2(io, run);
    case Step::P3:
      return StepP3(io, run);
    case Step::T:
      return StepT(io, run);
    case Step::A1:
      return StepA1(io, run);
    case Step::A2:
      return StepA2(io, run);
    case Step::L1:
      return StepL1(run);
    case Step::L3:
      return StepL3(run);
    case Step::L4:
      return StepL4(io, run);
    case Step::L5:
      return StepL5(io, run);
    case Step::L6:
      return StepL6(io, run);
    case Step::Cleanup:
      return StepCleanup(run);
    case Step::End:
      return StepEnd(run);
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
