// The failure notice after a singular system: a framed box on the text screen in the colours
// of "INDCOL.DAT", then the omission of "DRAGA2.AUX" or "DRAGA1.AUX" for a repeat pass.
#include <string>
#include <vector>

#include "platform/checked.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "ravel5/ravel5_run.h"
#include "shared/pause.h"
#include "shared/real32.h"
#include "shared/screen_colours.h"

namespace bravelt::ravel5 {

namespace {

constexpr std::size_t kFrameWidth = 60;
constexpr std::size_t kTextWidth = 54;
constexpr std::size_t kFrameInside = 56;
constexpr int kEmptyRecordsAfterNotice = 3;
// The omission state with both "DRAGA1.AUX" (1) and "DRAGA2.AUX" (2) present.
constexpr std::int16_t kBothOmissible = 3;
// The sentences stand this many columns right of the frame.
constexpr double kTextIndent = 4.0;
// Code-page 437 frame characters: double-line corners, horizontal and vertical lines.

// One line of the frame on the next row.
void FrameLine(Ravel5Run& run, const std::string& line) {
  run.noticeRow = StoreReal(static_cast<double>(run.noticeRow) + 1.0);
  TextScreen::SetTextPosition(Trunc32(run.noticeRow), Trunc32(run.noticeColumn));
  TextScreen::OutText(line);
}

// One sentence on the next row, padded with blanks.
void TextLine(Ravel5Run& run, std::string_view sentence) {
  std::string line(kTextWidth, ' ');
  line.replace(0, sentence.size(), sentence);
  FrameLine(run, line);
}

std::string Bar(char left, char fill, char right) {
  return std::string(" ") + left + std::string(kFrameInside, fill) + right + " ";
}

void DrawNotice(Ravel5Run& run) {
  const std::vector<std::string_view> sentences =
      run.omitState == kBothOmissible
          ? std::vector<std::string_view>{"The fitting will be repeated three times at most. The",
                                          "current patterns can be omitted one by one or jointly.",
                                          "The fiting finishes after the first successful atempt."}
          : std::vector<std::string_view>{"The fitting will be repeated with one current pattern",
                                          "omitted. If the fitting finishes successfuly you can",
                                          "reject the result later. In the case of a failure the",
                                          "fitting of proposed current patterns is not possible."};
  const std::int32_t sentenceCount = static_cast<std::int32_t>(sentences.size());
  const std::string blank(kFrameWidth, ' ');

  FrameLine(run, blank);
  FrameLine(run, blank);
  FrameLine(run, Bar(kFrameTopLeft, kFrameHorizontal, kFrameTopRight));
  for (std::int32_t n = 1; n <= sentenceCount; ++n)
    FrameLine(run, Bar(kFrameVertical, ' ', kFrameVertical));
  FrameLine(run, Bar(kFrameBottomLeft, kFrameHorizontal, kFrameBottomRight));
  FrameLine(run, blank);

  // Back to the row of the top line (past the inner lines, the bottom line and the last blank
  // line), and inside the frame.
  run.noticeRow = StoreReal(static_cast<double>(run.noticeRow) - (sentenceCount + 2));
  run.noticeColumn = StoreReal(static_cast<double>(run.noticeColumn) + kTextIndent);
  for (std::string_view sentence : sentences) TextLine(run, sentence);
}

}  // namespace

bool FailureNotice(Units& io, Ravel5Run& run) {
  if (run.omitState == 0)
    return false;  // nothing can be left out

  const std::optional<ScreenColours> colours = ReadScreenColours(io, kColoursUnit);
  if (!colours)
    return false;

  TextScreen::ClearScreen();
  TextScreen::SetBackColor(colours->background);
  TextScreen::SetTextColor(Checked16(colours->text));
  DrawNotice(run);

  for (int n = 1; n <= kEmptyRecordsAfterNotice; ++n) io.Write(Console, "(/)");
  PauseForEnter(io);
  TextScreen::RestoreVideoMode();

  // With both present "DRAGA2.AUX" goes first.
  io.Open(kOmitUnit, PatternFileName(run.omitState == 1 ? 1 : 2), FileStatus::Old);
  io.Close(kOmitUnit, CloseStatus::Delete);
  TextScreen::DisplayCursor(false);
  run.baseMessageShown = 0;
  return true;
}

}  // namespace bravelt::ravel5
