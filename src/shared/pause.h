// The ENTER pause after error messages.
#pragma once

#include "shared/record.h"

namespace bravelt {

// Writes (/,' Press ENTER to continue ',\), reads one console record, writes (/).
void PauseForEnter(Units& io);

}  // namespace bravelt
