#include "shared/window_frame.h"

#include "shared/real32.h"

namespace bravelt {

namespace {

// A scale within these bounds leaves the map as it is.
constexpr float kScaleLow = 0.99f;
constexpr float kScaleHigh = 1.01f;

}  // namespace

bool ScalesTheMap(float scale) {
  return scale < kScaleLow || scale > kScaleHigh;
}

float Scaled(float value, float scale) {
  return StoreReal(double(value) * scale);
}

void RotateAboutOrigin(float x0, float y0, float cosine, float sine, float& x, float& y) {
  const double dx = double(x) - x0;
  const double dy = double(y) - y0;
  const float turnedX = StoreReal(dx * cosine + dy * sine + x0);
  const float turnedY = StoreReal(dy * cosine - dx * sine + y0);
  x = turnedX;
  y = turnedY;
}

}  // namespace bravelt
