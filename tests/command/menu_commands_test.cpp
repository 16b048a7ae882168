// MENU's command lines: the fields its routines build, what a command processor receives of
// them, and their effect when our command.com runs them in a work directory (with EDDY's
// commands of the iteration dialog as well).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "in_dir.h"
#include "menu/commands.h"
#include "platform/run_command.h"
#include "redirect.h"
#include "testlib.h"

namespace bravelt::menu {
namespace {

using test::Crlf;
using test::CurrentDir;
using test::EnvironmentScope;
using test::Pad;
using test::Records;
using test::StandIn;
using test::WorkDir;
using test::WriteScript;

std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

// Checked at compile time, so a text that gains or loses a blank breaks the build. The fixed
// commands are 25 characters long, for example 8 blanks, the 16 of "DEL RECENICE.AUX" and 1 blank.
static_assert(kDeleteRecenice.size() == kFixedCommandLength);
static_assert(kDeleteAllWorkFiles.size() == kFixedCommandLength);
static_assert(kListBasinFiles.size() == kFixedCommandLength);
static_assert(kZuboCommand.size() == kZuboCommandLength);
static_assert(kPento2ProgramText.size() == kProgramTextLength);
static_assert(kPento3ProgramText.size() == kProgramTextLength);

TEST(MenuCommandTexts, FixedCommandsAreTheTextsBlankPadded) {
  EXPECT_EQ(kDeleteRecenice, Blanks(8) + "DEL RECENICE.AUX" + Blanks(1));
  EXPECT_EQ(kDeleteAllWorkFiles, "IF EXIST *.AUX DEL *.AUX" + Blanks(1));
  EXPECT_EQ(kListBasinFiles, "  DIR>SADA.AUX DOC\\*.BAY" + Blanks(1));
  EXPECT_EQ(kZuboCommand, "ZUBO.EXE" + Blanks(13));
  // The NUL is appended as a character because a string built from a literal would end before it.
  // It is the twelfth character of the program text and takes part in the comparison.
  EXPECT_EQ(kPento2ProgramText, std::string("PENTO2.EXE ") + '\0');
  EXPECT_EQ(kPento3ProgramText, std::string("PENTO3.EXE ") + '\0');
}

// A stand-in command processor named by COMSPEC shows what each command hands over.
class MenuCommandFields : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteScript(dir_.File("shell.exe"), StandIn("shell", 7));
    env_.Set("COMSPEC", dir_.File("shell.exe"));
  }
  std::string Received() { return dir_.Read("shell.args"); }
  WorkDir dir_;
  EnvironmentScope env_;
};

TEST_F(MenuCommandFields, DeleteIfPresentUsesAllTwelveCharactersOfTheNameTwice) {
  CurrentDir here(dir_);
  // Filled with "?" so that any column the routine left unwritten would show. The length is 9 for
  // "IF EXIST ", 12 for the name, 5 for " DEL " and 12 for the name again: 38.
  std::string work(38, '?');
  EXPECT_EQ(DeleteIfPresent("LOSE.AUX", work), 7.0f);
  const std::string expected = "IF EXIST LOSE.AUX" + Blanks(4) + " DEL LOSE.AUX" + Blanks(4);
  EXPECT_EQ(expected.size(), 38u);
  EXPECT_EQ(work, expected);
  // The field is handed over as one argument, trailing blanks included.
  EXPECT_EQ(Received(), "</c><" + expected + ">");
  // A name given with its blanks reads the same.
  DeleteIfPresent("RECENICE.AUX", work);
  EXPECT_EQ(work, "IF EXIST RECENICE.AUX DEL RECENICE.AUX");
}

