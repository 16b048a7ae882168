// The records of the plot file: pen moves, circles, the header with the scale, the title, the
// frame through the corner nodes, the wet-node dots and the size line.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "shared/real32.h"
#include "zantek/text_columns.h"
#include "zantek/zantek.h"

namespace bravelt::zantek {

// The plot is written beside the file of its name and takes that name only once it is complete:
// an old plot that the user agreed to replace stays as it was until then, and a run that fails
// on the way leaves neither a piece of the new plot nor a gap where the old one was. An end for
// lack of room in the outline is a normal end: the plot cut there takes the name.
void OpenPlotFile(Units& io, const ZantekRun& run) {
  io.OpenReplacement(kPlotUnit, PlotFileName(run));
}

// The plot coordinate of row (or column) i: the spacings from the first node, plus the first
// node's position, in single precision.
float NodeX(std::int32_t i) {
  const float steps = static_cast<float>(Sub32(i, 1));
  return steps * kNodeSpacing + kOrigin;
}

namespace {

constexpr char kEtx = '\x03';
constexpr std::string_view kPenUp = "PU";
constexpr std::string_view kPenDown = "PD";
constexpr std::size_t kPenRecordLength = 22;
constexpr std::size_t kSizeLineLength = 30;
constexpr std::int32_t kTitleColumnsForPosition = 40;
constexpr std::size_t kTitleColumnsWritten = 38;
constexpr std::int32_t kTitleSpareCharacters = 2;
constexpr double kCharacterWidth = 3.0 / 4.0;  // of the character height
constexpr double kHalf = 0.5;
constexpr std::int32_t kTitleRowOffset = 2;  // the title stands two node spacings beyond the grid

// A pen record: the pen instruction and an absolute move, each coordinate an F6.2 field.
std::string PenRecord(std::string_view pen, std::string_view x, std::string_view y) {
  std::string record;
  record.reserve(kPenRecordLength);
  record.append("\"").append(pen).append(";PA,").append(x).append(",").append(y).append(";\"");
  return record;
}

std::string CoordinateField(float value) {
  return FormatRecords("(F6.2)", value).front();
}

// The coordinate field of a row (or column) of nodes. A plot moves to the same few hundred
// nodes thousands of times, so each node's field is formatted once.
const std::string& NodeField(std::int32_t node) {
  static std::unordered_map<std::int32_t, std::string> fields;
  auto entry = fields.find(node);
  if (entry == fields.end())
    entry = fields.emplace(node, CoordinateField(NodeX(node))).first;
  return entry->second;
}

std::string NodeRecord(std::string_view pen, std::int32_t i, std::int32_t j) {
  return PenRecord(pen, NodeField(i), NodeField(j));
}

void WriteRecord(Units& io, const std::string& record) {
  io.Write(kPlotUnit, "(A)", record);
}

// The x of the title, roughly centred over the rows of nodes: the title is taken as its last
// non-blank column and two more characters, each three quarters of the character height wide.
float TitleX(const ZantekRun& run) {
  const std::int32_t titleEnd = LastNonBlank(run.title, kTitleColumnsForPosition);
  if (titleEnd == 0)
    return kOrigin;
  return StoreReal(double(kOrigin) + double(kNodeSpacing) * kHalf *
                                         (double(Sub32(run.grid.nr, 1)) -
                                          double(Add32(titleEnd, kTitleSpareCharacters)) *
                                              double(run.charHeight) * kCharacterWidth));
}

}  // namespace

void PenUp(Units& io, float x, float y) {
  WriteRecord(io, PenRecord(kPenUp, CoordinateField(x), CoordinateField(y)));
}

void PenDown(Units& io, float x, float y) {
  WriteRecord(io, PenRecord(kPenDown, CoordinateField(x), CoordinateField(y)));
}

void PenUpAtNode(Units& io, std::int32_t i, std::int32_t j) {
  WriteRecord(io, NodeRecord(kPenUp, i, j));
}

void PenDownAtNode(Units& io, std::int32_t i, std::int32_t j) {
  WriteRecord(io, NodeRecord(kPenDown, i, j));
}

// A circle around the pen position, drawn with chords of 1 degree.
std::string CircleRecord(float radius) {
  const std::int32_t chordAngle = 1;
  return FormatRecords("('\"CI',F6.2,I4,';\"')", radius, chordAngle).front();
}

std::string LabelPrefix(const ZantekRun& run) {
  return "\"CS30;SI" + run.sizeString + ";LB";
}

// Header, title position and title label, frame.
void WriteHeaderTitleFrame(Units& io, const ZantekRun& run) {
  const std::int32_t nr = run.grid.nr;
  const std::int32_t nc = run.grid.nc;
  const std::int32_t limit = Add32(nr, kScaleMargin);
  const std::int32_t zero = 0;
  io.Write(kPlotUnit, "(A23,4I4,';\"')", "\"IP603,521,7721,7639;SC", zero, limit, zero, limit);

  const float titleX = TitleX(run);
  const float titleY = StoreReal(double(Add32(nc, kTitleRowOffset)) * double(kNodeSpacing));
  io.Write(kPlotUnit, "(A4,2F6.2,';SP1;\"')", "\"PA,", titleX, titleY);

  std::string label = LabelPrefix(run) + run.title.substr(0, kTitleColumnsWritten);
  label += kEtx;
  label += '"';
  io.Write(kPlotUnit, "(A60)", label);

  const float xmax = NodeX(nr);
  const float ymax = NodeX(nc);
  PenUp(io, kOrigin, kOrigin);
  PenDown(io, xmax, kOrigin);
  PenDown(io, xmax, ymax);
  PenDown(io, kOrigin, ymax);
  PenDown(io, kOrigin, kOrigin);
}

// A dot (pen up and pen down at the node) for each wet node, row by row.
void WriteWetNodes(Units& io, const ZantekRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      if (run.wet(GridIndex(run.grid, i, j)) != 0) {
        PenUpAtNode(io, i, j);
        PenDownAtNode(io, i, j);
      }
    }
  }
}

// A label with no text: it sets the character set and size of the labels that follow.
void WriteSizeLine(Units& io, const ZantekRun& run) {
  std::string line = LabelPrefix(run);
  line += kEtx;
  line += '"';
  line.resize(kSizeLineLength, ' ');
  io.Write(kPlotUnit, "(A30)", line);
}

}  // namespace bravelt::zantek
