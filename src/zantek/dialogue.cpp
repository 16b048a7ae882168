// The console dialogue: plot kind, notations and marks, the plot file's name, the character
// size, the title, and the beep.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/checked.h"
#include "shared/real32.h"
#include "zantek/text_columns.h"
#include "zantek/zantek.h"

namespace bravelt::zantek {

namespace {

// Centimetres of character size per grid step of height, over the plot's scale of the rows +
// kScaleMargin units.
constexpr double kSizeFactor = 15.0;
constexpr std::int32_t kMaxSizeDigits = 99;
constexpr double kHundredths = 100.0;  // centimetres to the two decimals of the size string
constexpr std::string_view kExtension = ".WPG";

void ReadAnswer(Units& io, ZantekRun& run) {
  io.Read(Console, "(A1)", run.answer);
}

// A question answered on its own line; true for a yes.
bool AskYes(Units& io, ZantekRun& run, std::string_view question) {
  io.Write(Console, question);
  ReadAnswer(io, run);
  return IsYes(run.answer);
}

// Whether the user wants the plot of the field that the second line of the question names.
bool AskForField(Units& io, ZantekRun& run, std::string_view fieldLine) {
  io.Write(Console, "(/,' Do you wish a HPGL-file for plotting (printing) of the grid')");
  return AskYes(io, run, fieldLine);
}

// "0." and the two digits of a value 0..99.
std::string TwoDecimals(std::int32_t value) {
  std::string text = "0.";
  text += DecimalDigit(value / 10);
  text += DecimalDigit(value % 10);
  return text;
}

// The character size in centimetres for a character height in grid steps.
float CharacterSize(float height, const GridDims& grid) {
  return StoreReal(double(height) * kSizeFactor / Add32(grid.nr, kScaleMargin));
}

// The nearest integer to a size in hundredths of a centimetre, at most 99.
std::int32_t SizeDigits(double hundredths) {
  return std::min(NearestInteger32(hundredths), kMaxSizeDigits);
}

// The standard character height, or the one the user gives instead, with its size.
void AskCharacterHeight(Units& io, ZantekRun& run) {
  run.charHeight = kStandardCharHeight;
  io.Write(Console,
           "(/,' Do you wish the standard characters to describe the drawing  (Y/N):',\\)");
  ReadAnswer(io, run);
  if (At(run.answer, 1) == 'N' || At(run.answer, 1) == 'n') {
    io.Write(Console, "(/,' The standard height is equal to the 3 grid steps')");
    io.Write(Console, "(/,' Enter the new value (in grid-steps): ',\\)");
    io.Read(Console, kFree, run.charHeight);
  }
  run.charSize = CharacterSize(run.charHeight, run.grid);
}

// The name typed into the first columns of the file name (the rest blank), and the column after
// its last non-blank.
void ReadTypedName(Units& io, ZantekRun& run) {
  io.Write(Console, "(/,' Define the file-name that will contain the figure of')");
  io.Write(Console, "(' illustrated grid (omitting the extension): ',\\)");
  io.Read(Console, "(A26)", run.fileName);
  io.Write(Console, "(/)");
  const std::int32_t last = LastNonBlank(run.fileName, kTypedNameColumns);
  run.nameEndColumn = last != 0 ? last + 1 : static_cast<std::int32_t>(kFileNameLength);
}

// A typed name of 1 to 25 columns without a point is taken; any other is told to the user.
bool NameTaken(Units& io, const ZantekRun& run) {
  const std::string typed = Substring(run.fileName, 1, kTypedNameColumns);
  const bool empty = typed.find_first_not_of(' ') == std::string::npos;
  if (run.nameEndColumn > kTypedNameColumns && !empty) {
    WriteMessage(io, " The name is too long. Try once more.");
    return false;
  }
  if (empty) {
    WriteMessage(io, " The name is empty. Try once more.");
    return false;
  }
  if (typed.find('.') != std::string::npos) {
    WriteMessage(io, " There should not be \".\" in your definition of file-name.");
    WriteMessage(io, " Try again.");
    return false;
  }
  return true;
}

// A plot file of that name may be written when there is none, or when the user agrees that the
// new plot replaces it (it does so once the plot is complete: see OpenPlotFile).
bool MayWritePlot(Units& io, ZantekRun& run) {
  if (!io.Exists(PlotFileName(run)))
    return true;
  return AskYes(io, run, "(/,' There exist a HPGL-file. Do you wish to overwrite it? (Y/N): ',\\)");
}

}  // namespace

bool IsYes(const std::string& answer) {
  return At(answer, 1) == 'Y' || At(answer, 1) == 'y';
}

void WriteMessage(Units& io, std::string_view text) {
  std::string line(kMessageLength, ' ');
  Put(line, 1, text.substr(0, kMessageLength));
  io.Write(Console, "(A60)", line);
}

// The concentration field when "ZATON.AUX" exists and the user wants it, else the current field
// when "DRAGA.AUX" and "ADJUST.AUX" exist and the user wants it; false: no plot.
bool AskPlotKind(Units& io, ZantekRun& run) {
  if (io.Exists("ZATON.AUX") &&
      AskForField(io, run, "(' for computation of the concentration field? (Y/N):',\\)")) {
    run.kind = PlotKind::Concentration;
    return true;
  }
  if (!io.Exists("DRAGA.AUX") || !io.Exists("ADJUST.AUX"))
    return false;
  if (!AskForField(io, run, "(' for computation of the current field? (Y/N):',\\)"))
    return false;
  run.kind = PlotKind::Current;
  return true;
}

// Which station notations to leave out, and the radius of the station marks.
void AskConcentrationOptions(Units& io, ZantekRun& run) {
  io.Write(Console, "(/,' Notations: \"Bi\", \"Qi\" and \"S\" can be omitted from the HPGL-file')");
  const bool omitSome = AskYes(io, run, "(' Do you wish to omit some of them? (Y/N): ',\\)");
  io.Write(Console, "(/)");
  if (omitSome) {
    run.showB = !AskYes(io, run, "(' Do you wish to omit \"Bi\"? (Y/N):',\\)");
    run.showQ = !AskYes(io, run, "(' Do you wish to omit \"Qi\"? (Y/N):',\\)");
    run.showS = !AskYes(io, run, "(' Do you wish to omit \"S\"?  (Y/N):',\\)");
  }
  io.Write(Console, "(/)");
  WriteMessage(io, " Standard marks for stations are circles with raddi equal");
  if (AskYes(io, run, "(' to the one grid-step. Do you wish to diminish them ?(Y/N):',\\)")) {
    io.Write(Console, "(/,' Enter the new value (in grid-steps): ',\\)");
    io.Read(Console, kFree, run.markRadiusFactor);
  }
}

// The plot file's name: asked until it is taken and may be written; ".WPG" is appended.
void AskFileName(Units& io, ZantekRun& run) {
  for (;;) {
    ReadTypedName(io, run);
    if (!NameTaken(io, run))
      continue;
    Put(run.fileName, run.nameEndColumn, kExtension);
    if (MayWritePlot(io, run))
      return;
  }
}

std::string PlotFileName(const ZantekRun& run) {
  const auto last = LastNonBlank(run.fileName, static_cast<std::int32_t>(kFileNameLength));
  return run.fileName.substr(0, static_cast<std::size_t>(last));
}

// The character size string "w.ww,h.hh" in centimetres for a character height in grid steps; a
// size that rounds below 0.01 cm asks again from the standard height.
void AskCharacterSize(Units& io, ZantekRun& run) {
  for (;;) {
    AskCharacterHeight(io, run);
    // The size in hundredths of a centimetre, stored once: both digit pairs come from it.
    const float hundredths = StoreReal(double(run.charSize) * kHundredths);
    const std::int32_t heightDigits = SizeDigits(hundredths);
    if (heightDigits >= 1) {
      const std::int32_t widthDigits = SizeDigits(double(hundredths) / 2.0);
      run.sizeString = TwoDecimals(widthDigits) + "," + TwoDecimals(heightDigits);
      run.plotCharHeight = StoreReal(double(kNodeSpacing) * run.charHeight);
      return;
    }
    io.Write(Console, "(/)");
    WriteMessage(io, " The character size is too small. Try once more.");
    io.Write(Console, "(/)");
  }
}

// One console record of a blank and the bell character.
void Beep(Units& io) {
  io.Write(Console, "(1X,A1)", std::string_view("\x07", 1));
}

void AskTitle(Units& io, ZantekRun& run) {
  io.Write(Console, "(/)");
  WriteMessage(io, " Enter the title for the illustrated grid");
  io.Write(Console, "(/)");
  run.title.assign(kTitleLength, ' ');
  io.Read(Console, "(A60)", run.title);
}

}  // namespace bravelt::zantek
