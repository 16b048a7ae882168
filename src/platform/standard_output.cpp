#include "platform/standard_output.h"

#include <cstddef>
#include <string>

#include "platform/write_all.h"

namespace bravelt {

namespace {

// The buffer is written out when it would grow beyond this.
constexpr std::size_t kOutputBlock = 16384;

// Never destroyed: the terminal is given back, through this buffer, by a handler that runs at
// exit, after the destructors of objects made later than its registration.
std::string& Pending() {
  static std::string* const kPending = new std::string;
  return *kPending;
}

}  // namespace

bool BufferOutput(std::string_view bytes) {
  std::string& pending = Pending();
  if (pending.size() + bytes.size() > kOutputBlock) {
    bool ok = FlushOutput();
    if (bytes.size() > kOutputBlock)
      return WriteAll(1, bytes) && ok;
    pending.append(bytes);
    return ok;
  }
  pending.append(bytes);
  return true;
}

bool FlushOutput() {
  std::string& pending = Pending();
  bool ok = WriteAll(1, pending);
  pending.clear();
  return ok;
}

}  // namespace bravelt
