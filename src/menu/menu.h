// MENU, the suite menu: the choice of processing, the chains of programs it starts through the
// command processor, and the tests and deletions of work files between them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "menu/commands.h"
#include "platform/command_line.h"
#include "shared/record.h"

namespace bravelt::menu {

// The steps of the processing chains, each named for what it does; Exit ends the program.
enum class Step {
  CheckEarlierWork,     // choice 3: the files of an earlier processing are all there
  ClearEarlierResults,  // choice 3: the result files of an earlier run go
  NewRegion,            // every work file goes; the package word and the basin listing anew
  AskToContinue,        // choice 1: after DORVEL 02 the user may stop
  DefineRegion,         // TRIVO and its companions
  TracerPoints,         // the tracer points onto the grid, and the programs that use them
  StartBektan,          // choice 1
  PlotPendingDrawing,   // a drawing left by BEKTAN is plotted and its files go
  PreparePass,          // MIRAZO and WENDLAB: the start of a pass
  StartHoskin,          // the computation of a pass
  DecideAnotherPass,    // a LOSE.AUX after HOSKIN asks for another pass
  DrawResults,          // the drawings of the results
  BuildMosaic,          // choice 3: GOSMEL, and QUIBEX after it
  DomainCleanup,        // the region's work files of an interrupted processing go
  EndDeletions,         // the work files go at the end
  Exit,
};

// The run state of one MENU run: the choice, the answer and the command fields.
struct MenuRun {
  std::int32_t choice = 0;
  std::string answer = std::string(1, ' ');
  std::string programField = std::string(kProgramTextLength, ' ');
  std::string argumentField = std::string(kArgumentTextLength, ' ');
  std::string runWork = std::string(kRunCommandLength, ' ');
  std::string deleteWork = std::string(kDeleteCommandLength, ' ');
  std::string commandField = std::string(kFixedCommandLength, ' ');
  std::string zuboField = std::string(kZuboCommandLength, ' ');
  // The results of the commands run: kept, never tested.
  float result = 0.0f;
  std::int32_t status = 0;
};

int MenuMain(Units& io, const CommandLine& args);

// Start-up up to the choice; gives the first step of the chain, or Exit.
Step StartUp(Units& io, MenuRun& run);
// Runs one step of a chain and gives the next.
Step RunStep(Units& io, MenuRun& run, Step step);

// PACKAGE.AUX: the one record of the package word.
void WritePackageFile(Units& io);

}  // namespace bravelt::menu
