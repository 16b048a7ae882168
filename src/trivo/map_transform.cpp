// Scale and rotation of the basin into the window's frame; the pier file "PIER.AUX" and the
// clipped boundary segments "GRANICA.AUX" of the final window.
#include <cmath>
#include <string>

#include "shared/real32.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

constexpr float kScaleLow = 0.99f;
constexpr float kScaleHigh = 1.01f;

void WriteLine80(Units& io, std::string text) {
  text.resize(80, ' ');
  io.Write(Console, "(A80)", text);
}

// Turns (x, y) about the window's origin. The offsets from the origin are kept in double, so
// that they are exact and an unrotated frame (cosine 1, sine 0) gives every point back to the
// last bit; each new coordinate is rounded once, and the point is overwritten only after both
// are formed.
void Rotate(const TrivoRun& run, float& x, float& y) {
  const double dx = double(x) - run.x0;
  const double dy = double(y) - run.y0;
  const float rotatedX = StoreReal(dx * run.cs + dy * run.sn + run.x0);
  const float rotatedY = StoreReal(dy * run.cs - dx * run.sn + run.y0);
  x = rotatedX;
  y = rotatedY;
}

// The next point after `from` with the given code (0 when there is none).
std::int32_t NextWithCode(const TrivoRun& run, std::int32_t from, std::int32_t code) {
  for (std::int32_t j = from + 1; j <= run.nmi; ++j) {
    if (run.code(j) == code)
      return j;
  }
  return 0;
}

// Points i and j in grid units, clipped to the square [0, S]; writes the segment unless it lies
// wholly beyond one side. Returns whether it was written.
bool WriteSegment(TrivoRun& run, Units& io, float w, std::int32_t i, std::int32_t j,
                  std::int32_t code) {
  float u1 = static_cast<float>((double(run.x(i)) - run.x0) * run.s / w);
  float v1 = static_cast<float>((double(run.y(i)) - run.y0) * run.s / w);
  float u2 = static_cast<float>((double(run.x(j)) - run.x0) * run.s / w);
  float v2 = static_cast<float>((double(run.y(j)) - run.y0) * run.s / w);
  std::int32_t iflag = 0;
  ClipSegment(run.s, u1, v1, u2, v2, iflag);
  if (iflag == 1)
    return false;
  io.Write(kGranicaUnit, "(4F7.2,I2)", u1, v1, u2, v2, code);
  return true;
}

// One move of an end onto a side of the square: p is the moving end's coordinate on the axis,
// q the other end's; c and c2 the coordinates on the other axis. Returns false when the other
// end is nearer than the side (the clipping stops there).
bool MoveEnd(float s, float& p, float q, float& c, float c2) {
  float e;
  if (p < 0.0f) {
    e = 0.0f;
  } else if (p > s) {
    e = s;
  } else {
    return true;
  }
  const float da = static_cast<float>(std::fabs(double(e) - p));
  const float db = static_cast<float>(std::fabs(double(q) - p));
  if (db < da)
    return false;
  const float t = static_cast<float>((double(e) - p) / (double(q) - p));
  p = e;
  c = static_cast<float>(double(c) + (double(c2) - c) * t);
  return true;
}

}  // namespace

void ClipSegment(float s, float& xa, float& ya, float& xb, float& yb, std::int32_t& iflag) {
  iflag = 0;
  if ((xa <= 0.0f && xb <= 0.0f) || (ya <= 0.0f && yb <= 0.0f) || (xa >= s && xb >= s) ||
      (ya >= s && yb >= s)) {
    iflag = 1;
    return;
  }
  if (!MoveEnd(s, xa, xb, ya, yb))
    return;
  if (!MoveEnd(s, xb, xa, yb, ya))
    return;
  if (!MoveEnd(s, ya, yb, xa, xb))
    return;
  MoveEnd(s, yb, ya, xb, xa);
}

void MapTransform(TrivoRun& run, Units& io) {
  if (run.scale < kScaleLow || run.scale > kScaleHigh) {
    for (std::int32_t i = 1; i <= run.nmi; ++i) {
      run.x(i) = static_cast<float>(double(run.x(i)) * run.scale);
      run.y(i) = static_cast<float>(double(run.y(i)) * run.scale);
    }
    for (std::int32_t k = 1; k <= run.np; ++k) {
      run.px1(k) = static_cast<float>(double(run.px1(k)) * run.scale);
      run.py1(k) = static_cast<float>(double(run.py1(k)) * run.scale);
      run.px2(k) = static_cast<float>(double(run.px2(k)) * run.scale);
      run.py2(k) = static_cast<float>(double(run.py2(k)) * run.scale);
    }
  }
  for (std::int32_t i = 1; i <= run.nmi; ++i) Rotate(run, run.x(i), run.y(i));
  Rotate(run, run.xc, run.yc);
  for (std::int32_t k = 1; k <= run.np; ++k) {
    Rotate(run, run.px1(k), run.py1(k));
    Rotate(run, run.px2(k), run.py2(k));
  }
  io.Write(Console, "(/)");
  WriteLine80(io, " Defining the region.");
  io.Write(Console, "(/)");
}

void WriteSegmentFiles(TrivoRun& run, Units& io) {
  if (run.np > 0) {
    io.Open(kPierUnit, "PIER.AUX", FileStatus::New);
    for (std::int32_t k = 1; k <= run.np; ++k) {
      io.Write(kPierUnit, "(4E15.5)", run.px1(k), run.py1(k), run.px2(k), run.py2(k));
    }
    io.Close(kPierUnit);
  }
  io.Write(Console, "(/)");
  WriteLine80(io, " Optimizing the region.");
  io.Write(Console, "(/)");

  const float w = static_cast<float>(double(run.x1) - run.x0);
  io.Open(kGranicaUnit, "GRANICA.AUX", FileStatus::New);

  // The boundary polylines, one per code.
  std::int32_t lastk = 0;
  for (std::int32_t k = 1; k <= 9; ++k) {
    for (std::int32_t i = 1; i <= run.nmi; ++i) {
      if (run.code(i) != k)
        continue;
      const std::int32_t j = NextWithCode(run, i, k);
      if (j == 0)
        break;
      if (WriteSegment(run, io, w, i, j, k))
        lastk = k;
    }
  }

  // The island rings, each closed through the extra slot behind the last point.
  const std::int32_t t = lastk == 1 ? 2 : 1;
  const std::int32_t closing = Add32(run.nmi, 1);
  for (std::int32_t k = 1 + kIslandCodeOffset; k <= run.kmax + kIslandCodeOffset; ++k) {
    std::int32_t kk = k - 10 + t;
    if (kk > 9)
      kk -= 9;
    bool first = true;
    for (std::int32_t i = 1; i <= run.nmi; ++i) {
      if (run.code(i) != k)
        continue;
      if (first) {
        run.x(closing) = run.x(i);
        run.y(closing) = run.y(i);
        first = false;
      }
      std::int32_t j = NextWithCode(run, i, k);
      if (j == 0)
        j = closing;
      WriteSegment(run, io, w, i, j, kk);
    }
  }
  io.Close(kGranicaUnit);
}

}  // namespace bravelt::trivo
