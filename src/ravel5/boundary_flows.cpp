// The flows of the fitted current through the open-boundary segments of "OPBOUN.AUX",
// written again to "OPBOUN.AUX" (magnitude and sign) and to "REST.AUX" (signed flow).
//
// Nothing of the user's files is given up before the new ones are complete. Every segment of
// "OPBOUN.AUX", however many CONGRID wrote, is read and decided first: a segment whose outward
// side cannot be told, or whose cells lie outside the grid, ends the run with a message and
// leaves both files as they were. The new files are then written beside the old ones and take
// their places only when both are written in full; a failure on the way (a full disk, a
// directory in the place of "REST.AUX") drops them and leaves the old files as they were.
#include <cmath>
#include <vector>

#include "platform/checked.h"
#include "ravel5/ravel5_run.h"
#include "shared/open_boundary_segment.h"
#include "shared/pause.h"
#include "shared/real32.h"

namespace bravelt::ravel5 {

namespace {

enum class Decision { Decided, BothSidesInMesh, OutsideGrid };

// Boundary types from this one on carry no flow.
constexpr std::int16_t kFirstZeroFlowType = 3;
// The spare last field of a rewritten "OPBOUN.AUX" record.
constexpr std::int32_t kRewrittenSpare = 0;
// Both files take the same format; "REST.AUX" gets no item for the last field.
constexpr std::string_view kSegmentFormat = "(6I4,E13.4,3I4)";

bool InGrid(const Ravel5Run& run, std::int32_t i, std::int32_t j) {
  return i >= 1 && i <= run.grid.nr && j >= 1 && j <= run.grid.nc;
}

// Every segment of the file, in order, until its end; the flow and flow sign read are replaced
// by the decision, the last field is not read.
std::vector<OpenBoundarySegment> ReadSegments(Units& io) {
  std::vector<OpenBoundarySegment> segments;
  for (;;) {
    OpenBoundarySegment s;
    if (!io.ReadOrEof(kBoundaryUnit, kFree, s.i0, s.j0, s.rowStep, s.columnStep, s.stepSign,
                      s.lengthLessOne, s.flow, s.flowSign, s.boundaryType))
      return segments;
    segments.push_back(s);
  }
}

// The flow across the segment, its sign toward the side outside the mesh, and the flow sign.
Decision DecideSegment(Ravel5Run& run, OpenBoundarySegment& s) {
  const std::int32_t n2 = Div32(s.lengthLessOne, 2);
  const std::int32_t stepI = Mul32(s.rowStep, s.stepSign);
  const std::int32_t stepJ = Mul32(s.columnStep, s.stepSign);
  float flow = 0.0f;
  for (std::int32_t l = 0; l <= s.lengthLessOne; ++l) {
    const std::int32_t i = Add32(s.i0, Mul32(l, stepI));
    const std::int32_t j = Add32(s.j0, Mul32(l, stepJ));
    if (!InGrid(run, i, j))
      return Decision::OutsideGrid;
    // Along the first index the flow across is V, along the second U.
    const float value =
        s.columnStep == 0 ? Field(run, kFittedVLayer, i, j) : Field(run, kFittedULayer, i, j);
    flow = StoreReal(static_cast<double>(value) + flow);
  }

  // The side cells of the middle knot, one on each side of the segment.
  const std::int32_t mi = Add32(s.i0, Mul32(n2, s.rowStep));
  const std::int32_t mj = Add32(s.j0, Mul32(n2, s.columnStep));
  const std::int32_t i1 = Add32(mi, s.columnStep), j1 = Add32(mj, s.rowStep);
  const std::int32_t i2 = Sub32(mi, s.columnStep), j2 = Sub32(mj, s.rowStep);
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

void TellUndecided(Units& io, std::size_t k, Decision why) {
  io.Write(Console, "(' The open boundary segment',I3,' of OPBOUN.AUX cannot be decided:')",
           Checked32(static_cast<std::int64_t>(k)));
  if (why == Decision::BothSidesInMesh)
    io.Write(Console, "(' both of its side cells lie in the mesh.')");
  else
    io.Write(Console, "(' a knot or a side cell of it lies outside the grid.')");
  io.Write(Console, "(' OPBOUN.AUX and REST.AUX are left as they were.')");
  PauseForEnter(io);
}

}  // namespace

int WriteBoundaryFlows(Units& io, Ravel5Run& run) {
  if (io.OpenStatus(kBoundaryUnit, "OPBOUN.AUX", FileStatus::Old) != 0)
    return 0;  // no open boundaries
  std::vector<OpenBoundarySegment> segments = ReadSegments(io);
  io.Close(kBoundaryUnit);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Decision why = DecideSegment(run, segments[k]);
    if (why != Decision::Decided) {
      TellUndecided(io, k + 1, why);
      return kExitIoError;
    }
  }

  io.OpenReplacement(kBoundaryUnit, "OPBOUN.AUX");
  io.OpenReplacement(kRestUnit, "REST.AUX");
  for (OpenBoundarySegment& s : segments) {
    s.spare = kRewrittenSpare;
    io.Write(kBoundaryUnit, kSegmentFormat, s.i0, s.j0, s.rowStep, s.columnStep, s.stepSign,
             s.lengthLessOne, std::fabs(s.flow), s.flowSign, s.boundaryType, s.spare);
    io.Write(kRestUnit, kSegmentFormat, s.i0, s.j0, s.rowStep, s.columnStep, s.stepSign,
             s.lengthLessOne, s.flow, s.flowSign, s.boundaryType);
  }
  // Both complete before either takes the place of an old file.
  io.CloseTogether({kBoundaryUnit, kRestUnit});
  return 0;
}

}  // namespace bravelt::ravel5
