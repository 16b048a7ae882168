/*
 * Opens, reads and closes the unit within one call.
 */
#include "shared/screen_colours.h"

namespace bravelt {

std::optional<ScreenColours> ReadScreenColours(Units& io, int unit) {
  // Any failed open, not only a missing file, yields no colours.
  if (io.OpenStatus(unit, "INDCOL.DAT", FileStatus::Old) != kStatusOk)
    return std::nullopt;
  ScreenColours colours;
  io.Read(unit, kFree, colours.background, colours.text);
  io.Close(unit);
  return colours;
}

}  // namespace bravelt
