// The user's terminal given back by the programs, seen on a pseudo-terminal: after a normal end,
// after Ctrl-C, Ctrl-\ and the other ending signals, and across Ctrl-Z and fg; and the line that
// tells when no command processor can be started.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ravel5/fit_fixture.h"
#include "../trivo/e2e_inputs.h"
#include "terminal_session.h"
#include "testlib.h"
#include "virtual_screen.h"

namespace bravelt::test {
namespace {

constexpr const char* kQuestion = "(Y/N): ";
constexpr const char* kPause = "Press ENTER to continue";
constexpr const char* kRjese = "   1\r\n .2500E+00 .1250E+00\r\n";
// The reset after a run that hid the cursor and set colours, and after one that only hid it.
constexpr const char* kFullReset = "\x1b[0m\x1b[?25h";
constexpr const char* kCursorReset = "\x1b[?25h";
// The dialog's settings again after fg: cursor hidden, background blue, text bright yellow.
constexpr const char* kDialogAgain = "\x1b[?25l\x1b[44m\x1b[93m";

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// EDDY in its dialog mode: a solver result waiting to become the next input, and the colours.
void WriteDialogFiles(const WorkDir& dir) {
  dir.Write("CENTRE.AUX", "1\r\n");
  dir.Write("DRAGA.AUX", "draga\r\n");
  dir.Write("RJESE.AUX", kRjese);
  dir.Write("DESNA.AUX", "   1\r\n .1000E+01\r\n");
  dir.Write("INDCOL.DAT", "1,14\r\n");
}

// RAVEL5 with a singular first pattern: a pause after its message, then the framed notice in
// the colours of INDCOL.DAT with its own pause.
void WriteNoticeFiles(const WorkDir& dir) {
  ravel5::test::FitFixture fixture;
  fixture.patterns = {ravel5::test::Pattern::Zero, ravel5::test::Pattern::None,
                      ravel5::test::Pattern::A};
  fixture.Write(dir);
}

// TRIVO in sub-region mode with a bay open beyond the window's top edge: a pause after its
// frame message, then the boundary-conditions help screen on yellow with the cursor hidden.
void WriteHelpScreenFiles(const WorkDir& dir) {
  trivo::test::WriteInputs(dir, "10 10 1.0 0.0 1.0", "0.0 9.0 0.0 3.5 3.5",
                           {"M1,12.5,2.5", "M1,2.5,2.5", "M1,2.5,7.5", "M1,12.5,7.5"});
  dir.Write("DOMAIN.BAU", "");
}

struct Program {
  const char* name;
  std::vector<std::string> args;
  void (*write)(const WorkDir&);
};

const Program kEddyDialog{"eddy", {"2"}, WriteDialogFiles};
const Program kRavel5Notice{"ravel5", {}, WriteNoticeFiles};
const Program kTrivoHelpScreen{"trivo", {}, WriteHelpScreenFiles};

const std::vector<std::pair<std::string, std::optional<std::string>>> kEnvironment = {
    {"COMSPEC", BinPath("command.com")}};

// EDDY started on the terminal, its dialog's question shown.
std::unique_ptr<TerminalSession> DialogAsked(const WorkDir& dir) {
  WriteDialogFiles(dir);
  auto session = std::make_unique<TerminalSession>("eddy", dir, kEddyDialog.args, kEnvironment);
  EXPECT_TRUE(session->WaitFor(kQuestion)) << session->Output();
  return session;
}

TEST(TerminalGivenBack, EddyAnsweredWithYEndsWithPlainColoursAndTheUsersKeyboardMode) {
  WorkDir dir;
  std::unique_ptr<TerminalSession> dialog = DialogAsked(dir);
  TerminalSession& session = *dialog;
  const termios before = session.ModesAtStart();
  const std::size_t asked = session.Output().size();
  session.Type("y");
  JobState end = session.WaitForChange();
  EXPECT_EQ(end.kind, JobState::Exited);
  EXPECT_EQ(end.number, 0);
  const std::string& out = session.Output();
  const std::size_t answer = out.find('Y', asked);
  ASSERT_NE(answer, std::string::npos) << out;
  EXPECT_NE(out.find("\x1b[0m", answer), std::string::npos);
  EXPECT_NE(out.find("\x1b[?25h", answer), std::string::npos);
  EXPECT_TRUE(EndsWith(out, "\x1b[0m")) << out.substr(answer);
  VirtualScreen screen(out);
  EXPECT_TRUE(screen.PlainColours());
  EXPECT_TRUE(screen.CursorVisible());
  EXPECT_NE(screen.RowText(7).find("(Y/N): Y"), std::string::npos) << "the box stays";
  EXPECT_TRUE(SameModes(session.Modes(), before));
  EXPECT_EQ(dir.Read("DESNA.AUX"), kRjese);
}

// One interruption: the texts to wait for in turn, each answered with its keys (or, for the
// last, the signal sent), and what the program must have written last.
struct Interruption {
  const char* name;
  const Program* program;
  std::vector<std::pair<const char*, const char*>> steps;  // text shown, then keys typed
  int sent;  // a signal sent by another process after the steps, 0 for none
  int endingSignal;
  const char* reset;
};

void PrintTo(const Interruption& c, std::ostream* os) {
  *os << c.name;
}

class EndingSignals : public ::testing::TestWithParam<Interruption> {};

TEST_P(EndingSignals, GiveTheTerminalBackAndEndByTheSameSignal) {
  const Interruption& c = GetParam();
  WorkDir dir;
  c.program->write(dir);
  TerminalSession session(c.program->name, dir, c.program->args, kEnvironment);
  const termios before = session.ModesAtStart();
  std::size_t mark = 0;
  for (const auto& [text, keys] : c.steps) {
    ASSERT_TRUE(session.WaitFor(text, mark)) << session.Output();
    mark = session.Output().find(text, mark) + 1;
    session.Type(keys);
  }
  if (c.sent != 0)
    session.Signal(c.sent);
  JobState end = session.WaitForChange();
  EXPECT_EQ(end.kind, JobState::Signalled);
  EXPECT_EQ(end.number, c.endingSignal);
  const std::string& out = session.Output();
  EXPECT_TRUE(EndsWith(out, c.reset)) << out.substr(mark);
  if (std::string_view(c.reset) == kCursorReset) {
    EXPECT_EQ(out.find("\x1b[0m", mark), std::string::npos) << "colours were never set";
  }
  VirtualScreen screen(out);
  EXPECT_TRUE(screen.PlainColours());
  EXPECT_TRUE(screen.CursorVisible());
  EXPECT_TRUE(SameModes(session.Modes(), before));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, EndingSignals,
    ::testing::Values(
        Interruption{"EddyDialogCtrlC", &kEddyDialog, {{kQuestion, "\x03"}}, 0, SIGINT, kFullReset},
        Interruption{
            "EddyDialogCtrlBackslash", &kEddyDialog, {{kQuestion, "\x1c"}}, 0, SIGQUIT, kFullReset},
        Interruption{
            "EddyDialogTerminated", &kEddyDialog, {{kQuestion, ""}}, SIGTERM, SIGTERM, kFullReset},
        Interruption{
            "EddyDialogHangUp", &kEddyDialog, {{kQuestion, ""}}, SIGHUP, SIGHUP, kFullReset},
        Interruption{
            "Ravel5PauseCtrlC", &kRavel5Notice, {{kPause, "\x03"}}, 0, SIGINT, kCursorReset},
        Interruption{"Ravel5NoticeCtrlC",
                     &kRavel5Notice,
                     {{kPause, "\r"}, {kPause, "\x03"}},
                     0,
                     SIGINT,
                     kFullReset},
        Interruption{"TrivoHelpScreenCtrlC",
                     &kTrivoHelpScreen,
                     {{kPause, "\r"}, {"Press Enter to continue:", "\x03"}},
                     0,
                     SIGINT,
                     kFullReset}),
    bravelt::test::ByName());

TEST(TerminalGivenBack, StoppedDialogGivesTheTerminalBackAndTakesSingleKeysAfterFg) {
  WorkDir dir;
  std::unique_ptr<TerminalSession> dialog = DialogAsked(dir);
  TerminalSession& session = *dialog;
  const termios before = session.ModesAtStart();

  session.Type("\x1a");  // Ctrl-Z
  JobState stop = session.WaitForChange();
  ASSERT_EQ(stop.kind, JobState::Stopped);
  EXPECT_EQ(stop.number, SIGTSTP);
  EXPECT_TRUE(EndsWith(session.Output(), kFullReset));
  EXPECT_TRUE(SameModes(session.Modes(), before));

  const std::size_t stopped = session.Output().size();
  session.Continue();
  ASSERT_TRUE(session.WaitFor(kDialogAgain, stopped)) << session.Output().substr(stopped);
  EXPECT_EQ(session.Modes().c_lflag & (ICANON | ECHO), 0u) << "single keys without echo";

  session.Type("y");  // no Enter
  JobState end = session.WaitForChange();
  EXPECT_EQ(end.kind, JobState::Exited);
  EXPECT_EQ(end.number, 0);
  EXPECT_NE(VirtualScreen(session.Output()).RowText(7).find("(Y/N): Y"), std::string::npos);
  EXPECT_EQ(dir.Read("DESNA.AUX"), kRjese);
  EXPECT_TRUE(SameModes(session.Modes(), before));
}

// EDDY copied away from the suite's command.com, with an empty PATH and no COMSPEC: each command
// of the dialog tells in one line what was looked for and where, and the dialog goes on.
TEST(CommandProcessorMissing, OneLineTellsWhatWasLookedForAndWhere) {
  WorkDir dir;
  WriteDialogFiles(dir);
  dir.Write("bin/.keep", "");
  std::filesystem::copy_file(BinPath("eddy"), dir.File("bin/eddy"));
  const std::string binDir = std::filesystem::canonical(dir.File("bin")).string();
  RunResult r =
      test::Run("/usr/bin/env", dir, "n", {"-u", "COMSPEC", "PATH=", binDir + "/eddy", "2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "No command processor could be started: COMSPEC not set; command.com not "
            "found in ., " +
                binDir + "/\r\n");
  EXPECT_TRUE(dir.Exists("DESNA.AUX")) << "nothing was deleted";
}

}  // namespace
}  // namespace bravelt::test
