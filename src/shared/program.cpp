// The frame of every program: the body runs with a fresh unit table; a stop closes the units,
// writes its message on standard error and gives the exit status; every end, a signal too, gives
// the terminal back.
#include "shared/program.h"

#include <unistd.h>

#include <exception>
#include <string>
#include <string_view>

#include "platform/standard_output.h"
#include "platform/stop.h"
#include "platform/terminal.h"
#include "platform/write_all.h"

namespace bravelt {

namespace {

void WriteError(std::string_view message) {
  WriteAll(2, message);
}

}  // namespace

int RunMain(int argc, char** argv, ProgramBody body) {
  // However the program ends, the terminal it borrowed is given back as the user had it.
  terminal::GuardEnds();
  CommandLine args{argc, argv};
  Units io;
  int status;
  std::string message;
  try {
    status = body(io, args);
  } catch (const Stop& stop) {
    status = stop.status;
    message = stop.message;
  } catch (const std::exception& e) {
    // Not a stop of the program's own (memory exhausted, say): still close the units and tell.
    status = kExitCheckFailure;
    message = std::string("\r\nrun-time error: ") + e.what() + "\r\n\r\n";
  }
  try {
    io.CloseAll(status == 0 ? Units::RunEnd::Normal : Units::RunEnd::Failed);
  } catch (const Stop& stop) {
    // A file that could not be completed at the end fails a run that had gone well.
    if (message.empty()) {
      status = stop.status;
      message = stop.message;
    }
  }
  // Every end gives the terminal back usable: plain colours and a visible cursor where the run
  // changed them, and the keyboard in its own mode; the screen keeps what the program left on it.
  terminal::GiveBack();
  FlushOutput();
  WriteError(message);
  return status;
}

}  // namespace bravelt
