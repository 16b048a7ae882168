// libFuzzer harness: the record reader and writer (see fuzz_entries.h for the input's layout).
#include <cstddef>
#include <cstdint>

#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bravelt::fuzz::RecordReaderInput(data, size);
  return 0;
}
