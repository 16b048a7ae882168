// command.com run as the suite runs it: "command.com /c COMMAND" in a work directory.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "testlib.h"

namespace bravelt {
namespace {

using test::Crlf;
using test::Records;
using test::Run;
using test::RunResult;
using test::StandIn;
using test::WorkDir;
using test::WriteScript;

// The whole line goes over as one argument with its blanks intact, so splitting it into words is
// left to command.com. The empty string is the standard input.
RunResult Command(const WorkDir& dir, const std::string& line,
                  const std::vector<std::pair<std::string, std::string>>& env = {}) {
  return Run("command.com", dir, "", {"/c", line}, env);
}

// Resolves symbolic links, because the listing's directory heading holds the resolved path and a
// work directory reached through a link would not compare equal. If realpath fails it returns null
// and the path is used as given.
std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? resolved : path;
}

TEST(IfExist, RunsTheCommandOnlyWhenAFileMatches) {
  WorkDir dir;
  dir.Write("DESNA.AUX", "d");
  // A false condition counts as success: status 0, no message, and the DEL behind it is not run.
  RunResult missing = Command(dir, "IF EXIST DRAGA.AUX DEL DESNA.AUX");
  EXPECT_EQ(missing.status, 0);
  EXPECT_EQ(missing.err, "");
  EXPECT_TRUE(dir.Exists("DESNA.AUX"));
  // The lower-case name finds the upper-case file, so the DEL runs this time.
  EXPECT_EQ(Command(dir, "IF EXIST desna.aux DEL DESNA.AUX").status, 0);
  EXPECT_FALSE(dir.Exists("DESNA.AUX"));
  // A wildcard name: any matching file will do.
  dir.Write("b.aux", "");
  EXPECT_EQ(Command(dir, "if exist *.AUX del *.aux").status, 0);
  EXPECT_FALSE(dir.Exists("b.aux"));
}

TEST(Del, WildcardsInTheEightDotThreeSenseWithoutRegardToCase) {
  WorkDir dir;
  // Besides three spellings of the extension, the names include another extension, none at all,
  // and one that merely begins with AUX; those last three must survive.
  for (const char* name : {"A.AUX", "b.aux", "C.Aux", "D.DAT", "E", "F.AUXX", "doc/G.AUX"})
    dir.Write(name, "x");
  RunResult r = Command(dir, "DEL *.AUX");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"D.DAT", "E", "F.AUXX"}));
  EXPECT_TRUE(dir.Exists("doc/G.AUX"));  // only the named directory
  // The directory part is matched without regard to case too: DOC finds doc.
  EXPECT_EQ(Command(dir, "DEL DOC\\*.AUX").status, 0);
  EXPECT_FALSE(dir.Exists("doc/G.AUX"));
  EXPECT_EQ(Command(dir, "DEL E").status, 0);
  EXPECT_FALSE(dir.Exists("E"));
}

TEST(Del, NothingToDeleteIsToldAndFails) {
  WorkDir dir;
  RunResult r = Command(dir, "DEL NOSUCH.AUX");
  // Unlike an IF EXIST that finds nothing, a bare DEL without a match is an error with status 1.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "File not found\r\n");
  EXPECT_EQ(Command(dir, "DEL").err, "Required parameter missing\r\n");
}

TEST(Ren, RenamesInPlaceAndNeverReplacesAFile) {
  WorkDir dir;
  dir.Write("rjese.aux", "solution");
  EXPECT_EQ(Command(dir, "REN RJESE.AUX DESNA.AUX").status, 0);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"DESNA.AUX"}));
  EXPECT_EQ(dir.Read("DESNA.AUX"), "solution");

  dir.Write("RJESE.AUX", "newer");
  // The target now exists only in lower case. On a case-sensitive file system a plain rename to
  // DESNA.AUX would succeed beside it, so the refusal shows that the target is looked up without
  // regard to case.
  dir.Remove("DESNA.AUX");
  dir.Write("desna.aux", "older");
  RunResult taken = Command(dir, "REN RJESE.AUX DESNA.AUX");
  EXPECT_EQ(taken.status, 1);
  EXPECT_EQ(taken.err, "Duplicate file name or file not found\r\n");
  EXPECT_EQ(dir.Read("desna.aux"), "older");
  EXPECT_EQ(dir.Read("RJESE.AUX"), "newer");

  EXPECT_EQ(Command(dir, "REN NOSUCH.AUX X.AUX").status, 1);
}

