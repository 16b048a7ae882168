// Main flow: the window definition, the size checks and the phases of one or two passes.
#include <memory>
#include <string>

#include "platform/stop.h"
#include "shared/pause.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// A line of the size-warning box: 8 blanks (the first is carriage control) and 48 characters,
// padded to 80.
std::string BoxLine(char left, std::string_view middle, char right) {
  std::string line(8, ' ');
  line += left;
  line += middle;
  line += right;
  line.resize(80, ' ');
  return line;
}

std::string Centred(std::string_view text, int before, int after) {
  return std::string(before, ' ') + std::string(text) + std::string(after, ' ');
}

}  // namespace

void SizeWarning(Units& io) {
  const std::string horizontal(46, '\xCD');
  const std::string blanks(46, ' ');
  const std::string lines[] = {
      BoxLine('\xC9', horizontal, '\xBB'),
      BoxLine('\xBA', blanks, '\xBA'),
      BoxLine('\xBA', Centred("BRAVELT cannot process data successfully", 3, 3), '\xBA'),
      BoxLine('\xBA', Centred("if the region is larger than 300 km.", 5, 5), '\xBA'),
      BoxLine('\xBA', blanks, '\xBA'),
      BoxLine('\xC8', horizontal, '\xBC'),
  };
  for (const std::string& line : lines) io.Write(Console, "(A80)", line);
  PauseForEnter(io);
}

int TrivoMain(Units& io, const CommandLine&) {
  auto owned = std::make_unique<TrivoRun>();
  TrivoRun& run = *owned;

  // Start-up.
  run.nbau = 0;
  run.bauExists = io.Exists("DOMAIN.BAU");
  if (run.bauExists)
    run.nbau = 1;
  io.Write(Console, "(/)");
  if (io.OpenStatus(kDomainUnit, "DOMAIN.AUX", FileStatus::Old) != 0)
    return 0;
  std::int32_t nr = 0, nc = 0;
  io.Read(kDomainUnit, "(A30)", run.basin);
  io.Read(kDomainUnit, kFree, nr, nc, run.cs, run.sn, run.scale);
  io.Read(kDomainUnit, kFree, run.x0, run.x1, run.y0, run.xc, run.yc);
  io.Close(kDomainUnit);

  if (double(run.x1) - run.x0 > 300.0)
    SizeWarning(io);

  run.code.Fill(kUnusedPoint);

  run.g.Set(nr, nc);
  if (run.g.nrnc > kMaxCells) {
    io.Write(Console, "(' The proposed window is too large.',/)");
    return 0;
  }
  run.s = static_cast<float>(Sub32(run.g.nr, 1));

  // Phases: a and b in the first pass only; c .. h in every pass that needs them; i ends the
  // first pass without "DOMAIN.BAU" and starts the second at c.
  ReadBasinFile(run, io);
  MapTransform(run, io);
  for (;;) {
    if (run.nbau != 0)
      WriteSegmentFiles(run, io);
    CellSize(run);
    if (run.nbau == 0 || run.bauExists)
      FrameTest(run, io);
    Rasterise(run, io);
    CloseDiagonalGaps(run);
    Flood(run, io);
    CleanUp(run);
    if (run.nbau != 0)
      break;
    ShrinkWindow(run, io);
  }
  WriteRegionFile(run, io);
  HelpScreen(run, io);
  return 0;
}

}  // namespace bravelt::trivo