TEST_F(MenuCommandFields, RunProgramLaysOutProgramAndArgument) {
  struct Case {
    std::string program, argument, field, handedOver;
  };
  const std::string pento2 = std::string(kPento2ProgramText);
  // The field has 16 characters: the program padded to 12, a blank, the argument padded to 2 and a
  // blank. An empty argument therefore gives the same field as two blanks. The PENTO texts carry a
  // NUL as character 12; the field keeps it, but the argument handed over ends there, after 11
  // characters.
  const Case cases[] = {
      {"TELMO.EXE", "10", "TELMO.EXE    10 ", "TELMO.EXE    10 "},
      {"DORVEL.EXE  ", "05", "DORVEL.EXE   05 ", "DORVEL.EXE   05 "},
      {"VERINDAL.EXE", "  ", "VERINDAL.EXE    ", "VERINDAL.EXE    "},
      {"TRIVO.EXE", "", "TRIVO.EXE       ", "TRIVO.EXE       "},
      {pento2, "  ", pento2 + Blanks(4), "PENTO2.EXE "},  // cut at the NUL
      {std::string(kPento3ProgramText), "  ", std::string(kPento3ProgramText) + Blanks(4),
       "PENTO3.EXE "},
  };
  CurrentDir here(dir_);
  for (const Case& c : cases) {
    // Starts empty for each case, so the routine itself must bring the field to its full length.
    std::string work;
    EXPECT_EQ(RunProgram(c.program, work, c.argument), 7.0f);
    EXPECT_EQ(work, c.field) << c.program;
    EXPECT_EQ(Received(), "</c><" + c.handedOver + ">") << c.program;
  }
}

// Our command.com, beside the test program, runs the commands (COMSPEC unset).
class MenuCommandsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.Set("COMSPEC", std::nullopt);
    // With PATH leading nowhere, no command.com or program installed elsewhere can take part in
    // these tests.
    env_.Set("PATH", "/nonexistent");
  }
  WorkDir dir_;
  EnvironmentScope env_;
};

TEST_F(MenuCommandsRun, StartUpDeletesRecenice) {
  dir_.Write("RECENICE.AUX", "x");
  dir_.Write("PACKAGE.AUX", "TARNEVOK    \r\n");
  CurrentDir here(dir_);
  EXPECT_EQ(RunCommandLine(kDeleteRecenice), 0);
  // PACKAGE.AUX has the same extension and must stay, as only the one named file is deleted at
  // start-up.
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"PACKAGE.AUX"}));
}

TEST_F(MenuCommandsRun, DeleteAllWorkFilesLeavesEverythingElse) {
  // Two near misses are among the names: DOMAIN.BAU differs only in its extension, and
  // DOC/KEEP.AUX matches the pattern but lies in a subdirectory.
  for (const char* name : {"DOMAIN.AUX", "lose.aux", "SADA.AUX", "DOMAIN.BAU", "INDCOL.DAT",
                           "MONO.GPH", "DOC/GULF.BAY", "DOC/KEEP.AUX"})
    dir_.Write(name, "x");
  CurrentDir here(dir_);
  EXPECT_EQ(RunCommandLine(kDeleteAllWorkFiles), 0);
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"DOMAIN.BAU", "INDCOL.DAT", "MONO.GPH"}));
  EXPECT_TRUE(dir_.Exists("DOC/GULF.BAY"));
  EXPECT_TRUE(dir_.Exists("DOC/KEEP.AUX"));
  // With no work file left the command does nothing and says nothing.
  EXPECT_EQ(RunCommandLine(kDeleteAllWorkFiles), 0);
}

TEST_F(MenuCommandsRun, ListBasinFilesWritesSada) {
  dir_.Write("DOC/GULF.BAY", Crlf({"GULF", "M1,10.5,20.0"}));
  dir_.Write("DOC/BASIN2.BAY", Crlf({"B2"}));
  dir_.Write("DOC/GULF.TXT", "x");
  CurrentDir here(dir_);
  EXPECT_EQ(RunCommandLine(kListBasinFiles), 0);
  const std::vector<std::string> records = Records(dir_.Read("SADA.AUX"));
  ASSERT_GE(records.size(), 6u);
  EXPECT_EQ(records[0], "");
  EXPECT_EQ(records[3], "");
  // The 13th column is the blank that ends the name field. BASIN2 comes first although it was
  // written second, since the listing is sorted.
  EXPECT_EQ(records[4].substr(0, 13), "BASIN2   BAY ");
  EXPECT_EQ(records[5].substr(0, 13), "GULF     BAY ");
  EXPECT_EQ(records[6].find("BAY"), std::string::npos);  // the summary, no further file
}

