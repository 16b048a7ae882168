// In-process entry points that drive the record facility and TRIVO's basin-file reading with
// arbitrary bytes. The libFuzzer harnesses call them, and so does the regression test that
// replays every input kept under fuzz/regressions. A run ends normally, with a status or with
// a program stop; anything else (a crash, a sanitizer report, an uncaught exception) is a
// finding.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bravelt::fuzz {

// The first byte picks a record format (with its items) from the formats the programs use, the
// second the number of array elements, the third how the statements ask for failures (status,
// end-of-file branch, stop, internal record); the rest is the file's contents (or, for the
// output cases, the raw bytes of the values written).
void RecordReaderInput(const std::uint8_t* data, std::size_t size);

// The input is the basin file "DOC\GULF.BAY" of a fixed window and directory listing. Bit 0 of
// the first byte (which lies in the basin file's first record, which is not interpreted) runs
// the whole TRIVO main flow instead of the basin reading alone; bit 1 adds the marker
// "DOMAIN.BAU".
void TrivoBasinInput(const std::uint8_t* data, std::size_t size);

}  // namespace bravelt::fuzz
