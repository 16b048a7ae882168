// The end of the plot: marks and labels of the points or stations, the numbered X and
// Y axes; and the boxed notice on the console once the plot file is closed.
#include <cstdint>
#include <string>

#include "platform/cp437.h"
#include "shared/real32.h"
#include "zantek/text_columns.h"
#include "zantek/zantek.h"

namespace bravelt::zantek {

namespace {

constexpr char kEtx = '\x03';
constexpr std::int32_t kLabelField = 21;  // first column of the label field in the label line
constexpr std::size_t kLabelFieldLength = 20;
constexpr std::int32_t kLabelRowOffset = 3;     // a label stands 3 rows beyond its mark
constexpr std::int32_t kLabelColumnOffset = 1;  // and 1 column above it
constexpr double kPointRadius = 0.5;  // grid steps: the circles of the current field's points

// Point classes of the current field with a letter of their own; the others are "C".
constexpr std::int16_t kClassG = 1;
constexpr std::int16_t kClassF = 11;
// Station kinds of the concentration field.
constexpr std::int16_t kKindB = 1;
constexpr std::int16_t kKindQ = 2;
constexpr std::int16_t kKindS = 3;
// A station number above this one has no digit of its own in its label.
constexpr std::int32_t kLastDigitStation = 10;

// Axes: a number every 10 rows or columns, at a tick from the frame to two node spacings beyond
// it; the number stands beyond the tick by 1.5 (X) or 2.0 (Y) plot character heights.
constexpr std::int32_t kAxisStep = 10;
constexpr double kTickLength = 2.0;  // node spacings
constexpr double kXNumberOffset = 1.5;
constexpr double kYNumberOffset = 2.0;

// The closing notice: a double-line box in columns 2 to 49 of code page 437 characters.
constexpr std::int32_t kBoxLeft = 2;
constexpr std::int32_t kBoxRight = 49;
constexpr std::int32_t kNameFieldFirst = 12;  // the name is centred on the field 13 .. 44
constexpr std::int32_t kDotsFirst = 13;
constexpr std::size_t kDots = 32;
constexpr std::int32_t kNameColumns = 29;  // the name's columns looked at for its end
constexpr std::int32_t kNameCentre = 30;
constexpr std::int32_t kForColumn = kBoxRight - 4;  // "for " ends the name line

// The label field: the text, ETX, a quote, blanks.
std::string LabelField(const std::string& text) {
  std::string field = text;
  field += kEtx;
  field += '"';
  field.resize(kLabelFieldLength, ' ');
  return field;
}

// The label line with the text in its label field.
void WriteLabelLine(Units& io, std::string& line, const std::string& text) {
  Put(line, kLabelField, LabelField(text));
  io.Write(kPlotUnit, "(A40)", line);
}

// A label beyond and above the mark at node (i, j).
void WriteLabel(Units& io, std::string& line, std::int16_t i, std::int16_t j,
                const std::string& text) {
  PenUpAtNode(io, Checked16(std::int32_t{i} + kLabelRowOffset),
              Checked16(std::int32_t{j} + kLabelColumnOffset));
  WriteLabelLine(io, line, text);
}

// A number without leading blanks.
std::string NumberText(std::int32_t value) {
  std::string text = FormatRecords("(I11)", value).front();
  return text.substr(text.find_first_not_of(' '));
}

// The station number's label digit; a number above 10 is shown whole.
std::string StationDigit(std::int32_t station) {
  if (station > kLastDigitStation)
    return NumberText(station);
  return std::string(1, DecimalDigit(station));
}

void MarkWithCircle(Units& io, std::int16_t i, std::int16_t j, const std::string& circle) {
  PenUpAtNode(io, i, j);
  io.Write(kPlotUnit, "(A)", circle);
  PenUpAtNode(io, i, j);
}

// A triangle around node (i, j), its apex one column above the node.
void MarkWithTriangle(Units& io, std::int16_t i, std::int16_t j) {
  const std::int16_t up = Checked16(std::int32_t{j} + 1);
  const std::int16_t down = Checked16(std::int32_t{j} - 1);
  PenUpAtNode(io, i, up);
  PenDownAtNode(io, Checked16(std::int32_t{i} - 1), down);
  PenDownAtNode(io, Checked16(std::int32_t{i} + 1), down);
  PenDownAtNode(io, i, up);
}

void CurrentPoint(Units& io, std::string& line, const Point& point, const std::string& circle) {
  MarkWithCircle(io, point.i, point.j, circle);
  const char* letter = point.code == kClassG ? "G" : point.code == kClassF ? "F" : "C";
  WriteLabel(io, line, point.i, point.j, letter);
}

// A station: its code is kStationCodeBase times the station number plus its kind.
void Station(Units& io, std::string& line, const ZantekRun& run, const Point& point,
             const std::string& circle) {
  const std::int16_t station = Checked16(point.code / kStationCodeBase);
  const std::int16_t kind = Checked16(point.code % kStationCodeBase);
  switch (kind) {
    case kKindB:
      MarkWithCircle(io, point.i, point.j, circle);
      if (run.showB)
        WriteLabel(io, line, point.i, point.j, "B" + StationDigit(station));
      break;
    case kKindQ:
      MarkWithTriangle(io, point.i, point.j);
      if (run.showQ)
        WriteLabel(io, line, point.i, point.j, "Q" + StationDigit(station));
      break;
    case kKindS:
      MarkWithCircle(io, point.i, point.j, circle);
      if (run.showS)
        WriteLabel(io, line, point.i, point.j, "S ");
      break;
    default:
      break;
  }
}

enum class Axis { X, Y };

// A pen move to the point at `along` on the axis and `across` from it.
void MoveOnAxis(Units& io, Axis axis, bool down, float along, float across) {
  const float x = axis == Axis::X ? along : across;
  const float y = axis == Axis::X ? across : along;
  if (down) {
    PenDown(io, x, y);
  } else {
    PenUp(io, x, y);
  }
}

// The ticks and numbers of one axis for rows (or columns) 1, 11, 21, ... up to count; the
// numbers stand `numberAt` from the axis.
void WriteAxis(Units& io, Axis axis, std::int32_t count, float numberAt, std::string& line) {
  const float tickEnd = StoreReal(double(kOrigin) - double(kNodeSpacing) * kTickLength);
  Put(line, kLabelField, std::string(kLabelFieldLength, ' '));
  for (std::int32_t n = 1; n <= count; n = Add32(n, kAxisStep)) {
    const float along = NodeX(n);
    MoveOnAxis(io, axis, false, along, kOrigin);
    MoveOnAxis(io, axis, true, along, tickEnd);
    MoveOnAxis(io, axis, false, along, numberAt);
    WriteLabelLine(io, line, NumberText(n));
  }
}

// The position of an axis' numbers: beyond the ticks by a number of plot character heights.
float NumberPosition(const ZantekRun& run, double heights) {
  return StoreReal(double(kOrigin) - double(kNodeSpacing) * kTickLength -
                   heights * double(run.plotCharHeight));
}

// A line of the closing notice: blank but for the box's sides (or corners) in its columns.
std::string NoticeLine(char left, char right) {
  std::string line(kMessageLength, ' ');
  Put(line, kBoxLeft, std::string(1, left));
  Put(line, kBoxRight, std::string(1, right));
  return line;
}

// The top or bottom edge of the notice's box.
std::string NoticeEdge(char left, char right) {
  std::string line = NoticeLine(left, right);
  Put(line, kBoxLeft + 1,
      std::string(static_cast<std::size_t>(kBoxRight - kBoxLeft - 1), kFrameHorizontal));
  return line;
}

}  // namespace

void WriteStations(Units& io, const ZantekRun& run) {
  std::string line = LabelPrefix(run) + std::string(kLabelFieldLength, ' ');
  const float radius = run.kind == PlotKind::Current
                           ? StoreReal(double(kNodeSpacing) * kPointRadius)
                           : StoreReal(double(kNodeSpacing) * run.markRadiusFactor);
  const std::string circle = CircleRecord(radius);
  for (std::int32_t n = 1; n <= run.pointCount; ++n) {
    const Point& point = run.points(n);
    if (run.kind == PlotKind::Current) {
      CurrentPoint(io, line, point, circle);
    } else {
      Station(io, line, run, point, circle);
    }
  }
}

void WriteAxes(Units& io, const ZantekRun& run) {
  std::string line = LabelPrefix(run) + std::string(kLabelFieldLength, ' ');
  WriteAxis(io, Axis::X, run.grid.nr, NumberPosition(run, kXNumberOffset), line);
  WriteAxis(io, Axis::Y, run.grid.nc, NumberPosition(run, kYNumberOffset), line);
}

// A double-line box of code page 437 naming the plot file, the name centred over middle dots.
void WriteClosingNotice(Units& io, const ZantekRun& run) {
  io.Write(Console, "(/)");
  io.Write(Console, "(A60)", NoticeEdge(kFrameTopLeft, kFrameTopRight));

  std::string nameLine = NoticeLine(kFrameVertical, kFrameVertical);
  Put(nameLine, kBoxLeft + 1, " The file ");
  Put(nameLine, kDotsFirst, std::string(kDots, '\xFA'));
  Put(nameLine, kForColumn, "for ");
  const std::int32_t nameEnd = LastNonBlank(run.fileName, kNameColumns);
  const std::int32_t shift = (kNameCentre - nameEnd) / 2;
  Put(nameLine, kNameFieldFirst + shift,
      run.fileName.substr(0, static_cast<std::size_t>(nameEnd) + 1));
  io.Write(Console, "(A60)", nameLine);

  std::string textLine = NoticeLine(kFrameVertical, kFrameVertical);
  Put(textLine, kBoxLeft + 2, "    plotting the grid has been created.");
  io.Write(Console, "(A60)", textLine);

  io.Write(Console, "(A60)", NoticeEdge(kFrameBottomLeft, kFrameBottomRight));
}

}  // namespace bravelt::zantek
