// The ENTER pause after error messages.
#include "shared/pause.h"

namespace bravelt {

void PauseForEnter(Units& io) {
  io.Write(Console, "(/,' Press ENTER to continue ',\\)");
  io.Read(Console, kFree);
  io.Write(Console, "(/)");
}

}  // namespace bravelt
