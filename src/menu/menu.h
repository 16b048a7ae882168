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

// The steps of the processing chains.
enum class Step { C1, C2, P1, P2, P3, T, A1, A2, L1, L3, L4, L5, L6, Cleanup, End, Exit };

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

// The text blank-padded (or cut) to the width.
std::string Padded(std::string_view text, std::size_t width);

}  // namespace bravelt::menu
