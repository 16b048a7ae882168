// The frame of every program: the body runs with a fresh unit table; a stop closes the units,
// writes its message on standard error and gives the exit status.
#include "shared/program.h"

#include <unistd.h>

#include <exception>
#include <string>
#include <string_view>

#include "platform/standard_output.h"
#include "platform/stop.h"
#include "platform/text_screen.h"
#include "platform/write_all.h"

namespace bravelt {

namespace {

void WriteError(std::string_view message) {
  WriteAll(2, message);
}

}  // namespace

int RunMain(int argc, char** argv, ProgramBody body) {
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
  // changed them; the screen keeps what the program left on it.
  TextScreen::RecoverAfterStop();
  FlushOutput();
  WriteError(message);
  return status;
}

}  // namespace bravelt