TEST(Ren, WildcardTemplateAndSubdirectory) {
  WorkDir dir;
  dir.Write("Doc/A.BAY", "a");
  dir.Write("Doc/B.BAY", "b");
  // The "*" in the template keeps each base name and only the extension changes, so A.BAY becomes
  // A.OLD. The template names no directory; the files stay in Doc.
  EXPECT_EQ(Command(dir, "REN DOC\\*.BAY *.OLD").status, 0);
  EXPECT_TRUE(dir.Exists("Doc/A.OLD"));
  EXPECT_TRUE(dir.Exists("Doc/B.OLD"));
  EXPECT_FALSE(dir.Exists("Doc/A.BAY"));
}

// The listing as TRIVO reads it: four heading records, then one record per file that begins
// with the base name in upper case padded to 8, a blank and the extension padded to 3.
TEST(Dir, ListingOfTheBasinFilesIntoSada) {
  // AB is a prefix of ABC, and the files are written out of alphabetical order; both matter for
  // the search at the end of this test.
  WorkDir dir;
  dir.Write("doc/gulf.bay", "123456");
  dir.Write("doc/ABC.BAY", "1");
  dir.Write("doc/AB.bay", "12345678901");
  dir.Write("doc/NOTES.TXT", "not listed");
  dir.Write("doc/sub/IN.BAY", "not listed");
  // The redirection stands between DIR and its operand with no blank before the file name; it must
  // be taken out of the line, leaving DOC\*.BAY as the operand.
  RunResult r = Command(dir, "  DIR>SADA.AUX DOC\\*.BAY ");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  std::vector<std::string> records = Records(dir.Read("SADA.AUX"));
  // Stops the test here if records are missing, since the loop below indexes up to record 6: four
  // headings and three names.
  ASSERT_GE(records.size(), 7u);
  EXPECT_EQ(records[0], "");
  EXPECT_EQ(records[1].rfind(" Volume in drive ", 0), 0u) << records[1];
  EXPECT_EQ(records[2], " Directory of " + RealPath(dir.File("doc")));
  EXPECT_EQ(records[3], "");
  struct Line {
    std::string name;
    long size;
  };
  // Sorted by name, not in the order written. Each name takes 12 columns: 8 for the base, a blank
  // and 3 for the extension.
  const Line expected[] = {{"AB       BAY", 11}, {"ABC      BAY", 1}, {"GULF     BAY", 6}};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string& record = records[4 + k];
    EXPECT_EQ(record.substr(0, 12), expected[k].name) << record;
    // What follows column 12 is read as blank-separated fields: the size, the date, and a time
    // that ends in "a" or "p".
    std::istringstream rest(record.substr(12));
    long size = -1;
    std::string date, time;
    rest >> size >> date >> time;
    EXPECT_EQ(size, expected[k].size) << record;
    EXPECT_EQ(date.size(), 8u) << record;  // mm-dd-yy
    EXPECT_TRUE(time.back() == 'a' || time.back() == 'p') << record;
  }
  // No further name lines: the summary follows.
  EXPECT_NE(records[7].find("3 File(s)"), std::string::npos) << records[7];

  // TRIVO's search: skip four records, take the first that begins with the base name.
  auto findBasin = [&](const std::string& base) -> std::string {
    for (std::size_t k = 4; k < records.size(); ++k)
      if (records[k].substr(0, base.size()) == base)
        return records[k];
    // An empty result makes the comparison below fail, as substr(0, 12) of an empty string is
    // valid.
    return "";
  };
  EXPECT_EQ(findBasin("GULF").substr(0, 12), "GULF     BAY");
  // "AB" also begins the ABC record; the right one is found only because AB is listed before it.
  EXPECT_EQ(findBasin("AB").substr(0, 12), "AB       BAY");
}

TEST(Dir, NoMatchingFileAndRedirectionAnywhereInTheLine) {
  WorkDir dir;
  dir.Write("DOC/README", "x");
  // With no match the status is 1, yet the listing is still written: the headings come first and
  // "File not found" goes into the redirected file.
  EXPECT_EQ(Command(dir, "DIR DOC\\*.BAY > SADA.AUX").status, 1);
  EXPECT_EQ(Records(dir.Read("SADA.AUX")),
            (std::vector<std::string>{"", " Volume in drive C has no label",
                                      " Directory of " + RealPath(dir.File("DOC")), "",
                                      "File not found"}));
  // An earlier listing of another spelling is replaced, not kept beside the new one.
  dir.Write("DOC/X.BAY", "12");
  dir.Remove("SADA.AUX");
  dir.Write("sada.aux", "old listing, longer than the new one will be .......................");
  EXPECT_EQ(Command(dir, "DIR DOC\\*.BAY>SADA.AUX").status, 0);
  // The output went into the existing sada.aux, which keeps its spelling; a separate SADA.AUX
  // would appear here as a second name.
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"sada.aux"}));
  EXPECT_EQ(Records(dir.Read("sada.aux"))[4].substr(0, 12), "X        BAY");
}

