// The outline of the water region and of the piers: segments from the partly wet cells and
// from "OPIER.AUX" mark their end nodes, and chains through 4-adjacent marked nodes are drawn.
#include <cstdint>
#include <optional>

#include "platform/stop.h"
#include "zantek/zantek.h"

namespace bravelt::zantek {

namespace {

struct Node {
  std::int32_t i = 0;
  std::int32_t j = 0;
};

constexpr std::int32_t kCellCorners = 4;
constexpr std::int32_t kSideCorners = 2;

bool OnGrid(const ZantekRun& run, std::int32_t i, std::int32_t j) {
  return i >= 1 && i <= run.grid.nr && j >= 1 && j <= run.grid.nc;
}

std::int16_t WetAt(const ZantekRun& run, std::int32_t i, std::int32_t j) {
  return run.wet(GridIndex(run.grid, i, j));
}

bool BothWet(const ZantekRun& run, std::int32_t i1, std::int32_t j1, std::int32_t i2,
             std::int32_t j2) {
  return WetAt(run, i1, j1) != 0 && WetAt(run, i2, j2) != 0;
}

// Adds a segment; a full list ends the program with the plot file as far as it is written.
void AddSegment(Units& io, ZantekRun& run, std::int32_t i1, std::int32_t j1, std::int32_t i2,
                std::int32_t j2) {
  run.segmentCount = Add32(run.segmentCount, 1);
  if (run.segmentCount > kMaxSegments) {
    io.Write(Console, "(/,' Too small arays')");
    EndProgram(0);
  }
  run.segments(run.segmentCount) =
      Segment{Checked16(i1), Checked16(j1), Checked16(i2), Checked16(j2)};
}

// The sides of every partly wet cell (two or three wet corners) whose two corners are both wet;
// a side shared by two such cells is added for each of them.
void CollectCellSides(Units& io, ZantekRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr - 1; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc - 1; ++j) {
      const std::int32_t wetCorners = Add32(Add32(WetAt(run, i, j), WetAt(run, i + 1, j)),
                                            Add32(WetAt(run, i, j + 1), WetAt(run, i + 1, j + 1)));
      if (wetCorners < kSideCorners || wetCorners >= kCellCorners)
        continue;
      for (std::int32_t row = i; row <= i + 1; ++row) {
        if (BothWet(run, row, j, row, j + 1))
          AddSegment(io, run, row, j, row, j + 1);
      }
      for (std::int32_t column = j; column <= j + 1; ++column) {
        if (BothWet(run, i, column, i + 1, column))
          AddSegment(io, run, i, column, i + 1, column);
      }
    }
  }
}

// Piers: the first record of each pier is its anchor, every further record of the same pier
// joins its node to the anchor. The first record taken is always an anchor, whatever its pier
// number; records whose node lies outside the grid are passed over.
void CollectPiers(Units& io, ZantekRun& run) {
  if (!io.Exists("OPIER.AUX"))
    return;
  io.Open(kPierUnit, "OPIER.AUX", FileStatus::Old);
  std::int32_t current = 0;
  bool anchored = false;
  Node anchor;
  for (std::int32_t record = 1; record <= kMaxPierRecords; ++record) {
    std::int32_t i = 0, j = 0, pier = 0;
    if (!io.ReadOrEof(kPierUnit, kFree, i, j, pier))
      break;
    if (!OnGrid(run, i, j))
      continue;
    if (!anchored || pier != current) {
      anchor = Node{i, j};
      current = pier;
      anchored = true;
    } else {
      AddSegment(io, run, anchor.i, anchor.j, i, j);
    }
  }
  io.Close(kPierUnit);
}

// The wet mask becomes the marks: the end nodes of every segment.
void MarkSegmentEnds(ZantekRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) run.wet(GridIndex(run.grid, i, j)) = 0;
  }
  for (std::int32_t s = 1; s <= run.segmentCount; ++s) {
    const Segment& segment = run.segments(s);
    run.wet(GridIndex(run.grid, segment.i1, segment.j1)) = 1;
    run.wet(GridIndex(run.grid, segment.i2, segment.j2)) = 1;
  }
}

bool Marked(const ZantekRun& run, std::int32_t i, std::int32_t j) {
  return OnGrid(run, i, j) && WetAt(run, i, j) != 0;
}

// The marked neighbours of a node, looked at above, left, right and below it.
struct Neighbours {
  CheckedArray<Node, kMaxNeighbours> nodes;
  std::int32_t count = 0;
};

Neighbours MarkedNeighbours(const ZantekRun& run, Node at) {
  const Node around[4] = {{at.i - 1, at.j}, {at.i, at.j - 1}, {at.i, at.j + 1}, {at.i + 1, at.j}};
  Neighbours found;
  for (const Node& node : around) {
    if (Marked(run, node.i, node.j)) {
      found.count = Add32(found.count, 1);
      found.nodes(found.count) = node;
    }
  }
  return found;
}

// One chain from a marked start node: each node's mark is cleared as the chain passes it, its
// marked neighbours are joined to it, and the chain goes on from the last of them. Neighbours
// left behind keep their marks for a later chain.
void TraceChain(Units& io, ZantekRun& run, Node start) {
  PenUpAtNode(io, start.i, start.j);
  Node at = start;
  for (;;) {
    const Neighbours found = MarkedNeighbours(run, at);
    run.wet(GridIndex(run.grid, at.i, at.j)) = 0;
    if (found.count == 0)
      return;
    if (found.count == 1) {
      PenDownAtNode(io, found.nodes(1).i, found.nodes(1).j);
    } else {
      for (std::int32_t k = 1; k <= found.count; ++k) {
        PenUpAtNode(io, at.i, at.j);
        PenDownAtNode(io, found.nodes(k).i, found.nodes(k).j);
      }
    }
    at = found.nodes(found.count);
  }
}

// The first marked node, row by row; none when no mark is left.
std::optional<Node> FirstMark(const ZantekRun& run) {
  for (std::int32_t i = 1; i <= run.grid.nr; ++i) {
    for (std::int32_t j = 1; j <= run.grid.nc; ++j) {
      if (WetAt(run, i, j) != 0)
        return Node{i, j};
    }
  }
  return std::nullopt;
}

// Chains from the first marked node until no mark is left.
void TraceChains(Units& io, ZantekRun& run) {
  while (const std::optional<Node> start = FirstMark(run)) TraceChain(io, run, *start);
}

}  // namespace

void TraceOutline(Units& io, ZantekRun& run) {
  run.segmentCount = 0;
  CollectCellSides(io, run);
  CollectPiers(io, run);
  MarkSegmentEnds(run);
  TraceChains(io, run);
}

}  // namespace bravelt::zantek
