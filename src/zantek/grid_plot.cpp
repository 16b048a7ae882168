// The main flow of the grid plot, step by step.
#include <memory>

#include "zantek/zantek.h"

namespace bravelt::zantek {

int ZantekMain(Units& io, const CommandLine& /*args*/) {
  auto run = std::make_unique<ZantekRun>();

  // 1. and 2. Which grid is to be plotted, and its options.
  if (!AskPlotKind(io, *run))
    return 0;
  if (run->kind == PlotKind::Concentration)
    AskConcentrationOptions(io, *run);

  // 3. The plot file's name.
  AskFileName(io, *run);

  // 4. The grid size from the region file.
  if (!ReadRegionHeader(io, *run))
    return 0;

  // 5. to 8. Character size, grid file, beep, title.
  AskCharacterSize(io, *run);
  ReadGridFile(io, *run);
  Beep(io);
  AskTitle(io, *run);

  // 9. The plot file.
  OpenPlotFile(io, *run);
  WriteHeaderTitleFrame(io, *run);
  WriteWetNodes(io, *run);
  TraceOutline(io, *run);
  WriteSizeLine(io, *run);
  WriteStations(io, *run);
  WriteAxes(io, *run);
  io.Close(kPlotUnit);
  WriteClosingNotice(io, *run);

  // 10.
  return 0;
}

}  // namespace bravelt::zantek
