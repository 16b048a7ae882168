// Main flow: the window definition, the size checks and the phases of one or two passes.
#include <memory>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/stop.h"
#include "shared/pause.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

constexpr double kSizeWarningWidth = 300.0;  // km: wider windows get the size warning

// The size-warning box: its indent (the first blank is carriage control) and the width inside
// its sides.
constexpr std::size_t kBoxIndent = 8;
constexpr std::size_t kBoxInnerWidth = 46;

// A line of the size-warning box, padded to a record.
std::string BoxLine(char left, std::string_view middle, char right) {
  std::string line(kBoxIndent, ' ');
  line += left;
  line += middle;
  line += right;
  line.resize(kLineLength, ' ');
  return line;
}

// The text centred in the box's width, with as many blanks after it as before.
std::string Centred(std::string_view text) {
  const std::size_t margin = (kBoxInnerWidth - text.size()) / 2;
  return std::string(margin, ' ') + std::string(text) + std::string(margin, ' ');
}

}  // namespace

void SizeWarning(Units& io) {
  const std::string horizontal(kBoxInnerWidth, kFrameHorizontal);
  const std::string blanks(kBoxInnerWidth, ' ');
  const std::string lines[] = {
      BoxLine(kFrameTopLeft, horizontal, kFrameTopRight),
      BoxLine(kFrameVertical, blanks, kFrameVertical),
      BoxLine(kFrameVertical, Centred("BRAVELT cannot process data successfully"), kFrameVertical),
      BoxLine(kFrameVertical, Centred("if the region is larger than 300 km."), kFrameVertical),
      BoxLine(kFrameVertical, blanks, kFrameVertical),
      BoxLine(kFrameBottomLeft, horizontal, kFrameBottomRight),
  };
  for (const std::string& line : lines) io.Write(Console, "(A80)", line);
  PauseForEnter(io);
}

void WindowTooLarge(Units& io) {
  io.Write(Console, "(' The proposed window is too large.',/)");
}

namespace {

struct WindowSize {
  std::int32_t nr = 0, nc = 0;
};

// Reads the window of "DOMAIN.AUX"; nothing when there is no such file.
std::optional<WindowSize> ReadWindow(TrivoRun& run, Units& io) {
  if (io.OpenStatus(kDomainUnit, "DOMAIN.AUX", FileStatus::Old) != 0)
    return std::nullopt;
  WindowSize size;
  io.Read(kDomainUnit, "(A30)", run.basinPath);
  io.Read(kDomainUnit, kFree, size.nr, size.nc, run.cosine, run.sine, run.scale);
  io.Read(kDomainUnit, kFree, run.x0, run.x1, run.y0, run.cursorX, run.cursorY);
  io.Close(kDomainUnit);
  return size;
}

// One pass over the window: the segment files on the final window, the cell geometry, the frame
// test (not repeated on the shrunk window, which keeps the first pass's finding), the walls,
// the flood and the region mask.
void DefineRegion(TrivoRun& run, Units& io) {
  if (run.finalWindow)
    WriteSegmentFiles(run, io);
  CellSize(run);
  if (!run.finalWindow || run.globalFieldExists)
    FrameTest(run, io);
  Rasterise(run, io);
  CloseDiagonalGaps(run);
  Flood(run, io);
  CleanUp(run);
}

}  // namespace

// With a global field the region is defined once, on the window as given. Without one it is
// defined on the window as given, the window is shrunk to the region, and the region is defined
// again on the shrunk window; the basin is read and transformed only once.
int TrivoMain(Units& io, const CommandLine&) {
  auto owned = std::make_unique<TrivoRun>();
  TrivoRun& run = *owned;

  run.globalFieldExists = io.Exists("DOMAIN.BAU");
  run.finalWindow = run.globalFieldExists;
  io.Write(Console, "(/)");
  const std::optional<WindowSize> size = ReadWindow(run, io);
  if (!size)
    return 0;
  if (double(run.x1) - run.x0 > kSizeWarningWidth)
    SizeWarning(io);
  run.pointCode.Fill(kUnusedPoint);
  SetWindowGrid(run, size->nr, size->nc);
  if (run.grid.nrnc > kMaxCells) {
    WindowTooLarge(io);
    return 0;
  }

  ReadBasinFile(run, io);
  MapTransform(run, io);
  DefineRegion(run, io);
  if (!run.finalWindow) {
    ShrinkWindow(run, io);
    DefineRegion(run, io);
  }
  WriteRegionFile(run, io);
  HelpScreen(run, io);
  return 0;
}

}  // namespace bravelt::trivo
