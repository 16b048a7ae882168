#include "menu/tracer_points.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "menu/menu.h"
#include "shared/parse_numbers.h"
#include "shared/real32.h"
#include "shared/text_fields.h"
#include "shared/window_frame.h"

namespace bravelt::menu {

namespace {

constexpr int kDomainUnit = 39;
constexpr int kBasinUnit = 8;
constexpr int kRegionUnit = 77;
constexpr int kTraconUnit = 78;
constexpr std::size_t kLineLength = 80;
constexpr std::int32_t kCodesPerRecord = 80;
constexpr std::size_t kNoticeLength = 42;
constexpr std::int32_t kNumbersPerPoint = 3;  // x, y and the concentration
// Where the comma of a measurement record stands (from 0): "S," directly behind its letter, a B
// record with one character between its letter and its comma; its numbers follow the comma.
constexpr std::size_t kSCommaAt = 1;
constexpr std::size_t kBCommaAt = 2;

// The three numbers of a measurement record: the text from the given character on, filled up
// to 80 characters with the record's last characters.
std::optional<TracerPoint> ReadThreeNumbers(Units& io, std::string_view line, std::size_t from) {
  std::string text(line.substr(from));
  text += line.substr(line.size() - from);
  float values[kNumbersPerPoint] = {0.0f, 0.0f, 0.0f};
  if (!ParseNumbers(io, text, static_cast<std::int32_t>(kLineLength), kNumbersPerPoint, values))
    return std::nullopt;
  return TracerPoint{values[0], values[1], values[2]};
}

// A measurement record with the numbers from the given character on.
MeasurementLine MeasurementFrom(Units& io, std::string_view line, std::size_t from) {
  const std::optional<TracerPoint> point = ReadThreeNumbers(io, line, from);
  if (!point)
    return {LineKind::Bad, {}};
  return {LineKind::Point, *point};
}

void ReportIncorrectRow(Units& io, std::int32_t lineNumber) {
  io.Write(Console, "(/)");
  io.Write(Console, "(1X,'Incorrect data in the row: ',I4,'.')", lineNumber);
}

// Passes over the region file's rows of codes: a row under (80I1) takes its records of 80
// codes, the last one shorter, so it is read record by record without keeping a whole row.
void SkipCellRows(Units& io, const RegionGrid& grid) {
  std::int32_t codes[kCodesPerRecord];
  for (std::int32_t i = 1; i <= grid.nr; ++i) {
    std::int32_t left = grid.nc;
    do {
      const std::int32_t codeCount = std::clamp(left, 0, kCodesPerRecord);
      io.Read(kRegionUnit, "(80I1)",
              std::span<std::int32_t>(codes, static_cast<std::size_t>(codeCount)));
      left -= kCodesPerRecord;
    } while (left > 0);
  }
}

}  // namespace

WindowValues ReadWindowValues(Units& io) {
  WindowValues window;
  io.Open(kDomainUnit, "DOMAIN.AUX", FileStatus::Old);
  io.Read(kDomainUnit, "(A30)", window.basin);
  io.Read(kDomainUnit, kFree, window.nr, window.nc, window.cosine, window.sine, window.scale);
  io.Read(kDomainUnit, kFree, window.x0, window.x1, window.y0);
  io.Close(kDomainUnit);
  return window;
}

MeasurementLine ReadMeasurementLine(Units& io, std::string_view line) {
  if (line[0] == 'S') {
    if (line[kSCommaAt] != ',')
      return {LineKind::Bad, {}};
    return MeasurementFrom(io, line, kSCommaAt + 1);
  }
  if (line[0] == 'B') {
    if (line[1] == 'C')
      return {LineKind::Other, {}};
    if (line[kBCommaAt] != ',')
      return {LineKind::Bad, {}};
    return MeasurementFrom(io, line, kBCommaAt + 1);
  }
  return {LineKind::Other, {}};
}

TracerReading ReadTracerPoints(Units& io, int unit) {
  TracerReading reading;
  std::int32_t count = 0;
  std::string line(kLineLength, ' ');
  while (count < kMaxBasinLines) {
    const int status = io.ReadStatus(unit, "(A80)", line);
    if (status == kStatusEndOfFile)
      break;
    if (status != kStatusOk) {
      reading.badLine = count + 1;
      break;
    }
    ++count;
    const MeasurementLine measurement = ReadMeasurementLine(io, line);
    if (measurement.kind == LineKind::Bad) {
      reading.badLine = count;
      break;
    }
    if (measurement.kind == LineKind::Point)
      reading.points.push_back(measurement.point);
  }
  return reading;
}

void ToWindowFrame(std::vector<TracerPoint>& points, const WindowValues& window) {
  if (ScalesTheMap(window.scale)) {
    for (TracerPoint& point : points) {
      point.x = Scaled(point.x, window.scale);
      point.y = Scaled(point.y, window.scale);
    }
  }
  for (TracerPoint& point : points)
    RotateAboutOrigin(window.x0, window.y0, window.cosine, window.sine, point.x, point.y);
}

std::optional<RegionGrid> ReadRegionGrid(Units& io) {
  RegionGrid grid;
  io.Open(kRegionUnit, "IZVOR.AUX", FileStatus::Old);
  if (io.ReadStatus(kRegionUnit, kFree, grid.nr, grid.nc, grid.beyondFrame, grid.x0, grid.x1,
                    grid.y0) != kStatusOk) {
    io.Close(kRegionUnit);
    return std::nullopt;
  }
  if (grid.nr < 2) {
    // No cell size can be formed on a grid of fewer than two rows.
    io.Close(kRegionUnit);
    io.Write(Console, "(A)", " The grid of IZVOR.AUX has fewer than two rows:");
    io.Write(Console, "(A)", " no point can be placed on it.");
    return std::nullopt;
  }
  std::int32_t islands = 0;
  io.Read(kRegionUnit, kFree, islands);
  SkipCellRows(io, grid);
  io.Close(kRegionUnit);
  return grid;
}

float GridCoordinate(float value, float origin, float step) {
  return StoreReal((double(value) - origin) / step);
}

bool OnGrid(float coordinate, std::int32_t count) {
  // Rounded to the nearest cell number, halves away from zero; compared without converting to
  // an integer, so that a coordinate far off the grid cannot overflow.
  const double cell = std::round(double(coordinate));
  return cell >= 1.0 && cell <= double(count);
}

std::int32_t WriteTracerFile(Units& io, const std::vector<TracerPoint>& points,
                             const RegionGrid& grid) {
  const float step = StoreReal((double(grid.x1) - grid.x0) / (grid.nr - 1));
  io.Open(kTraconUnit, "TRACON.AUX", FileStatus::New);
  std::int32_t written = 0;
  for (const TracerPoint& point : points) {
    const float gridX = GridCoordinate(point.x, grid.x0, step);
    const float gridY = GridCoordinate(point.y, grid.y0, step);
    if (OnGrid(gridX, grid.nr) && OnGrid(gridY, grid.nc)) {
      ++written;
      io.Write(kTraconUnit, "(3E15.6)", gridX, gridY, point.concentration);
    }
  }
  if (written == 0) {
    io.Write(Console, "(A42)", Padded(" No point with a defined concentration", kNoticeLength));
    io.Write(Console, "(A42)", Padded(" inside the frame has been detected.", kNoticeLength));
    io.Close(kTraconUnit, CloseStatus::Delete);
  } else {
    io.Close(kTraconUnit);
  }
  return written;
}

ConversionEnd ConvertTracerPoints(Units& io) {
  WindowValues window = ReadWindowValues(io);
  if (io.OpenStatus(kBasinUnit, WithoutTrailingBlanks(window.basin), FileStatus::Old) != kStatusOk)
    return ConversionEnd::BasinNotOpened;
  TracerReading reading = ReadTracerPoints(io, kBasinUnit);
  if (reading.badLine != 0) {
    ReportIncorrectRow(io, reading.badLine);
    return ConversionEnd::Abandoned;
  }
  io.Close(kBasinUnit);
  ToWindowFrame(reading.points, window);
  const std::optional<RegionGrid> grid = ReadRegionGrid(io);
  if (!grid)
    return ConversionEnd::Abandoned;
  if (WriteTracerFile(io, reading.points, *grid) == 0)
    return ConversionEnd::Abandoned;
  return ConversionEnd::PointsWritten;
}

}  // namespace bravelt::menu
