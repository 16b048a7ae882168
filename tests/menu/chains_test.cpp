// MENU end to end: the built menu runs in a work directory with stand-in sibling programs (shell
// scripts named by their program files) through the built command processor. A COMSPEC wrapper
// logs every command line that MENU hands over; each stand-in logs its arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "testlib.h"
#include "virtual_screen.h"

namespace bravelt::test {
namespace {

using Lines = std::vector<std::string>;

// ---- the command lines as MENU builds them ----

std::string Prog(const std::string& file, const std::string& arg = "") {
  return Pad(file, 12) + (arg.empty() ? "    " : " " + arg + " ");
}
std::string Del(const std::string& name) {
  return "IF EXIST " + Pad(name, 12) + " DEL " + Pad(name, 12);
}
const std::string kDelAll = "IF EXIST *.AUX DEL *.AUX ";
const std::string kDir = "  DIR>SADA.AUX DOC\\*.BAY ";
const std::string kDelRecenice = "        DEL RECENICE.AUX ";
const std::string kZubo = "ZUBO.EXE" + std::string(13, ' ');
const std::string kPento2 = "PENTO2.EXE ";
const std::string kPento3 = "PENTO3.EXE ";

// The runs of command lines that recur in the chains: the start-up; the work files cleared
// before the basin listing; ZUBO with the listing and DORVEL 02; the window (VERINDAL) and the
// region (TRIVO) with the programs after them; the start and the deletions of a further pass.
const Lines kStartUp = {Prog("TELMO.EXE", "10"), Prog("DORVEL.EXE", "01")};
const Lines kClearAndList = {kDelAll, Prog("TELMO.EXE", "00"), kDir};
const Lines kZuboListDorvel02 = {kZubo, kDir, Prog("DORVEL.EXE", "02")};
const Lines kWindowToRegion = {Prog("VERINDAL.EXE"), Prog("TRIVO.EXE"), Prog("SKOVAR.EXE", "01"),
                               Prog("PALMOUR.EXE")};
const Lines kPassStart = {Prog("MIRAZO.EXE"), Prog("WENDLAB.EXE")};
const Lines kPassDeletes = {Del("TOCKE.AUX"), Del("REZUL.AUX"), Del("TOPOGH.AUX"),
                            Del("PRODAT.AUX"), Del("LOSE.AUX")};
const Lines kCleanup = {Del("GEOMET.AUX"),  Del("USERM.AUX"), Del("MEASUR.AUX"), Del("PRODAT.AUX"),
                        Del("SLOJ.AUX"),    Del("IZVOR.AUX"), Del("POMOC.AUX"),  Del("OPBOUN.AUX"),
                        Del("GRANICA.AUX"), Del("OTOK.AUX")};
// How the chains of choices 1 and 2 begin: the start-up, LOSE.AUX deleted and the basin
// listing, then ZUBO's run for choice 1 and the window and region for choice 2.
const Lines kChoiceOneStart = Join({kStartUp, {Del("LOSE.AUX")}, kClearAndList, kZuboListDorvel02});
const Lines kChoiceTwoStart = Join({kStartUp, {Del("LOSE.AUX")}, kClearAndList, kWindowToRegion});

// ---- the stand-ins ----

const char* const kSiblings[] = {
    "TELMO.EXE",   "DORVEL.EXE", "ZUBO.EXE",   "VERINDAL.EXE", "TRIVO.EXE",  "SKOVAR.EXE",
    "PALMOUR.EXE", "BEKTAN.EXE", "PENTO2.EXE", "PENTO3.EXE",   "MIRAZO.EXE", "WENDLAB.EXE",
    "HOSKIN.EXE",  "LUMBEX.EXE", "FARVIK.EXE", "JOVRIL.EXE",   "GOSMEL.EXE", "QUIBEX.EXE"};

// Shell snippets for the stand-ins' actions.
std::string Touch(const std::string& names) {
  return "for f in " + names + "; do : > $f; done\n";
}
// Leaves the files on the first run of the stand-in only.
std::string TouchOnce(const std::string& tag, const std::string& names) {
  return "if [ ! -f t/" + tag + ".once ]; then : > t/" + tag + ".once; " + Touch(names) + "fi\n";
}
// Logs the .AUX files present when the stand-in starts.
const std::string kListAux =
    "echo \"  sees: $(LC_ALL=C ls *.AUX 2>/dev/null | tr '\\n' ' ')\" >> t/programs.log\n";

class MenuChain : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("t/commands.log", "");
    dir_.Write("t/programs.log", "");
    WriteScript(dir_.File("t/comspec"), LoggingComspec());
    dir_.Write("DOC/GULF.BAY", Crlf({"Gulf of nowhere"}));
  }