TEST(ProgramStart, FoundInTheCurrentDirectoryWithItsArgumentsAndStatus) {
  WorkDir dir;
  WriteScript(dir.File("TELMO.EXE"), StandIn("telmo", 5));
  // The blanks around 10 only separate words, so the program receives "10" alone, and its status 5
  // comes back as the command's own.
  RunResult r = Command(dir, "TELMO.EXE    10 ");
  EXPECT_EQ(r.status, 5);
  EXPECT_EQ(dir.Read("telmo.args"), "<10>");
  // Case is ignored; no argument at all gives an empty argument list.
  EXPECT_EQ(Command(dir, "telmo.exe").status, 5);
  EXPECT_EQ(dir.Read("telmo.args"), "");
}

TEST(ProgramStart, FoundAlongThePathAsTheLowerCaseNameWithoutExe) {
  WorkDir dir;
  // Writing this file creates the bin directory that the script goes into.
  dir.Write("bin/.keep", "");
  WriteScript(dir.File("bin/dorvel"), StandIn("dorvel", 0));
  RunResult r = Command(dir, "DORVEL.EXE   05 ", {{"PATH", dir.File("bin")}});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The argument stays text: its leading zero is kept.
  EXPECT_EQ(dir.Read("dorvel.args"), "<05>");
}

// The suite's programs are found beside command.com itself.
TEST(ProgramStart, FoundInCommandComsOwnDirectory) {
  WorkDir dir;
  // The work directory is empty and PATH leads nowhere, which leaves command.com's own directory.
  // The inner command has nothing to delete and ends with 0, whereas a failed start would give
  // status 1 and a message.
  RunResult r =
      Command(dir, "COMMAND.COM /c IF EXIST NONE.AUX DEL NONE.AUX", {{"PATH", "/nonexistent"}});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST(ProgramStart, UnknownProgramsAndOtherTextsAreBadCommands) {
  WorkDir dir;
  dir.Write("NOTEXEC.EXE", "#!/bin/sh\ntouch ran\n");  // not executable
  // The message names the command's first word: the name that could not be found.
  struct Case {
    const char* line;
    const char* word;
  };
  // A malformed IF or a DIR with no file after ">" is reported like an unknown program. The word
  // ends at the first blank, hence "$(touch" without its second half.
  const Case cases[] = {{"NOSUCH.EXE 10", "NOSUCH.EXE"},
                        {"NOTEXEC.EXE", "NOTEXEC.EXE"},
                        {"IF EXISTS A B", "IF"},
                        {"IF EXIST A", "IF"},
                        {"$(touch hacked)", "$(touch"},
                        {"`touch hacked`", "`touch"},
                        {"DIR >", "DIR"}};
  for (const Case& c : cases) {
    RunResult r = Command(dir, c.line);
    EXPECT_EQ(r.status, 1) << c.line;
    EXPECT_EQ(r.err, std::string("Bad command or file name: ") + c.word + "\r\n") << c.line;
  }
  // These files would exist only if the script or one of the touch commands had been run.
  EXPECT_FALSE(dir.Exists("ran"));
  EXPECT_FALSE(dir.Exists("hacked"));
}

// Shell characters are plain characters of the words: nothing reaches a shell.
TEST(ProgramStart, ShellCharactersArePlainText) {
  WorkDir dir;
  WriteScript(dir.File("PROG.EXE"), StandIn("prog", 0));
  // Only blanks divide the words: ";" stays inside "a;touch", $HOME is not expanded, "|" starts no
  // pipe and *.AUX is passed on as written.
  EXPECT_EQ(Command(dir, "PROG.EXE a;touch hacked $HOME |x *.AUX").status, 0);
  EXPECT_EQ(dir.Read("prog.args"), "<a;touch><hacked><$HOME><|x><*.AUX>");
  EXPECT_FALSE(dir.Exists("hacked"));
}

TEST(CommandLine, BlankCommandDoesNothingAndWithoutSlashCIsRefused) {
  WorkDir dir;
  EXPECT_EQ(Command(dir, "        ").status, 0);
  // Calls Run directly because Command always puts /c in front. The message's wording is left
  // open; there just has to be one.
  RunResult noC = test::Run("command.com", dir, "", {"DIR"});
  EXPECT_EQ(noC.status, 1);
  EXPECT_NE(noC.err, "");
}

}  // namespace
}  // namespace bravelt
