// The frame of the map in the window: the basin's coordinates are scaled and then turned about
// the window's origin, in TRIVO for the basin's points and in MENU for the tracer points.
#pragma once

namespace bravelt {

// Whether the scale changes the map: one within a percent of 1 leaves it as it is.
bool ScalesTheMap(float scale);

// The value times the scale, rounded once where it is stored.
float Scaled(float value, float scale);

// Turns (x, y) about the origin (x0, y0) by the angle whose cosine and sine are given. The
// offsets from the origin are kept in double, so that they are exact and an unturned frame
// (cosine 1, sine 0) gives every point back to the last bit; each new coordinate is rounded
// once, and the point is overwritten only after both are formed.
void RotateAboutOrigin(float x0, float y0, float cosine, float sine, float& x, float& y);

}  // namespace bravelt