  // Writes every stand-in, with the actions given for some of them.
  void StandIns(const std::map<std::string, std::string>& actions = {}) {
    for (const char* name : kSiblings) {
      auto a = actions.find(name);
      WriteScript(dir_.File(name), std::string("#!/bin/sh\n{ printf '%s' '") + name +
                                       "'; for a in \"$@\"; do printf ' %s' \"$a\"; done; echo; }"
                                       " >> t/programs.log\n" +
                                       (a == actions.end() ? "" : a->second));
    }
  }

  RunResult RunMenu(const std::string& input) {
    return test::Run("menu", dir_, input, {}, {{"COMSPEC", dir_.File("t/comspec")}}, 30);
  }

  // The command lines received, without the brackets that show their trailing blanks.
  Lines Commands() const {
    Lines lines;
    std::string log = dir_.Read("t/commands.log");
    for (std::size_t at = 0; at < log.size();) {
      std::size_t end = log.find("]\n", at);
      if (end == std::string::npos)
        break;
      lines.push_back(log.substr(at + 1, end - at - 1));
      at = end + 2;
    }
    return lines;
  }
  Lines Programs() const {
    Lines lines;
    std::string log = dir_.Read("t/programs.log");
    for (std::size_t at = 0, end; (end = log.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(log.substr(at, end - at));
    return lines;
  }
  // The files left in the work directory, the stand-ins not counted.
  Lines WorkFiles() const {
    Lines names;
    for (const std::string& f : dir_.Files())
      if (f.size() < 4 || f.substr(f.size() - 4) != ".EXE")
        names.push_back(f);
    return names;
  }

  // The programs of the command lines, as the stand-ins log them.
  static Lines ProgramsOf(const Lines& commands) {
    Lines names;
    for (const std::string& c : commands) {
      if (c.rfind("IF EXIST", 0) == 0 || c.find("DIR>") != std::string::npos ||
          c.find(" DEL ") != std::string::npos)
        continue;
      std::string line;
      std::size_t at = 0;
      while (at < c.size()) {
        std::size_t start = c.find_first_not_of(' ', at);
        if (start == std::string::npos)
          break;
        std::size_t end = c.find(' ', start);
        if (!line.empty())
          line += ' ';
        line += c.substr(start, end == std::string::npos ? end : end - start);
        at = end;
      }
      names.push_back(line);
    }
    return names;
  }

  static bool ScreenHasRow(const std::string& out, const std::string& text) {
    VirtualScreen screen(out);
    for (int r = 1; r <= VirtualScreen::kRows; ++r)
      if (screen.RowText(r) == text)
        return true;
    return false;
  }

  WorkDir dir_;
};

// ---- choice 0 ----

TEST_F(MenuChain, ChoiceZeroOrBelowEndsAfterTheStartUp) {
  for (const char* input : {"0\n", "-3\n"}) {
    SCOPED_TRACE(input);
    dir_.Write("t/commands.log", "");
    dir_.Write("t/programs.log", "");
    dir_.Write("RECENICE.AUX", "r\r\n");
    dir_.Write("LOSE.AUX", "l\r\n");
    dir_.Write("PACKAGE.AUX", "AN OLDER AND LONGER PACKAGE RECORD\r\n");
    StandIns();
    RunResult r = RunMenu(input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Commands(), Join({{kDelRecenice}, kStartUp}));
    EXPECT_EQ(Programs(), (Lines{"TELMO.EXE 10", "DORVEL.EXE 01"}));
    EXPECT_EQ(WorkFiles(), (Lines{"LOSE.AUX", "PACKAGE.AUX"}));
    EXPECT_EQ(dir_.Read("PACKAGE.AUX"), "TARNEVOK    \r\n");
    EXPECT_NE(r.out.find("Enter 1,2,3, or 0: "), std::string::npos) << r.out;
  }
}

TEST_F(MenuChain, CommandProcessorNextToMenuAndMissingPrograms) {
  // Without COMSPEC the command processor is found next to menu; a sibling that is not there
  // is reported by it and MENU goes on.
  StandIns();
  dir_.Remove("TELMO.EXE");
  RunResult r = test::Run("menu", dir_, "0\n", {}, {{"COMSPEC", ""}}, 30);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Programs(), (Lines{"DORVEL.EXE 01"}));
  EXPECT_NE((r.out + r.err).find("Bad command or file name"), std::string::npos);
  EXPECT_EQ(WorkFiles(), (Lines{"PACKAGE.AUX"}));
}

TEST_F(MenuChain, ChoiceThatIsNotANumberStops) {
  dir_.Write("LOSE.AUX", "l\r\n");
  StandIns();
  RunResult r = RunMenu("x\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Commands(), kStartUp);
  EXPECT_EQ(WorkFiles(), (Lines{"LOSE.AUX", "PACKAGE.AUX"}));
}

// ---- choice 1 ----

// The stand-ins of a choice-1 run: the window and region, work files of the later steps, and
// HOSKIN leaving LOSE.AUX on its first run only.
std::map<std::string, std::string> ChoiceOneActions() {
  return {{"VERINDAL.EXE", Touch("DOMAIN.AUX")},
          {"TRIVO.EXE", Touch("IZVOR.AUX GEOMET.AUX USERM.AUX")},
          {"BEKTAN.EXE", Touch("CRTEZ.AUX TOCKE.AUX LEGEND.AUX")},
          {"MIRAZO.EXE", kListAux},
          {"WENDLAB.EXE", Touch("TOCKE.AUX REZUL.AUX TOPOGH.AUX PRODAT.AUX")},
          {"HOSKIN.EXE", TouchOnce("hoskin", "LOSE.AUX")},
          {"LUMBEX.EXE", Touch("CRTEZ.AUX")},
          {"FARVIK.EXE", Touch("CRTEZB.AUX")}};
}

TEST_F(MenuChain, ChoiceOneAnsweredNoEndsAfterDorvel02) {
  for (const char* input : {"1\nN\n", "1\nn\n"}) {
    SCOPED_TRACE(input);
    dir_.Write("t/commands.log", "");
    dir_.Write("LOSE.AUX", "l\r\n");
    StandIns(ChoiceOneActions());
    RunResult r = RunMenu(input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Commands(), Join({kChoiceOneStart, {kDelAll}}));
    EXPECT_EQ(WorkFiles(), Lines{});
    EXPECT_NE(r.out.find("Do you wish to continue the processing? (Y/N): "), std::string::npos);
  }
}

TEST_F(MenuChain, ChoiceOneWholeChainWithAnotherPass) {
  const Lines expected =
      Join({kChoiceOneStart,
            kWindowToRegion,
            {Prog("BEKTAN.EXE")},
            {kPento2, Del("TOCKE.AUX"), Del("LEGEND.AUX"), Del("CRTEZ.AUX")},
            kPassStart,
            {Prog("HOSKIN.EXE")},
            kPassDeletes,
            kPassStart,
            {Prog("HOSKIN.EXE")},
            {Prog("LUMBEX.EXE"), Prog("DORVEL.EXE", "03"), kPento2, Prog("FARVIK.EXE"), kPento3},
            {kDelAll}});
  // "y", any other character and an empty line go on.
  for (const char* input : {"1\ny\n", "1\nx\n", "1\n\n"}) {
    SCOPED_TRACE(input);
    dir_.Write("t/commands.log", "");
    dir_.Write("t/programs.log", "");
    dir_.Remove("t/hoskin.once");
    StandIns(ChoiceOneActions());
    RunResult r = RunMenu(input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Commands(), expected);
    // MIRAZO sees the same files on both passes: the deletions after PENTO2 and before another
    // pass removed what the programs before them left.
    Lines programs = ProgramsOf(expected);
    const std::string sees =
        "  sees: DOMAIN.AUX GEOMET.AUX IZVOR.AUX PACKAGE.AUX SADA.AUX USERM.AUX ";
    for (std::size_t k = 0; k < programs.size(); ++k)
      if (programs[k] == "MIRAZO.EXE")
        programs.insert(programs.begin() + ++k, sees);
    EXPECT_EQ(Programs(), programs);
    EXPECT_EQ(WorkFiles(), Lines{});
  }
}

TEST_F(MenuChain, ChoiceOneBranches) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> actions;
    Lines afterDorvel02;
  };
  const Case cases[] = {
      {"no DOMAIN.AUX after VERINDAL", {}, Join({{Prog("VERINDAL.EXE")}, kCleanup, {kDelAll}})},
      {"LOSE.AUX after TRIVO",
       {{"VERINDAL.EXE", Touch("DOMAIN.AUX")}, {"TRIVO.EXE", Touch("LOSE.AUX IZVOR.AUX")}},
       Join({{Prog("VERINDAL.EXE"), Prog("TRIVO.EXE")}, kCleanup, {kDelAll}})},
      {"SLOJ.AUX after PALMOUR",
       {{"VERINDAL.EXE", Touch("DOMAIN.AUX")}, {"PALMOUR.EXE", Touch("SLOJ.AUX")}},
       Join({kWindowToRegion, {kDelAll}})},
      {"LOSE.AUX after BEKTAN",
       {{"VERINDAL.EXE", Touch("DOMAIN.AUX")}, {"BEKTAN.EXE", Touch("LOSE.AUX")}},
       Join({kWindowToRegion, {Prog("BEKTAN.EXE")}, kCleanup, {kDelAll}})},
      {"no CRTEZ.AUX after BEKTAN nor LUMBEX",
       {{"VERINDAL.EXE", Touch("DOMAIN.AUX")}},
       Join({kWindowToRegion,
             {Prog("BEKTAN.EXE")},
             kPassStart,
             {Prog("HOSKIN.EXE"), Prog("LUMBEX.EXE")},
             {kDelAll}})},
      {"no CRTEZB.AUX after FARVIK",
       {{"VERINDAL.EXE", Touch("DOMAIN.AUX")}, {"LUMBEX.EXE", Touch("CRTEZ.AUX")}},
       Join({kWindowToRegion,
             {Prog("BEKTAN.EXE")},
             kPassStart,
             {Prog("HOSKIN.EXE"), Prog("LUMBEX.EXE")},
             {Prog("DORVEL.EXE", "03"), kPento2, Prog("FARVIK.EXE"), kDelAll}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Write("t/commands.log", "");
    for (const std::string& f : WorkFiles()) dir_.Remove(f);
    StandIns(c.actions);
    RunResult r = RunMenu("1\ny\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Commands(), Join({kChoiceOneStart, c.afterDorvel02}));
    EXPECT_EQ(WorkFiles(), Lines{});
  }
}

// ---- choice 2 (and any choice above 3) ----

// A region file with the header values, no island and NR rows of NC water cells.
std::string RegionFile(int nr, int nc, const std::string& reals) {
  Lines lines;
  char header[16];
  std::snprintf(header, sizeof header, "%4d%4d%4d", nr, nc, 0);
  lines.push_back(header + reals);
  lines.push_back("   0");
  for (int i = 0; i < nr; ++i) lines.push_back(std::string(static_cast<std::size_t>(nc), '1'));
  return Crlf(lines);
}

class TracerChain : public MenuChain {
 protected:
  // VERINDAL leaves the window, TRIVO the region; JOVRIL keeps a copy of TRACON.AUX.
  void Prepare(const std::string& basinPath, const Lines& basin,
               std::map<std::string, std::string> more = {}) {
    dir_.Write("t/DOMAIN.src", Crlf({basinPath, "20 40 0.6 0.8 2.0", "10 29 0 12 3"}));
    // X0 10, X1 29, Y0 -20: a step of 1.
    dir_.Write("t/IZVOR.src", RegionFile(20, 40, "    .100000E+02    .290000E+02   -.200000E+02"));
    dir_.Write("DOC/GULF.BAY", Crlf(basin));
    std::map<std::string, std::string> actions = {
        {"VERINDAL.EXE", "cp t/DOMAIN.src DOMAIN.AUX\n"},
        {"TRIVO.EXE", "cp t/IZVOR.src IZVOR.AUX\n" + Touch("GEOMET.AUX USERM.AUX GRANICA.AUX")},
        {"JOVRIL.EXE", "cp TRACON.AUX t/TRACON.copy\n" + Touch("REZUL.AUX")},
        {"LUMBEX.EXE", Touch("CRTEZ.AUX")}};
    for (auto& [name, action] : more) actions[name] = action;
    StandIns(actions);
  }
};

const Lines kGulf = {
    "Gulf of nowhere", "M1,0,0",
    "S,10,5,100",     // scaled (20, 10), rotated to (24, -2): grid (14, 18)
    "B1,5,0,7.5",     // scaled (10, 0) stays at the origin (10, 0): grid (0, 20), off
    "BC,1,1,1",       // passed over
    "B2,12,-4,0.25",  // scaled (24, -8), rotated to (12, -16): grid (2, 4)
    "S,20,30,5",      // scaled (40, 60), rotated to (76, 12): grid (66, 32), off
};

TEST_F(TracerChain, PointsOnTheGridGoThroughTheWholeChain) {
  for (const char* input : {"2\n", "7\n"}) {
    SCOPED_TRACE(input);
    dir_.Write("t/commands.log", "");
    Prepare("DOC\\GULF.BAY", kGulf, {{"FARVIK.EXE", Touch("CRTEZB.AUX")}});
    RunResult r = RunMenu(input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Commands(), Join({kChoiceTwoStart,
                                {Prog("JOVRIL.EXE"), Prog("LUMBEX.EXE"), kPento2,
                                 Prog("FARVIK.EXE"), kPento3, kDelAll}}));
    EXPECT_EQ(dir_.Read("t/TRACON.copy"), Crlf({"    .140000E+02    .180000E+02    .100000E+03",
                                                "    .200000E+01    .400000E+01    .250000E+00"}));
    EXPECT_EQ(WorkFiles(), Lines{});
  }
}

TEST_F(TracerChain, ChainStopsWhereAResultIsMissing) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> actions;
    Lines afterPalmour;
  };
  const Case cases[] = {
      {"no REZUL.AUX after JOVRIL", {{"JOVRIL.EXE", ""}}, {Prog("JOVRIL.EXE")}},
      {"no CRTEZ.AUX after LUMBEX", {{"LUMBEX.EXE", ""}}, {Prog("JOVRIL.EXE"), Prog("LUMBEX.EXE")}},
      {"no CRTEZB.AUX after FARVIK",
       {},
       {Prog("JOVRIL.EXE"), Prog("LUMBEX.EXE"), kPento2, Prog("FARVIK.EXE")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Write("t/commands.log", "");
    Prepare("DOC\\GULF.BAY", kGulf, c.actions);
    RunResult r = RunMenu("2\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Commands(), Join({kChoiceTwoStart, c.afterPalmour, {kDelAll}}));
    EXPECT_EQ(WorkFiles(), Lines{});
  }
}

TEST_F(TracerChain, NoPointOnTheGridEndsTheChainWithItsMessage) {
  Prepare("DOC\\GULF.BAY", {"Gulf of nowhere", "B1,5,0,7.5", "S,20,30,5"});
  RunResult r = RunMenu("2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Commands(), Join({kChoiceTwoStart, {kDelAll}}));
  // Two records of 42 characters; the answer typed at the prompt is not echoed here, so the
  // first one follows the prompt on its line.
  EXPECT_NE(r.out.find("No point with a defined concentration    \r\n"
                       "inside the frame has been detected.      "),
            std::string::npos)
      << r.out;
  EXPECT_EQ(WorkFiles(), Lines{});
}

TEST_F(TracerChain, BadMeasurementRecordIsShownByItsRowAndEndsTheChain) {
  Prepare("DOC\\GULF.BAY", {"Gulf of nowhere", "S,10,5,100", "H", "S 1,2,3", "S,1,2,3"});
  RunResult r = RunMenu("2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Commands(), Join({kChoiceTwoStart, {kDelAll}}));
  EXPECT_TRUE(ScreenHasRow(r.out, "Incorrect data in the row:    4.")) << r.out;
  EXPECT_FALSE(dir_.Exists("t/TRACON.copy"));
  EXPECT_EQ(WorkFiles(), Lines{});
}

TEST_F(TracerChain, BasinFileThatCannotBeOpenedEndsTheMenuAndKeepsTheWorkFiles) {
  // MENU ends right after PALMOUR, without deleting the work files: they stay.
  Prepare("DOC\\NONE.BAY", kGulf);
  RunResult r = RunMenu("2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Commands(), kChoiceTwoStart);
  EXPECT_EQ(WorkFiles(), (Lines{"DOMAIN.AUX", "GEOMET.AUX", "GRANICA.AUX", "IZVOR.AUX",
                                "PACKAGE.AUX", "SADA.AUX", "USERM.AUX"}));
}

// ---- choice 3 ----

TEST_F(MenuChain, ChoiceThreeWithAFileMissing) {
  const Lines needed = {"DOMAIN.AUX", "IZVOR.AUX", "SLOJ.AUX", "TOPOGH.AUX"};
  for (const std::string& missing : needed) {
    SCOPED_TRACE(missing);
    dir_.Write("t/commands.log", "");
    for (const std::string& f : WorkFiles()) dir_.Remove(f);
    for (const std::string& f : needed)
      if (f != missing)
        dir_.Write(f, "x\r\n");
    dir_.Write("LOSE.AUX", "l\r\n");
    dir_.Write("REZUL.AUX", "r\r\n");
    StandIns();
    RunResult r = RunMenu("3\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Commands(), Join({kStartUp, {Del("LOSE.AUX"), Prog("DORVEL.EXE", "05")}}));
    Lines left = {"PACKAGE.AUX", "REZUL.AUX"};
    for (const std::string& f : needed)
      if (f != missing)
        left.push_back(f);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(WorkFiles(), left);
  }
}

TEST_F(MenuChain, ChoiceThreeWholeChain) {
  for (const char* f : {"DOMAIN.AUX", "IZVOR.AUX", "SLOJ.AUX", "TOPOGH.AUX", "REZUL.AUX",
                        "TOCKE.AUX", "LEGEND.AUX", "CRTEZ.AUX", "CRTEZB.AUX", "POLUPO.AUX",
                        "MOSAIC.AUX", "LOSE.AUX", "RECENICE.AUX", "PRODAT.AUX"})
    dir_.Write(f, "x\r\n");
  StandIns({{"HOSKIN.EXE", kListAux + TouchOnce("hoskin", "LOSE.AUX")},
            {"WENDLAB.EXE", Touch("TOCKE.AUX REZUL.AUX LEGEND.AUX")},
            {"LUMBEX.EXE", Touch("CRTEZ.AUX")},
            {"FARVIK.EXE", Touch("CRTEZB.AUX")},
            {"GOSMEL.EXE", kListAux + Touch("POLUPO.AUX")}});
  RunResult r = RunMenu("3\n");
  EXPECT_EQ(r.status, 0) << r.err;
  const Lines expected =
      Join({{kDelRecenice},
            kStartUp,
            {Del("LOSE.AUX"), Prog("DORVEL.EXE", "04")},
            {Del("TOPOGH.AUX"), Del("REZUL.AUX"), Del("TOCKE.AUX"), Del("LEGEND.AUX"),
             Del("CRTEZ.AUX"), Del("CRTEZB.AUX")},
            {Prog("HOSKIN.EXE")},
            kPassDeletes,
            kPassStart,
            {Prog("HOSKIN.EXE")},
            {Prog("LUMBEX.EXE"), Prog("DORVEL.EXE", "03"), kPento2, Prog("FARVIK.EXE"), kPento3},
            {Del("POLUPO.AUX"), Del("MOSAIC.AUX"), Prog("GOSMEL.EXE"), Prog("QUIBEX.EXE")},
            {Del("REZUL.AUX"), Del("LEGEND.AUX")}});
  EXPECT_EQ(Commands(), expected);
  EXPECT_EQ(
      Programs(),
      (Lines{"TELMO.EXE 10", "DORVEL.EXE 01", "DORVEL.EXE 04", "HOSKIN.EXE",
             "  sees: DOMAIN.AUX IZVOR.AUX MOSAIC.AUX PACKAGE.AUX POLUPO.AUX PRODAT.AUX "
             "SLOJ.AUX ",
             "MIRAZO.EXE", "WENDLAB.EXE", "HOSKIN.EXE",
             "  sees: DOMAIN.AUX IZVOR.AUX LEGEND.AUX MOSAIC.AUX PACKAGE.AUX POLUPO.AUX "
             "REZUL.AUX SLOJ.AUX TOCKE.AUX ",
             "LUMBEX.EXE", "DORVEL.EXE 03", "PENTO2.EXE", "FARVIK.EXE", "PENTO3.EXE", "GOSMEL.EXE",
             "  sees: CRTEZ.AUX CRTEZB.AUX DOMAIN.AUX IZVOR.AUX LEGEND.AUX PACKAGE.AUX "
             "REZUL.AUX SLOJ.AUX TOCKE.AUX ",
             "QUIBEX.EXE"}));
  EXPECT_EQ(WorkFiles(), (Lines{"CRTEZ.AUX", "CRTEZB.AUX", "DOMAIN.AUX", "IZVOR.AUX", "PACKAGE.AUX",
                                "POLUPO.AUX", "SLOJ.AUX", "TOCKE.AUX"}));
}

}  // namespace
}  // namespace bravelt::test
