// The flows of the fitted current through the open-boundary segments of "OPBOUN.AUX",
// written again to "OPBOUN.AUX" (magnitude and sign) and to "REST.AUX" (signed flow).
//
// Every segment is decided before the old "OPBOUN.AUX" is deleted: a segment whose outward side
// cannot be told, or whose cells lie outside the grid, ends the run with a message and leaves
// "OPBOUN.AUX" and "REST.AUX" as they were.
#include <cmath>

#include "platform/checked.h"
#include "ravel5/ravel5_run.h"
#include "shared/pause.h"

namespace bravelt::ravel5 {

namespace {

enum class Decision { Decided, BothSidesInMesh, OutsideGrid };

constexpr std::int16_t kFirstZeroFlowType = 3;

bool InGrid(const Ravel5Run& run, std::int32_t i, std::int32_t j) {
  return i >= 1 && i <= run.grid.nr && j >= 1 && j <= run.grid.nc;
}

void ReadSegments(Units& io, Ravel5Run& run) {
  run.segmentCount = 0;
  for (std::int32_t k = 1; k <= kSegmentCapacity; ++k) {
    Segment s;
    float flow = 0.0f;
    std::int32_t flowSign = 0;
    if (!io.ReadOrEof(kBoundaryUnit, kFree, s.i0, s.j0, s.di, s.dj, s.s, s.nl, flow, flowSign,
                      s.boundaryType))
      break;
    run.segmentCount = k;
    run.segments(k) = s;
  }
}

// The flow across the segment, its sign toward the side outside the mesh, and the flow sign.
Decision DecideSegment(Ravel5Run& run, Segment& s) {
  const std::int32_t n2 = Div32(s.nl, 2);
  const std::int32_t stepI = Mul32(s.di, s.s);
  const std::int32_t stepJ = Mul32(s.dj, s.s);
  float flow = 0.0f;
  for (std::int32_t l = 0; l <= s.nl; ++l) {
    const std::int32_t i = Add32(s.i0, Mul32(l, stepI));
    const std::int32_t j = Add32(s.j0, Mul32(l, stepJ));
    if (!InGrid(run, i, j))
      return Decision::OutsideGrid;
    // Along the first index the flow across is V, along the second U.
    const float value = s.dj == 0 ? Field(run, 2, i, j) : Field(run, 1, i, j);
    flow = static_cast<float>(static_cast<double>(value) + flow);
  }

  const std::int32_t mi = Add32(s.i0, Mul32(n2, s.di));
  const std::int32_t mj = Add32(s.j0, Mul32(n2, s.dj));
  const std::int32_t i1 = Add32(mi, s.dj), j1 = Add32(mj, s.di);
  const std::int32_t i2 = Sub32(mi, s.dj), j2 = Sub32(mj, s.di);
  if (!InGrid(run, i1, j1) || !InGrid(run, i2, j2))
    return Decision::OutsideGrid;
  if (CellCode(run, i1, j1) == 0) {
    // the flow keeps its sign
  } else if (CellCode(run, i2, j2) == 0) {
    flow = -flow;
  } else {
    return Decision::BothSidesInMesh;
  }

  if (s.boundaryType < kFirstZeroFlowType) {
    s.flowSign = flow >= 0.0f ? 1 : -1;
  } else {
    flow = 0.0f;
    s.flowSign = 1;
  }
  s.flow = flow;
  return Decision::Decided;
}

[[noreturn]] void EndUndecided(Units& io, Ravel5Run& run, std::int32_t k, Decision why) {
  io.Close(kBoundaryUnit);
  io.Write(Console, "(' The open boundary segment',I3,' of OPBOUN.AUX cannot be decided:')", k);
  if (why == Decision::BothSidesInMesh)
    io.Write(Console, "(' both of its side cells lie in the mesh.')");
  else
    io.Write(Console, "(' a knot or a side cell of it lies outside the grid.')");
  io.Write(Console, "(' OPBOUN.AUX and REST.AUX are left as they were.')");
  PauseForEnter(io);
  EndRun(run, kExitIoError);
}

}  // namespace

void WriteBoundaryFlows(Units& io, Ravel5Run& run) {
  if (io.OpenStatus(kBoundaryUnit, "OPBOUN.AUX", FileStatus::Old) != 0)
    EndRun(run);
  ReadSegments(io, run);
  for (std::int32_t k = 1; k <= run.segmentCount; ++k) {
    Decision why = DecideSegment(run, run.segments(k));
    if (why != Decision::Decided)
      EndUndecided(io, run, k, why);
  }

  io.Close(kBoundaryUnit, CloseStatus::Delete);
  io.Open(kBoundaryUnit, "OPBOUN.AUX", FileStatus::New);
  if (io.Exists("REST.AUX")) {
    io.Open(kRestUnit, "REST.AUX", FileStatus::Old);
    io.Close(kRestUnit, CloseStatus::Delete);
  }
  io.Open(kRestUnit, "REST.AUX", FileStatus::New);
  for (std::int32_t k = 1; k <= run.segmentCount; ++k) {
    const Segment& s = run.segments(k);
    const std::int32_t spare = 0;
    io.Write(kBoundaryUnit, "(6I4,E13.4,3I4)", s.i0, s.j0, s.di, s.dj, s.s, s.nl, std::fabs(s.flow),
             s.flowSign, s.boundaryType, spare);
    io.Write(kRestUnit, "(6I4,E13.4,3I4)", s.i0, s.j0, s.di, s.dj, s.s, s.nl, s.flow, s.flowSign,
             s.boundaryType);
  }
  io.Close(kRestUnit);
  io.Close(kBoundaryUnit);
  EndRun(run);
}

}  // namespace bravelt::ravel5
