/*
 * Pads each text to its fixed width before joining, so the command keeps its column layout, and
 * leaves it in the caller's work field.
 */
#include "menu/commands.h"

#include "shared/real32.h"

namespace bravelt::menu {

float DeleteIfPresent(std::string_view name, std::string& work) {
  const std::string fixedName = Padded(name, kProgramTextLength);
  work = "IF EXIST " + fixedName + " DEL " + fixedName;
  return StoreReal(RunCommandLine(work));
}

float RunProgram(std::string_view program, std::string& work, std::string_view argument) {
  // The caller reuses this field, so blanking it first clears the argument of the program run
  // before.
  work.assign(kRunCommandLength, ' ');
  work.replace(0, kProgramTextLength, Padded(program, kProgramTextLength));
  const std::string fixedArgument = Padded(argument, kArgumentTextLength);
  // Characters 13-16: a blank, the argument, a blank (already blanks when there is none).
  if (fixedArgument != std::string(kArgumentTextLength, ' '))
    work.replace(kProgramTextLength + 1, kArgumentTextLength, fixedArgument);
  return StoreReal(RunCommandLine(work));
}

}  // namespace bravelt::menu
