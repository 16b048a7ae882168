// The console dialogue: plot kind, notations and marks, the plot file's name, the character
// size, the title, and the beep.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/digits.h"
#include "shared/real32.h"
#include "zantek/text_columns.h"
#include "zantek/zantek.h"

namespace bravelt::zantek {

namespace {

constexpr float kStandardHeight = 3.0f;  // grid steps
// Centimetres of character size per grid step of height, over the plot's scale of NR + 3 units.
constexpr double kSizeFactor = 15.0;
constexpr std::int32_t kMaxSizeDigits = 99;
constexpr double kHundredths = 100.0;  // centimetres to the two decimals of the size string
constexpr std::string_view kExtension = ".WPG";

void ReadAnswer(Units& io, ZantekRun& run) {
  io.Read(Console, "(A1)", run.answer);
}

// "0." and the two digits of a value 0..99; a zero digit is DIGITS entry 10.
std::string SizePart(std::int32_t value) {
  const std::int32_t tens = value / 10;
  const std::int32_t units = value % 10;
  std::string part = "0.";
  part += Digit(tens == 0 ? 10 : tens);
  part += Digit(units == 0 ? 10 : units);
  return part;
}

// The character size in centimetres for a character height in grid steps.
float CharacterSize(float height, const GridDims& grid) {
  return StoreReal(double(height) * kSizeFactor / Add32(grid.nr, kScaleMargin));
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

// Step 1: the concentration field when "ZATON.AUX" exists and the user wants it, else the
// current field when "DRAGA.AUX" and "ADJUST.AUX" exist and the user wants it.
bool AskPlotKind(Units& io, ZantekRun& run) {
  if (io.Exists("ZATON.AUX")) {
    io.Write(Console, "(/,' Do you wish a HPGL-file for plotting (printing) of the grid')");
    io.Write(Console, "(' for computation of the concentration field? (Y/N):',\\)");
    ReadAnswer(io, run);
    if (IsYes(run.answer)) {
      run.kind = PlotKind::Concentration;
      return true;
    }
  }
  if (!io.Exists("DRAGA.AUX"))
    return false;
  if (!io.Exists("ADJUST.AUX"))
    return false;
  io.Write(Console, "(/,' Do you wish a HPGL-file for plotting (printing) of the grid')");
  io.Write(Console, "(' for computation of the current field? (Y/N):',\\)");
  ReadAnswer(io, run);
  if (!IsYes(run.answer))
    return false;
  run.kind = PlotKind::Current;
  return true;
}

// Step 2: which station notations to leave out, and the radius of the station marks.
void AskConcentrationOptions(Units& io, ZantekRun& run) {
  io.Write(Console, "(/,' Notations: \"Bi\", \"Qi\" and \"S\" can be omitted from the HPGL-file')");
  io.Write(Console, "(' Do you wish to omit some of them? (Y/N): ',\\)");
  ReadAnswer(io, run);
  io.Write(Console, "(/)");
  if (IsYes(run.answer)) {
    io.Write(Console, "(' Do you wish to omit \"Bi\"? (Y/N):',\\)");
    ReadAnswer(io, run);
    if (IsYes(run.answer))
      run.showB = false;
    io.Write(Console, "(' Do you wish to omit \"Qi\"? (Y/N):',\\)");
    ReadAnswer(io, run);
    if (IsYes(run.answer))
      run.showQ = false;
    io.Write(Console, "(' Do you wish to omit \"S\"?  (Y/N):',\\)");
    ReadAnswer(io, run);
    if (IsYes(run.answer))
      run.showS = false;
  }
  io.Write(Console, "(/)");
  WriteMessage(io, " Standard marks for stations are circles with raddi equal");
  io.Write(Console, "(' to the one grid-step. Do you wish to diminish them ?(Y/N):',\\)");
  ReadAnswer(io, run);
  if (IsYes(run.answer)) {
    io.Write(Console, "(/,' Enter the new value (in grid-steps): ',\\)");
    io.Read(Console, kFree, run.markRadiusFactor);
  }
}

// Step 3: a name of 1 to 25 columns without a point; ".WPG" is appended. An existing file of
// that name is replaced when the user agrees, else the name is asked again.
void AskFileName(Units& io, ZantekRun& run) {
  for (;;) {
    io.Write(Console, "(/,' Define the file-name that will contain the figure of')");
    io.Write(Console, "(' illustrated grid (omitting the extension): ',\\)");
    io.Read(Console, "(A26)", run.fileName);
    io.Write(Console, "(/)");

    const std::int32_t last = LastNonBlank(run.fileName, kTypedNameColumns);
    std::int32_t first = 0;
    for (std::int32_t k = 1; k <= kTypedNameColumns; ++k) {
      if (At(run.fileName, k) != ' ') {
        first = k;
        break;
      }
    }
    run.nlen = last != 0 ? last + 1 : static_cast<std::int32_t>(kFileNameLength);

    if (run.nlen > kTypedNameColumns && first != 0) {
      WriteMessage(io, " The name is too long. Try once more.");
      continue;
    }
    if (first == 0) {
      WriteMessage(io, " The name is empty. Try once more.");
      continue;
    }
    bool hasPoint = false;
    for (std::int32_t k = 1; k <= kTypedNameColumns; ++k) {
      if (At(run.fileName, k) == '.')
        hasPoint = true;
    }
    if (hasPoint) {
      WriteMessage(io, " There should not be \".\" in your definition of file-name.");
      WriteMessage(io, " Try again.");
      continue;
    }

    Put(run.fileName, run.nlen, kExtension);
    const std::string name = PlotFileName(run);
    if (io.Exists(name)) {
      io.Write(Console, "(/,' There exist a HPGL-file. Do you wish to overwrite it? (Y/N): ',\\)");
      ReadAnswer(io, run);
      // Yes: the new plot takes the old one's place once it is complete (see OpenPlotFile).
      if (!IsYes(run.answer))
        continue;
    }
    return;
  }
}

std::string PlotFileName(const ZantekRun& run) {
  const auto last = LastNonBlank(run.fileName, static_cast<std::int32_t>(kFileNameLength));
  return run.fileName.substr(0, static_cast<std::size_t>(last));
}

// Step 5: the character size string "w.ww,h.hh" in centimetres for a character height in grid
// steps; a size that rounds below 0.01 cm asks again from the standard height.
void AskCharacterSize(Units& io, ZantekRun& run) {
  std::int32_t hh = 0;
  float hundredths = 0.0f;
  for (;;) {
    run.charHeight = kStandardHeight;
    run.charSize = CharacterSize(run.charHeight, run.grid);
    io.Write(Console,
             "(/,' Do you wish the standard characters to describe the drawing  (Y/N):',\\)");
    ReadAnswer(io, run);
    if (At(run.answer, 1) == 'N' || At(run.answer, 1) == 'n') {
      io.Write(Console, "(/,' The standard height is equal to the 3 grid steps')");
      io.Write(Console, "(/,' Enter the new value (in grid-steps): ',\\)");
      io.Read(Console, kFree, run.charHeight);
      run.charSize = CharacterSize(run.charHeight, run.grid);
    }
    // The size in hundredths of a centimetre, stored once: both digit pairs come from it.
    hundredths = StoreReal(double(run.charSize) * kHundredths);
    hh = std::min(Nint32(hundredths), kMaxSizeDigits);
    if (hh >= 1)
      break;
    io.Write(Console, "(/)");
    WriteMessage(io, " The character size is too small. Try once more.");
    io.Write(Console, "(/)");
  }
  const std::int32_t ww = std::min(Nint32(double(hundredths) / 2.0), kMaxSizeDigits);
  run.sizeString = SizePart(ww) + "," + SizePart(hh);
  run.chu = StoreReal(double(kNodeSpacing) * run.charHeight);
}

// Step 7: one console record of a blank and the bell character.
void Beep(Units& io) {
  io.Write(Console, "(1X,A1)", std::string_view("\x07", 1));
}

// Step 8.
void AskTitle(Units& io, ZantekRun& run) {
  io.Write(Console, "(/)");
  WriteMessage(io, " Enter the title for the illustrated grid");
  io.Write(Console, "(/)");
  run.title.assign(kTitleLength, ' ');
  io.Read(Console, "(A60)", run.title);
}

}  // namespace bravelt::zantek
