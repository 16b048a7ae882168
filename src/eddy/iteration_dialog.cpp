// The question whether the eddy is smeared out by one more iteration of the solver, drawn as a
// box on the text screen, and the commands that prepare the work files for that pass.
#include <chrono>
#include <string>
#include <string_view>

#include "eddy/eddy.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/run_command.h"
#include "platform/stop.h"
#include "platform/text_screen.h"
#include "shared/screen_colours.h"
#include "shared/text_fields.h"

namespace bravelt::eddy {

namespace {

inline constexpr std::size_t kBoxLength = 71;
inline constexpr std::size_t kBoxInnerLength = 67;
inline constexpr std::size_t kQuestionLength = 66;
inline constexpr std::size_t kCommandLength = 46;
// The question stands this many blanks in from the statement above it.
inline constexpr std::size_t kQuestionIndent = 11;
inline constexpr std::int64_t kMillisecondsPerHundredth = 10;

// Where the box and its texts stand on the screen (rows and columns from 1): the box's lines
// from its top row to its bottom row, each written from one column, the two texts inside it,
// the answer behind the question, and the cursor below the box for the commands that follow.
inline constexpr std::int32_t kBoxTopRow = 4;
inline constexpr std::int32_t kBoxBottomRow = 9;
inline constexpr std::int32_t kBoxColumn = 3;
inline constexpr std::int32_t kTextColumn = 5;
inline constexpr std::int32_t kStatementRow = 6;
inline constexpr std::int32_t kQuestionRow = 7;
inline constexpr std::int32_t kAnswerColumn = 60;
inline constexpr std::int32_t kCursorRowAfter = 10;

// A line of the box: a blank, the left character, the fill characters, the right one, a blank.
std::string BoxLine(char left, char fill, char right) {
  return std::string(1, ' ') + left + std::string(kBoxInnerLength, fill) + right + ' ';
}

void DrawBox() {
  TextScreen::SetTextPosition(kBoxTopRow, kBoxColumn);
  TextScreen::OutText(BoxLine(kFrameTopLeft, kFrameHorizontal, kFrameTopRight));
  // The sides reach down to the bottom row, which the bottom border then overwrites.
  for (std::int32_t row = kBoxTopRow + 1; row <= kBoxBottomRow; ++row) {
    TextScreen::SetTextPosition(row, kBoxColumn);
    TextScreen::OutText(BoxLine(kFrameVertical, ' ', kFrameVertical));
  }
  TextScreen::SetTextPosition(kBoxBottomRow, kBoxColumn);
  TextScreen::OutText(BoxLine(kFrameBottomLeft, kFrameHorizontal, kFrameBottomRight));
}

void ShowQuestion() {
  TextScreen::SetTextPosition(kStatementRow, kTextColumn);
  TextScreen::OutText(Padded(" This eddy can be smeared out by accomplishing one itteration more",
                             kQuestionLength));
  TextScreen::SetTextPosition(kQuestionRow, kTextColumn);
  TextScreen::OutText(
      Padded(std::string(kQuestionIndent, ' ') + "Would you like such new itteration ? (Y/N): ",
             kQuestionLength));
}

// Keys until one is Y, y, N or n; gives 'Y' or 'N'.
char WaitForAnswer() {
  for (;;) {
    const std::int32_t key = ReadKey();
    if (key == 'Y' || key == 'y')
      return 'Y';
    if (key == 'N' || key == 'n')
      return 'N';
  }
}

void RunCommand(std::string_view command) {
  RunCommandLine(Padded(command, kCommandLength));
}

}  // namespace

std::int32_t ReadKey() {
  const BiosKey key = BiosKeyWait();
  if (key.character != 0)
    return key.character;
  return -static_cast<std::int32_t>(key.scan);
}

std::int32_t TimedWait(std::int32_t hundredths) {
  const auto start = std::chrono::steady_clock::now();
  const auto wait = std::chrono::milliseconds(std::int64_t{hundredths} * kMillisecondsPerHundredth);
  std::int32_t polls = 0;
  while (polls < kTimedWaitPolls) {
    ++polls;
    if (std::chrono::steady_clock::now() - start >= wait)
      break;
  }
  return polls;
}

void IterationDialog(Units& io) {
  if (!io.Exists("DRAGA.AUX") || !io.Exists("RJESE.AUX"))
    return;

  TextScreen::ClearScreen();
  TextScreen::DisplayCursor(false);

  const std::optional<ScreenColours> colours = ReadScreenColours(io, kColourUnit);
  if (!colours)
    return;
  TextScreen::SetBackColor(colours->background);
  TextScreen::SetTextColor(static_cast<std::int16_t>(colours->text));

  DrawBox();
  ShowQuestion();

  const char answer = WaitForAnswer();
  TextScreen::SetTextPosition(kQuestionRow, kAnswerColumn);
  TextScreen::OutText(std::string(1, answer));

  TextScreen::SetTextPosition(kCursorRowAfter, 1);
  TextScreen::DisplayCursor(true);

  RunCommand("IF EXIST DESNA.AUX DEL DESNA.AUX");
  if (answer == 'Y') {
    RunCommand("IF EXIST DRAGA.AUX DEL DRAGA.AUX");
    RunCommand("         REN RJESE.AUX DESNA.AUX");
  }
}

}  // namespace bravelt::eddy
