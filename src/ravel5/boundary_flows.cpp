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
#include <optional>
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
    OpenBoundarySegment segment;
    if (!io.ReadOrEof(kBoundaryUnit, kFree, segment.i0, segment.j0, segment.rowStep,
                      segment.columnStep, segment.stepSign, segment.lengthLessOne, segment.flow,
                      segment.flowSign, segment.boundaryType))
      return segments;
    segments.push_back(segment);
  }
}

// The sum of the fitted current across the segment over its knots; nothing when a knot lies
// outside the grid.
std::optional<float> FlowAcross(Ravel5Run& run, const OpenBoundarySegment& segment) {
  const std::int32_t stepI = Mul32(segment.rowStep, segment.stepSign);
  const std::int32_t stepJ = Mul32(segment.columnStep, segment.stepSign);
  float flow = 0.0f;
  for (std::int32_t l = 0; l <= segment.lengthLessOne; ++l) {
    const std::int32_t i = Add32(segment.i0, Mul32(l, stepI));
    const std::int32_t j = Add32(segment.j0, Mul32(l, stepJ));
    if (!InGrid(run, i, j))
      return std::nullopt;
    // Along the first index the flow across is V, along the second U.
    const float value =
        segment.columnStep == 0 ? Field(run, kFittedVLayer, i, j) : Field(run, kFittedULayer, i, j);
    flow = StoreReal(static_cast<double>(value) + flow);
  }
  return flow;
}

// The flow across the segment, its sign toward the side outside the mesh, and the flow sign.
Decision DecideSegment(Ravel5Run& run, OpenBoundarySegment& segment) {
  const std::optional<float> across = FlowAcross(run, segment);
  if (!across)
    return Decision::OutsideGrid;
  float flow = *across;

  // The side cells of the middle knot, one on each side of the segment.
  const std::int32_t middle = Div32(segment.lengthLessOne, 2);
  const std::int32_t middleRow = Add32(segment.i0, Mul32(middle, segment.rowStep));
  const std::int32_t middleColumn = Add32(segment.j0, Mul32(middle, segment.columnStep));
  const std::int32_t firstRow = Add32(middleRow, segment.columnStep);
  const std::int32_t firstColumn = Add32(middleColumn, segment.rowStep);
  const std::int32_t secondRow = Sub32(middleRow, segment.columnStep);
  const std::int32_t secondColumn = Sub32(middleColumn, segment.rowStep);
  if (!InGrid(run, firstRow, firstColumn) || !InGrid(run, secondRow, secondColumn))
    return Decision::OutsideGrid;
  // The flow keeps its sign when the first side cell lies outside the mesh.
  if (CellCode(run, firstRow, firstColumn) != 0) {
    if (CellCode(run, secondRow, secondColumn) != 0)
      return Decision::BothSidesInMesh;
    flow = -flow;
  }

  if (segment.boundaryType < kFirstZeroFlowType) {
    segment.flowSign = flow >= 0.0f ? 1 : -1;
  } else {
    flow = 0.0f;
    segment.flowSign = 1;
  }
  segment.flow = flow;
  return Decision::Decided;
}

void TellUndecided(Units& io, std::size_t number, Decision why) {
  io.Write(Console, "(' The open boundary segment',I3,' of OPBOUN.AUX cannot be decided:')",
           Checked32(static_cast<std::int64_t>(number)));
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
  for (OpenBoundarySegment& segment : segments) {
    segment.spare = kRewrittenSpare;
    io.Write(kBoundaryUnit, kSegmentFormat, segment.i0, segment.j0, segment.rowStep,
             segment.columnStep, segment.stepSign, segment.lengthLessOne, std::fabs(segment.flow),
             segment.flowSign, segment.boundaryType, segment.spare);
    io.Write(kRestUnit, kSegmentFormat, segment.i0, segment.j0, segment.rowStep, segment.columnStep,
             segment.stepSign, segment.lengthLessOne, segment.flow, segment.flowSign,
             segment.boundaryType);
  }
  // Both complete before either takes the place of an old file.
  io.CloseTogether({kBoundaryUnit, kRestUnit});
  return 0;
}

}  // namespace bravelt::ravel5
