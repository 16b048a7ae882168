// libFuzzer harness: TRIVO's basin-file reading (see fuzz_entries.h for the input's layout).
#include <cstddef>
#include <cstdint>

#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bravelt::fuzz::TrivoBasinInput(data, size);
  return 0;
}
