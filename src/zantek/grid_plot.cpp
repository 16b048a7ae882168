// The main flow of the grid plot: the dialogue, the grid, then the plot file and the notice.
#include <memory>

#include "zantek/zantek.h"

namespace bravelt::zantek {

namespace {

// The plot file, from the header to the axes, and the notice naming it once it is complete.
void WritePlot(Units& io, ZantekRun& run) {
  OpenPlotFile(io, run);
  WriteHeaderTitleFrame(io, run);
  WriteWetNodes(io, run);
  TraceOutline(io, run);
  WriteSizeLine(io, run);
  WriteStations(io, run);
  WriteAxes(io, run);
  io.Close(kPlotUnit);
  WriteClosingNotice(io, run);
}

}  // namespace

int ZantekMain(Units& io, const CommandLine&) {
  auto run = std::make_unique<ZantekRun>();

  // Which grid is to be plotted, its options, and the plot file's name.
  if (!AskPlotKind(io, *run))
    return 0;
  if (run->kind == PlotKind::Concentration)
    AskConcentrationOptions(io, *run);
  AskFileName(io, *run);

  // Without a region file there is no grid size and no plot.
  if (!ReadRegionHeader(io, *run))
    return 0;

  AskCharacterSize(io, *run);
  ReadGridFile(io, *run);
  Beep(io);
  AskTitle(io, *run);
  WritePlot(io, *run);
  return 0;
}

}  // namespace bravelt::zantek
