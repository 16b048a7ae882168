// One open-boundary segment, as a record of "OPBOUN.AUX" holds it: CONGRID writes the record
// for every stretch where the water region reaches the window's edge, RAVEL5 reads it and
// writes it again with the flow across the segment.
#pragma once

#include <cstdint>

namespace bravelt {

struct OpenBoundarySegment {
  std::int32_t i0 = 0, j0 = 0;  // the first knot
  std::int32_t rowStep = 0, columnStep = 0;
  std::int32_t stepSign = 1;
  std::int32_t lengthLessOne = 0;  // the segment has lengthLessOne + 1 knots
  float flow = 0.0f;
  std::int32_t flowSign = 1;
  std::int16_t boundaryType = 1;
  std::int32_t spare = 1;
};

}  // namespace bravelt
