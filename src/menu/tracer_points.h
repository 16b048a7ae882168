// The tracer-point conversion: the measured points of the basin file's S and B records brought
// into the window's frame and onto the region grid, written to TRACON.AUX.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/record.h"

namespace bravelt::menu {

// Lines of the basin file looked at; every measurement record is kept, so it also bounds the
// number of points.
inline constexpr std::int32_t kMaxBasinLines = 1000;
inline constexpr std::size_t kBasinPathLength = 30;

struct TracerPoint {
  float x = 0.0f;
  float y = 0.0f;
  float concentration = 0.0f;
};

// What the conversion takes from DOMAIN.AUX.
struct WindowValues {
  std::string basin = std::string(kBasinPathLength, ' ');  // the basin file's path, blank-padded
  std::int32_t nr = 0;
  std::int32_t nc = 0;
  float cosine = 0.0f;
  float sine = 0.0f;
  float scale = 0.0f;
  float x0 = 0.0f;
  float x1 = 0.0f;
  float y0 = 0.0f;
};

// The RegionHeader of IZVOR.AUX.
struct RegionGrid {
  std::int32_t nr = 0;
  std::int32_t nc = 0;
  std::int32_t beyondFrame = 0;  // 1: the region reaches beyond the window's frame
  float x0 = 0.0f;
  float x1 = 0.0f;
  float y0 = 0.0f;
};

// How the conversion ended, for the chain.
enum class ConversionEnd {
  BasinNotOpened,  // MENU ends at once
  Abandoned,       // an input error, no point on the grid, or no usable grid: the end deletions
  PointsWritten,   // TRACON.AUX holds at least one point: the chain goes on with JOVRIL
};

// One line of the basin file.
enum class LineKind { Other, Point, Bad };
struct MeasurementLine {
  LineKind kind = LineKind::Other;
  TracerPoint point;  // of a Point line
};

// The points of the basin file, or the number of the line to report (0: none).
struct TracerReading {
  std::vector<TracerPoint> points;
  std::int32_t badLine = 0;
};

ConversionEnd ConvertTracerPoints(Units& io);

WindowValues ReadWindowValues(Units& io);
// Looks at one 80-character line: a measurement record gives its point.
MeasurementLine ReadMeasurementLine(Units& io, std::string_view line);
// Reads the points of the open basin file.
TracerReading ReadTracerPoints(Units& io, int unit);
// Scale, then rotation about the window's origin.
void ToWindowFrame(std::vector<TracerPoint>& points, const WindowValues& window);
// Reads IZVOR.AUX; nothing when its RegionHeader does not read or gives no cell size.
std::optional<RegionGrid> ReadRegionGrid(Units& io);
// Grid coordinate of a window coordinate.
float GridCoordinate(float value, float origin, float step);
// Whether a grid coordinate rounds to a cell number 1..count.
bool OnGrid(float coordinate, std::int32_t count);
// Writes TRACON.AUX (deleted again when no point is on the grid); gives the points written.
std::int32_t WriteTracerFile(Units& io, const std::vector<TracerPoint>& points,
                             const RegionGrid& grid);

}  // namespace bravelt::menu
