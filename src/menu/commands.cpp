#include "menu/commands.h"

namespace bravelt::menu {

namespace {

// A fixed-length text: blank-padded or cut to the length.
std::string Fixed(std::string_view text, std::size_t length) {
  std::string field(text.substr(0, length));
  field.resize(length, ' ');
  return field;
}

}  // namespace

float DeleteIfPresent(std::string_view name, std::string& work) {
  const std::string fixedName = Fixed(name, kProgramTextLength);
  work = "IF EXIST " + fixedName + " DEL " + fixedName;
  return static_cast<float>(RunCommandLine(work));
}

float RunProgram(std::string_view program, std::string& work, std::string_view argument) {
  work.assign(kRunCommandLength, ' ');
  work.replace(0, kProgramTextLength, Fixed(program, kProgramTextLength));
  const std::string fixedArgument = Fixed(argument, kArgumentTextLength);
  // Characters 13-16: a blank, the argument, a blank (already blanks when there is none).
  if (fixedArgument != std::string(kArgumentTextLength, ' '))
    work.replace(kProgramTextLength + 1, kArgumentTextLength, fixedArgument);
  return static_cast<float>(RunCommandLine(work));
}

}  // namespace bravelt::menu
