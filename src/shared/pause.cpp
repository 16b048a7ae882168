// The ENTER pause after error messages.
#include "shared/pause.h"

namespace bravelt {

void PauseForEnter(Units& io) {
  io.write(Console, "(/,' Press ENTER to continue ',\\)");
  io.read(Console, Free);
  io.write(Console, "(/)");
}

}  // namespace bravelt
