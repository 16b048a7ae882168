// The last sections of the plot: marks and labels of the points or stations, the numbered X and
// Y axes; and the boxed notice on the console once the plot file is closed.
#include <cstdint>
#include <string>

#include "shared/digits.h"
#include "shared/real32.h"
#include "zantek/text_columns.h"
#include "zantek/zantek.h"

namespace bravelt::zantek {

namespace {

constexpr char kEtx = '\x03';
constexpr std::int32_t kLabelField = 21;  // first column of the label field in the label line
constexpr std::size_t kLabelFieldLength = 20;
constexpr std::int32_t kAxisStep = 10;
constexpr double kPointRadius = 0.5;  // grid steps: the circles of the current field's points

// The label field: the text, ETX, a quote, blanks.
std::string LabelField(const std::string& text) {
  std::string field = text;
  field += kEtx;
  field += '"';
  field.resize(kLabelFieldLength, ' ');
  return field;
}

// A label line at node (i + 3, j + 1), beyond and above the mark at node (i, j).
void WriteLabel(Units& io, std::string& line, std::int16_t i, std::int16_t j,
                const std::string& text) {
  PenUpAtNode(io, Checked16(std::int32_t{i} + 3), Checked16(std::int32_t{j} + 1));
  Put(line, kLabelField, LabelField(text));
  io.Write(kPlotUnit, "(A40)", line);
}

// A number without leading blanks.
std::string NumberText(std::int32_t value) {
  std::string text = FormatRecords("(I11)", value).front();
  return text.substr(text.find_first_not_of(' '));
}

// The station number's label digit; a number above 10 is shown whole.
std::string StationDigit(std::int32_t station) {
  if (station > 10)
    return NumberText(station);
  return std::string(1, Digit(station == 0 ? 10 : station));
}

void MarkWithCircle(Units& io, std::int16_t i, std::int16_t j, const std::string& circle) {
  PenUpAtNode(io, i, j);
  io.Write(kPlotUnit, "(A)", circle);
  PenUpAtNode(io, i, j);
}

void CurrentPoint(Units& io, std::string& line, const Point& p, const std::string& circle) {
  MarkWithCircle(io, p.i, p.j, circle);
  const char* letter = p.code == 1 ? "G" : p.code == 11 ? "F" : "C";
  WriteLabel(io, line, p.i, p.j, letter);
}

void Station(Units& io, std::string& line, const ZantekRun& run, const Point& p,
             const std::string& circle) {
  const std::int16_t station = Checked16(p.code / 10);
  const std::int16_t kind = Checked16(p.code % 10);
  const std::int16_t i = p.i;
  const std::int16_t j = p.j;
  switch (kind) {
    case 1:
      MarkWithCircle(io, i, j, circle);
      if (run.showB)
        WriteLabel(io, line, i, j, "B" + StationDigit(station));
      break;
    case 2: {
      const std::int16_t up = Checked16(std::int32_t{j} + 1);
      const std::int16_t down = Checked16(std::int32_t{j} - 1);
      PenUpAtNode(io, i, up);
      PenDownAtNode(io, Checked16(std::int32_t{i} - 1), down);
      PenDownAtNode(io, Checked16(std::int32_t{i} + 1), down);
      PenDownAtNode(io, i, up);
      if (run.showQ)
        WriteLabel(io, line, i, j, "Q" + StationDigit(station));
      break;
    }
    case 3:
      MarkWithCircle(io, i, j, circle);
      if (run.showS)
        WriteLabel(io, line, i, j, "S ");
      break;
    default:
      break;
  }
}

}  // namespace

void WriteStations(Units& io, const ZantekRun& run) {
  std::string line = LabelPrefix(run) + std::string(kLabelFieldLength, ' ');
  const float radius = run.kind == PlotKind::Current
                           ? StoreReal(double(kNodeSpacing) * kPointRadius)
                           : StoreReal(double(kNodeSpacing) * run.markRadiusFactor);
  const std::string circle = CircleRecord(radius);
  for (std::int32_t n = 1; n <= run.pointCount; ++n) {
    const Point& p = run.points(n);
    if (run.kind == PlotKind::Current) {
      CurrentPoint(io, line, p, circle);
    } else {
      Station(io, line, run, p, circle);
    }
  }
}

// Ticks from the frame to two node spacings below it, with the numbers 1, 11, 21, ...
void WriteAxes(Units& io, const ZantekRun& run) {
  std::string line = LabelPrefix(run) + std::string(kLabelFieldLength, ' ');
  const float tickEnd = static_cast<float>(double(1.0f) - double(0.8f) * double(2.0f));

  const float yl = static_cast<float>(double(1.0f) - double(0.8f) * double(2.0f) -
                                      double(1.5f) * double(run.chu));
  for (std::int32_t i = 1; i <= run.grid.nr; i = Add32(i, kAxisStep)) {
    const float x = NodeX(i);
    PenUp(io, x, kOrigin);
    PenDown(io, x, tickEnd);
    PenUp(io, x, yl);
    Put(line, kLabelField, LabelField(NumberText(i)));
    io.Write(kPlotUnit, "(A40)", line);
  }

  Put(line, kLabelField, std::string(kLabelFieldLength, ' '));
  const float xl = static_cast<float>(double(1.0f) - double(0.8f) * double(2.0f) -
                                      double(2.0f) * double(run.chu));
  for (std::int32_t j = 1; j <= run.grid.nc; j = Add32(j, kAxisStep)) {
    const float y = NodeX(j);
    PenUp(io, kOrigin, y);
    PenDown(io, tickEnd, y);
    PenUp(io, xl, y);
    Put(line, kLabelField, LabelField(NumberText(j)));
    io.Write(kPlotUnit, "(A40)", line);
  }
}

// A double-line box of code page 437 naming the plot file.
void WriteClosingNotice(Units& io, const ZantekRun& run) {
  const std::string bar(46, '\xCD');
  io.Write(Console, "(/)");

  std::string top(kMessageLength, ' ');
  Put(top, 2, "\xC9" + bar + "\xBB");
  io.Write(Console, "(A60)", top);

  std::string nameLine(kMessageLength, ' ');
  Put(nameLine, 2, "\xBA");
  Put(nameLine, 3, " The file ");
  Put(nameLine, 13, std::string(32, '\xFA'));
  Put(nameLine, 45, "for ");
  Put(nameLine, 49, "\xBA");
  const std::int32_t n2 = LastNonBlank(run.fileName, 29);
  const std::int32_t h = (30 - n2) / 2;
  Put(nameLine, 12 + h, run.fileName.substr(0, static_cast<std::size_t>(n2) + 1));
  io.Write(Console, "(A60)", nameLine);

  std::string textLine(kMessageLength, ' ');
  Put(textLine, 2, "\xBA");
  Put(textLine, 4, "    plotting the grid has been created.");
  Put(textLine, 49, "\xBA");
  io.Write(Console, "(A60)", textLine);

  std::string bottom(kMessageLength, ' ');
  Put(bottom, 2, "\xC8" + bar + "\xBC");
  io.Write(Console, "(A60)", bottom);
}

}  // namespace bravelt::zantek
