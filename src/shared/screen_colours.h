// The colours of the boxed screens: "INDCOL.DAT" holds them as one free-list record, the
// background colour, then the text colour.
#pragma once

#include <cstdint>
#include <optional>

#include "shared/record.h"

namespace bravelt {

struct ScreenColours {
  std::int32_t background = 0;
  std::int32_t text = 0;
};

// Reads "INDCOL.DAT" on the unit and closes it again; nothing when the file is missing.
std::optional<ScreenColours> ReadScreenColours(Units& io, int unit);

}  // namespace bravelt
