// ZANTEK, the grid plot: the grid of the current field ("ADJUST.AUX") or of the concentration
// field ("ZATON.AUX") with its outline, piers, points or stations, a title and two numbered axes,
// written as a plot file of quoted HP-GL records.
#pragma once

#include <cstdint>
#include <string>

#include "platform/checked.h"
#include "platform/command_line.h"
#include "shared/grid.h"
#include "shared/record.h"

namespace bravelt::zantek {

// Capacities.
inline constexpr std::int32_t kMaxNodes = 5000;     // wet mask entries
inline constexpr std::int32_t kMaxPoints = 650;     // point list entries
inline constexpr std::int32_t kMaxClasses = 11;     // class counts
inline constexpr std::int32_t kMaxSegments = 2500;  // outline segments
inline constexpr std::int32_t kMaxPierRecords = 1000;
inline constexpr std::int32_t kMaxNeighbours = 10;  // marked neighbours of a chain node

// Units.
inline constexpr int kRegionUnit = 10;  // "IZVOR.AUX"
inline constexpr int kGridUnit = 11;    // "ADJUST.AUX" or "ZATON.AUX"
inline constexpr int kPierUnit = 12;    // "OPIER.AUX"
inline constexpr int kPlotUnit = 20;    // the plot file

// Plot coordinates: node spacing and the position of node (1, 1).
inline constexpr float kNodeSpacing = 0.8f;
inline constexpr float kOrigin = 1.0f;
// The plot's scale runs from 0 to the rows + kScaleMargin on both axes.
inline constexpr std::int32_t kScaleMargin = 3;

// Text lengths.
inline constexpr std::size_t kFileNameLength = 30;
inline constexpr std::int32_t kTypedNameColumns = 26;
inline constexpr std::size_t kTitleLength = 60;
inline constexpr std::size_t kMessageLength = 60;
inline constexpr std::size_t kSizeStringLength = 9;  // "w.ww,h.hh"

// The standard character height, in grid steps.
inline constexpr float kStandardCharHeight = 3.0f;

// The type code of a station: kStationCodeBase times the station number plus the station kind.
inline constexpr std::int32_t kStationCodeBase = 10;

enum class PlotKind { Concentration, Current };

struct Point {
  std::int16_t i = 0;
  std::int16_t j = 0;
  std::int16_t code = 0;  // the point's class, or a station's type code
};

struct Segment {
  std::int16_t i1 = 0;
  std::int16_t j1 = 0;
  std::int16_t i2 = 0;
  std::int16_t j2 = 0;
};

struct ZantekRun {
  PlotKind kind = PlotKind::Current;
  std::string answer = std::string(1, ' ');
  // Notation switches for "Bi", "Qi" and "S".
  bool showB = true;
  bool showQ = true;
  bool showS = true;
  float markRadiusFactor = 1.0f;

  std::string fileName = std::string(kFileNameLength, ' ');
  std::int32_t nameEndColumn = 0;  // the column just after the typed name

  float charHeight = kStandardCharHeight;  // grid steps
  float charSize = 0.0f;                   // centimetres
  std::string sizeString = std::string(kSizeStringLength, ' ');
  float plotCharHeight = 0.0f;  // in plot units

  std::string title = std::string(kTitleLength, ' ');

  GridDims grid;
  CheckedArray<std::int16_t, kMaxNodes> wet;
  CheckedArray<Point, kMaxPoints> points;
  std::int32_t pointCount = 0;
  CheckedArray<std::int16_t, kMaxClasses> classCounts;

  CheckedArray<Segment, kMaxSegments> segments;
  std::int32_t segmentCount = 0;
};

// The main flow.
int ZantekMain(Units& io, const CommandLine& args);

// Dialogue.
bool AskPlotKind(Units& io, ZantekRun& run);  // false: end
void AskConcentrationOptions(Units& io, ZantekRun& run);
void AskFileName(Units& io, ZantekRun& run);
void AskCharacterSize(Units& io, ZantekRun& run);
void AskTitle(Units& io, ZantekRun& run);
void Beep(Units& io);
void WriteMessage(Units& io, std::string_view text);  // one (A60) message line
bool IsYes(const std::string& answer);
std::string PlotFileName(const ZantekRun& run);  // the name up to its last non-blank

// Grid and point input.
bool ReadRegionHeader(Units& io, ZantekRun& run);  // false: "IZVOR.AUX" cannot be opened
void ReadGridFile(Units& io, ZantekRun& run);

// Plot file records.
void OpenPlotFile(Units& io, const ZantekRun& run);
float NodeX(std::int32_t i);  // also the y of column i
void PenUp(Units& io, float x, float y);
void PenDown(Units& io, float x, float y);
void PenUpAtNode(Units& io, std::int32_t i, std::int32_t j);
void PenDownAtNode(Units& io, std::int32_t i, std::int32_t j);
std::string CircleRecord(float radius);  // written under (A)
std::string LabelPrefix(const ZantekRun& run);
void WriteHeaderTitleFrame(Units& io, const ZantekRun& run);
void WriteWetNodes(Units& io, const ZantekRun& run);
void WriteSizeLine(Units& io, const ZantekRun& run);

// Outline.
void TraceOutline(Units& io, ZantekRun& run);

// Stations, axes, closing notice.
void WriteStations(Units& io, const ZantekRun& run);
void WriteAxes(Units& io, const ZantekRun& run);
void WriteClosingNotice(Units& io, const ZantekRun& run);

}  // namespace bravelt::zantek
