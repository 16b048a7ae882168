// MENU's commands through the command processor: the two routines that build their command
// lines in a fixed layout, and MENU's fixed command texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/run_command.h"
#include "shared/text_fields.h"

namespace bravelt::menu {

using namespace std::string_view_literals;

// The lengths of the texts these routines take and build.
inline constexpr std::size_t kProgramTextLength = 12;    // a program file or work-file name
inline constexpr std::size_t kArgumentTextLength = 2;    // a program's argument
inline constexpr std::size_t kRunCommandLength = 16;     // RunProgram's work field
inline constexpr std::size_t kDeleteCommandLength = 38;  // DeleteIfPresent's work field
inline constexpr std::size_t kFixedCommandLength = 25;   // MENU's fixed commands
inline constexpr std::size_t kZuboCommandLength = 21;    // the ZUBO command

// MENU's fixed commands, each blank-padded to the field it is run in.
inline constexpr std::string_view kDeleteRecenice = "        DEL RECENICE.AUX "sv;
inline constexpr std::string_view kDeleteAllWorkFiles = "IF EXIST *.AUX DEL *.AUX "sv;
inline constexpr std::string_view kListBasinFiles = "  DIR>SADA.AUX DOC\\*.BAY "sv;
inline constexpr std::string_view kZuboCommand = "ZUBO.EXE             "sv;

// The program fields of PENTO2 and PENTO3: a NUL as the twelfth character ends the command
// after the file name and one blank.
inline constexpr std::string_view kPento2ProgramText = "PENTO2.EXE \0"sv;
inline constexpr std::string_view kPento3ProgramText = "PENTO3.EXE \0"sv;

// Builds "IF EXIST " + name + " DEL " + name in the work field (38 characters, the name with
// all its 12 characters, blanks included), runs it and gives the result as a real.
float DeleteIfPresent(std::string_view name, std::string& work);

// Builds the program's command in the work field (16 characters: the program text in 1-12 and,
// when the argument is not blank, a blank, the argument and a blank in 13-16), runs it and
// gives the result as a real.
float RunProgram(std::string_view program, std::string& work, std::string_view argument);

}  // namespace bravelt::menu
