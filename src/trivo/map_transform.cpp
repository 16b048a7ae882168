// Scale and rotation of the basin into the window's frame; the pier file "PIER.AUX" and the
// clipped boundary segments "GRANICA.AUX" of the final window.
#include <cmath>
#include <string>

#include "shared/real32.h"
#include "shared/window_frame.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

// Island rings take the segment codes after the boundary codes, starting at this one, or at the
// next when code 1 was the last boundary code written.
constexpr std::int32_t kFirstIslandSegmentCode = 1;

void WriteLine80(Units& io, std::string text) {
  text.resize(kLineLength, ' ');
  io.Write(Console, "(A80)", text);
}

void ScaleBy(float scale, float& value) {
  value = Scaled(value, scale);
}

// Turns (x, y) about the window's origin.
void Rotate(const TrivoRun& run, float& x, float& y) {
  RotateAboutOrigin(run.x0, run.y0, run.cosine, run.sine, x, y);
}

// Points `from` and `to` in grid units, clipped to the window's square; writes the segment
// unless it lies wholly beyond one side. Returns whether it was written.
bool WriteSegment(TrivoRun& run, Units& io, float width, std::int32_t from, std::int32_t to,
                  std::int32_t code) {
  auto gridUnits = [&](float value, float origin) {
    return StoreReal((double(value) - origin) * run.gridSide / width);
  };
  const std::optional<Segment> clipped =
      ClipSegment(run.gridSide, {gridUnits(run.x(from), run.x0), gridUnits(run.y(from), run.y0),
                                 gridUnits(run.x(to), run.x0), gridUnits(run.y(to), run.y0)});
  if (!clipped)
    return false;
  io.Write(kGranicaUnit, "(4F7.2,I2)", clipped->xa, clipped->ya, clipped->xb, clipped->yb, code);
  return true;
}

// Moves an end onto the side of the square that it lies beyond on one axis: `moving` is the
// moving end's coordinate on that axis, `other` the other end's; `across` and `otherAcross` the
// two ends' coordinates on the other axis. Returns false when the other end is nearer than the
// side, where the clipping stops.
bool MoveEnd(float side, float& moving, float other, float& across, float otherAcross) {
  float edge;
  if (moving < 0.0f) {
    edge = 0.0f;
  } else if (moving > side) {
    edge = side;
  } else {
    return true;
  }
  const float toEdge = StoreReal(std::fabs(double(edge) - moving));
  const float toOther = StoreReal(std::fabs(double(other) - moving));
  if (toOther < toEdge)
    return false;
  const float fraction = StoreReal((double(edge) - moving) / (double(other) - moving));
  moving = edge;
  across = StoreReal(double(across) + (double(otherAcross) - across) * fraction);
  return true;
}

bool WhollyBeyondOneSide(float side, const Segment& segment) {
  const auto [xa, ya, xb, yb] = segment;
  return (xa <= 0.0f && xb <= 0.0f) || (ya <= 0.0f && yb <= 0.0f) || (xa >= side && xb >= side) ||
         (ya >= side && yb >= side);
}

void WritePierFile(const TrivoRun& run, Units& io) {
  io.Open(kPierUnit, "PIER.AUX", FileStatus::New);
  for (std::int32_t k = 1; k <= run.pierCount; ++k) {
    const Pier& pier = run.piers(k);
    io.Write(kPierUnit, "(4E15.5)", pier.x1, pier.y1, pier.x2, pier.y2);
  }
  io.Close(kPierUnit);
}

// The boundary polylines, one per code, each in file order of its points. Returns the last
// code of which a segment was written (0 when none was).
std::int32_t WriteBoundarySegments(TrivoRun& run, Units& io, float width) {
  std::int32_t lastCode = 0;
  for (std::int32_t code = 1; code <= kMaxBoundaryCode; ++code) {
    const auto hasCode = [&](std::int32_t p) { return run.pointCode(p) == code; };
    ForEachLink(run, hasCode, false, [&](std::int32_t p, std::int32_t next) {
      if (next != 0 && WriteSegment(run, io, width, p, next, code))
        lastCode = code;
    });
  }
  return lastCode;
}

// The island rings, each closed from its last point back to its first.
void WriteIslandSegments(TrivoRun& run, Units& io, float width, std::int32_t lastBoundaryCode) {
  const std::int32_t firstCode =
      lastBoundaryCode == 1 ? kFirstIslandSegmentCode + 1 : kFirstIslandSegmentCode;
  for (std::int32_t island = 1; island <= run.islandCount; ++island) {
    std::int32_t segmentCode = island - 1 + firstCode;
    if (segmentCode > kMaxBoundaryCode)
      segmentCode -= kMaxBoundaryCode;
    const auto onRing = [&](std::int32_t p) {
      return run.pointCode(p) == island + kIslandCodeOffset;
    };
    ForEachLink(run, onRing, true, [&](std::int32_t p, std::int32_t next) {
      WriteSegment(run, io, width, p, next, segmentCode);
    });
  }
}

}  // namespace

std::optional<Segment> ClipSegment(float side, Segment segment) {
  if (WhollyBeyondOneSide(side, segment))
    return std::nullopt;
  // End A, then end B on the x axis, then the same on the y axis, each on the ends as the moves
  // before it left them.
  auto& [xa, ya, xb, yb] = segment;
  if (MoveEnd(side, xa, xb, ya, yb) && MoveEnd(side, xb, xa, yb, ya) &&
      MoveEnd(side, ya, yb, xa, xb)) {
    MoveEnd(side, yb, ya, xb, xa);
  }
  return segment;
}

void MapTransform(TrivoRun& run, Units& io) {
  if (ScalesTheMap(run.scale)) {
    for (std::int32_t p = 1; p <= run.pointCount; ++p) {
      ScaleBy(run.scale, run.x(p));
      ScaleBy(run.scale, run.y(p));
    }
    for (std::int32_t k = 1; k <= run.pierCount; ++k) {
      Pier& pier = run.piers(k);
      for (float* value : {&pier.x1, &pier.y1, &pier.x2, &pier.y2}) ScaleBy(run.scale, *value);
    }
  }
  for (std::int32_t p = 1; p <= run.pointCount; ++p) Rotate(run, run.x(p), run.y(p));
  Rotate(run, run.cursorX, run.cursorY);
  for (std::int32_t k = 1; k <= run.pierCount; ++k) {
    Rotate(run, run.piers(k).x1, run.piers(k).y1);
    Rotate(run, run.piers(k).x2, run.piers(k).y2);
  }
  io.Write(Console, "(/)");
  WriteLine80(io, " Defining the region.");
  io.Write(Console, "(/)");
}

void WriteSegmentFiles(TrivoRun& run, Units& io) {
  if (run.pierCount > 0)
    WritePierFile(run, io);
  io.Write(Console, "(/)");
  WriteLine80(io, " Optimizing the region.");
  io.Write(Console, "(/)");

  const float width = StoreReal(double(run.x1) - run.x0);
  io.Open(kGranicaUnit, "GRANICA.AUX", FileStatus::New);
  const std::int32_t lastBoundaryCode = WriteBoundarySegments(run, io, width);
  WriteIslandSegments(run, io, width, lastBoundaryCode);
  io.Close(kGranicaUnit);
}

}  // namespace bravelt::trivo
