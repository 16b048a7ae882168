// The region file: "POMOC.AUX" or "IZVOR.AUX" read into the run, the closed region written as
// "IZVOR.AUX" in the same layout.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "congrid/congrid.h"

namespace bravelt::congrid {

namespace {

// The island list: the count, then a cell pair for each island, twenty values to a (20I4)
// record. The first record gives the count; the pairs that do not fit on it follow on further
// records, as many as needed, so any number of islands is taken and every value is kept as it was
// read.
void ReadIslandList(Units& io, CongridRun& run) {
  std::vector<std::int32_t> first(kIslandValuesPerRecord, 0);
  io.Read(kRegionInUnit, "(20I4)", first);
  run.islandCount = first[0];

  const std::size_t wanted =
      run.islandCount > 0 ? 2 * static_cast<std::size_t>(run.islandCount) : 0;
  const std::size_t onFirst = std::min<std::size_t>(wanted, kIslandValuesPerRecord - 1);
  run.islandCells.assign(first.begin() + 1, first.begin() + 1 + onFirst);

  // Further records are read one at a time, so the list grows only as its values are found.
  while (run.islandCells.size() < wanted) {
    const std::size_t count =
        std::min<std::size_t>(wanted - run.islandCells.size(), kIslandValuesPerRecord);
    std::vector<std::int32_t> more(count, 0);
    io.Read(kRegionInUnit, "(20I4)", more);
    run.islandCells.insert(run.islandCells.end(), more.begin(), more.end());
  }
}

}  // namespace

// Reads the whole region file open on kRegionInUnit and closes it. The header is read under its
// format, or as a free list where the file is "IZVOR.AUX" read directly.
void ReadRegionFile(Units& io, CongridRun& run, bool freeListHeader) {
  std::int32_t nr = 0;
  std::int32_t nc = 0;
  if (freeListHeader) {
    io.Read(kRegionInUnit, kFree, nr, nc, run.beyondFrame, run.x0, run.x1, run.y0);
  } else {
    io.Read(kRegionInUnit, "(3I4,3E15.6)", nr, nc, run.beyondFrame, run.x0, run.x1, run.y0);
  }
  run.grid.Set(nr, nc);
  // Both layers of every cell must fit the cell-code array. A grid beyond it, or one without a
  // row or a column, is refused here with the subscript stop that the array itself would give
  // later, before "OPBOUN.AUX" or "IZVOR.AUX" is created.
  if (nr < 1 || nc < 1 || run.grid.nrnc > kMaxCells)
    SubscriptStop(GridIndex2(run.grid, nr, nc), 1, kGridCapacity);

  ReadIslandList(io, run);

  for (std::int32_t i = 1; i <= nr; ++i) {
    io.Read(kRegionInUnit, "(80I1)", run.cells.span(GridIndex(run.grid, i, 1), nc));
  }
  io.Close(kRegionInUnit);
}

// "IZVOR.AUX" with the closed region: the header saying the region keeps within the frame, the
// island list as it was read, and the modified cell codes.
void WriteClosedRegion(Units& io, CongridRun& run) {
  const std::int32_t nr = run.grid.nr;
  const std::int32_t nc = run.grid.nc;
  const std::int32_t beyondFrame = 0;
  io.Open(kIzvorUnit, "IZVOR.AUX", FileStatus::New);
  io.Write(kIzvorUnit, "(3I4,3E15.6)", nr, nc, beyondFrame, run.x0, run.x1, run.y0);
  io.Write(kIzvorUnit, "(20I4)", run.islandCount, run.islandCells);
  for (std::int32_t i = 1; i <= nr; ++i) {
    io.Write(kIzvorUnit, "(80I1)", run.cells.span(GridIndex(run.grid, i, 1), nc));
  }
  io.Close(kIzvorUnit);
}

}  // namespace bravelt::congrid