TEST_F(MenuCommandsRun, ProgramStartsPassTheirArgumentsAndAMissingProgramFails) {
  // The scripts cover different ways to a program: ZUBO.EXE and PENTO2.EXE under their full names,
  // and telmo in lower case without its extension.
  WriteScript(dir_.File("ZUBO.EXE"), StandIn("zubo", 0));
  WriteScript(dir_.File("telmo"), StandIn("telmo", 0));
  WriteScript(dir_.File("PENTO2.EXE"), StandIn("pento2", 0));
  CurrentDir here(dir_);
  EXPECT_EQ(RunCommandLine(kZuboCommand), 0);
  // The 13 blanks after ZUBO.EXE produce no argument, not even an empty one.
  EXPECT_EQ(dir_.Read("zubo.args"), "");
  std::string work;
  EXPECT_EQ(RunProgram("TELMO.EXE", work, "10"), 0.0f);
  EXPECT_EQ(dir_.Read("telmo.args"), "<10>");
  EXPECT_EQ(RunProgram(kPento2ProgramText, work, "  "), 0.0f);
  EXPECT_EQ(dir_.Read("pento2.args"), "");
  // A sibling program that is not there: the command fails, the menu goes on.
  EXPECT_EQ(RunProgram("BEKTAN.EXE", work, "  "), 1.0f);
}

TEST_F(MenuCommandsRun, DeleteIfPresentOfPresentAndMissingFiles) {
  dir_.Write("LOSE.AUX", "x");
  dir_.Write("TOCKE.AUX", "x");
  CurrentDir here(dir_);
  std::string work;
  EXPECT_EQ(DeleteIfPresent("LOSE.AUX", work), 0.0f);
  // A missing file also gives 0, because the command's IF EXIST is then simply false; callers need
  // not check for the file first.
  EXPECT_EQ(DeleteIfPresent("REZUL.AUX", work), 0.0f);
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"TOCKE.AUX"}));
}

// EDDY's iteration commands, each in a field of 46 characters.
TEST_F(MenuCommandsRun, EddyIterationCommandsMakeTheSolutionTheNextInput) {
  const std::string deleteDesna = Pad("IF EXIST DESNA.AUX DEL DESNA.AUX", 46);
  const std::string deleteDraga = Pad("IF EXIST DRAGA.AUX DEL DRAGA.AUX", 46);
  const std::string renameRjese = Pad("         REN RJESE.AUX DESNA.AUX", 46);
  // Restores all three files, so that each answer starts from the same state.
  auto prepare = [&] {
    dir_.Write("DESNA.AUX", "old right-hand side");
    dir_.Write("RJESE.AUX", "solution");
    dir_.Write("DRAGA.AUX", "current");
  };
  CurrentDir here(dir_);
  prepare();  // answer Y
  // DESNA.AUX has to go before the rename, since REN refuses a target that exists.
  EXPECT_EQ(RunCommandLine(deleteDesna), 0);
  EXPECT_EQ(RunCommandLine(deleteDraga), 0);
  EXPECT_EQ(RunCommandLine(renameRjese), 0);
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"DESNA.AUX"}));
  EXPECT_EQ(dir_.Read("DESNA.AUX"), "solution");

  dir_.Remove("DESNA.AUX");
  prepare();  // answer N
  // Only the old right-hand side is deleted here; the solution and DRAGA.AUX stay, and the next
  // step relies on RJESE.AUX still being there.
  EXPECT_EQ(RunCommandLine(deleteDesna), 0);
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"DRAGA.AUX", "RJESE.AUX"}));

  dir_.Remove("DRAGA.AUX");  // Y again with DESNA.AUX and DRAGA.AUX already gone
  // Both deletes find nothing and still return 0, so the sequence can be repeated up to the
  // rename.
  EXPECT_EQ(RunCommandLine(deleteDesna), 0);
  EXPECT_EQ(RunCommandLine(deleteDraga), 0);
  EXPECT_EQ(RunCommandLine(renameRjese), 0);
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"DESNA.AUX"}));
}

}  // namespace
}  // namespace bravelt::menu
