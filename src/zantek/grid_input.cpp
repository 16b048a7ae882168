// The grid size from the region file, and the wet mask and point list from the grid file of
// the chosen plot kind.
#include <cstdint>
#include <string>

#include "platform/stop.h"
#include "zantek/text_columns.h"
#include "zantek/zantek.h"

namespace bravelt::zantek {

namespace {

constexpr std::int32_t kStationKinds = 3;  // B, Q, S

// Ends the run before the plot file is opened, for a grid file beyond the program's capacity.
[[noreturn]] void CapacityEnd(Units& io, std::string_view text) {
  std::string line(kMessageLength, ' ');
  Put(line, 1, text);
  io.Write(Console, "(/,A60)", line);
  EndProgram(kExitIoError);
}

void ReadGridRows(Units& io, ZantekRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    io.Read(kGridUnit, "(80I1)", run.wet.span(GridIndex(run.grid, i, 1), run.grid.nc));
  }
}

// Adds a point behind the `count` points of the list and returns the new count; a type code
// beyond 16 bits ends the run.
std::int32_t AddPoint(Units& io, ZantekRun& run, std::int32_t count, std::int16_t i, std::int16_t j,
                      std::int64_t code, std::string_view file) {
  if (code < INT16_MIN || code > INT16_MAX) {
    CapacityEnd(io, " A station number in " + std::string(file) + " is too large.");
  }
  const std::int32_t added = Add32(count, 1);
  run.points(added) = Point{i, j, static_cast<std::int16_t>(code)};
  return added;
}

// Ends the run when the point list is full.
void CheckRoom(Units& io, std::int32_t count, std::string_view file) {
  if (count >= kMaxPoints) {
    CapacityEnd(io, " There are more than 650 points in " + std::string(file) + ".");
  }
}

// The first record of a grid file: two integers that the plot does not use (the grid size comes
// from the region file).
void SkipSizeRecord(Units& io) {
  std::int32_t first = 0, second = 0;
  io.Read(kGridUnit, kFree, first, second);
}

// The current field's grid and its points; returns the point count.
std::int32_t ReadCurrentField(Units& io, ZantekRun& run) {
  std::int32_t count = 0;
  SkipSizeRecord(io);
  io.Read(kGridUnit, kFree, run.classCounts.span(1, kMaxClasses));
  ReadGridRows(io, run);
  for (std::int32_t k = 1; k <= kMaxClasses; ++k) {
    for (std::int32_t n = 1; n <= run.classCounts(k); ++n) {
      CheckRoom(io, count, "ADJUST.AUX");
      std::int16_t i = 0, j = 0;
      io.Read(kGridUnit, kFree, i, j);
      count = AddPoint(io, run, count, i, j, k, "ADJUST.AUX");
    }
  }
  return count;
}

// The concentration field's grid and its stations; returns the point count.
std::int32_t ReadConcentrationField(Units& io, ZantekRun& run) {
  std::int32_t count = 0;
  SkipSizeRecord(io);
  ReadGridRows(io, run);
  float firstUnused = 0.0f, secondUnused = 0.0f;  // not used by the plot
  io.Read(kGridUnit, kFree, firstUnused, secondUnused);
  io.Read(kGridUnit, kFree, run.classCounts.span(1, kStationKinds));
  for (std::int32_t k = 1; k <= kStationKinds; ++k) {
    for (std::int32_t n = 1; n <= run.classCounts(k); ++n) {
      CheckRoom(io, count, "ZATON.AUX");
      std::int16_t i = 0, j = 0;
      float value = 0.0f;
      std::int32_t station = 0;
      io.Read(kGridUnit, kFree, i, j, value, station);
      count =
          AddPoint(io, run, count, i, j, std::int64_t{station} * kStationCodeBase + k, "ZATON.AUX");
    }
  }
  return count;
}

// Every wet-mask entry of the grid that is not 0 becomes 1.
void NormaliseWetMask(ZantekRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      std::int16_t& node = run.wet(GridIndex(run.grid, i, j));
      if (node != 0)
        node = 1;
    }
  }
}

struct GridSize {
  std::int32_t nr = 0;
  std::int32_t nc = 0;
};

// The header record of the region file: the rows, the columns and values the plot does not use.
GridSize ReadHeaderRecord(Units& io) {
  GridSize size;
  std::int32_t beyondFrame = 0;
  float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f;
  io.Read(kRegionUnit, kFree, size.nr, size.nc, beyondFrame, x0, x1, y0);
  return size;
}

}  // namespace

// The region header sets the grid size; false when "IZVOR.AUX" cannot be opened. The island
// list is read as one list of its count and that many values (into the wet mask, where the grid
// rows replace them); since the count decides the length of the list it stands in, the file is
// read a second time for the values once the count is known.
bool ReadRegionHeader(Units& io, ZantekRun& run) {
  if (io.OpenStatus(kRegionUnit, "IZVOR.AUX", FileStatus::Old) != 0)
    return false;
  const GridSize size = ReadHeaderRecord(io);
  run.grid.Set(size.nr, size.nc);
  if (run.grid.nrnc > kMaxNodes) {
    io.Close(kRegionUnit);
    CapacityEnd(io, " The grid has more than 5000 nodes.");
  }
  std::int32_t islands = 0;
  io.Read(kRegionUnit, kFree, islands);
  if (islands > 0) {
    io.Close(kRegionUnit);
    io.Open(kRegionUnit, "IZVOR.AUX", FileStatus::Old);
    ReadHeaderRecord(io);
    io.Read(kRegionUnit, kFree, islands, run.wet.span(1, islands));
  }
  io.Close(kRegionUnit);
  return true;
}

// The wet mask and the point list from the grid file of the plot kind. A grid file that cannot
// be opened leaves no wet node and no point.
void ReadGridFile(Units& io, ZantekRun& run) {
  const char* name = run.kind == PlotKind::Current ? "ADJUST.AUX" : "ZATON.AUX";
  if (io.OpenStatus(kGridUnit, name, FileStatus::Old) != 0) {
    run.wet.Fill(0);
    run.pointCount = 0;
    return;
  }
  const std::int32_t count =
      run.kind == PlotKind::Current ? ReadCurrentField(io, run) : ReadConcentrationField(io, run);
  io.Close(kGridUnit);
  run.pointCount = count;
  NormaliseWetMask(run);
}

}  // namespace bravelt::zantek
