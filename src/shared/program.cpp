// The frame of every program: the body runs with a fresh unit table; a stop closes the units,
// writes its message on standard error and gives the exit status.
#include "shared/program.h"

#include <unistd.h>

#include <exception>
#include <string>
#include <string_view>

#include "platform/stop.h"
#include "platform/text_screen.h"

namespace bravelt {

namespace {

void WriteError(std::string_view message) {
  while (!message.empty()) {
    ssize_t n = ::write(2, message.data(), message.size());
    if (n <= 0)
      return;
    message.remove_prefix(static_cast<std::size_t>(n));
  }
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
    if (status != 0)
      text_screen::RecoverAfterStop();
  } catch (const std::exception& e) {
    // Not a stop of the program's own (memory exhausted, say): still close the units and tell.
    status = kExitCheckFailure;
    message = std::string("\r\nrun-time error: ") + e.what() + "\r\n\r\n";
    text_screen::RecoverAfterStop();
  }
  try {
    io.CloseAll();
  } catch (const Stop& stop) {
    if (message.empty())
      message = stop.message;
  }
  WriteError(message);
  return status;
}

}  // namespace bravelt
