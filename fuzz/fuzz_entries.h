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
// second the number of array elements, the third where the records come from and how the
// statements ask for failures (a file read with a status, with an end-of-file branch, or
// stopping; an internal record; the console); the rest is the records (or, for the output
// cases, the raw bytes of the values written).
void RecordReaderInput(const std::uint8_t* data, std::size_t size);

// The input is the basin file "DOC\GULF.BAY", beside a directory listing that names it. Its
// first record is not interpreted by TRIVO, so its first bytes choose the run: bit 0 of the
// first byte runs the whole TRIVO main flow instead of the basin reading alone, bit 1 adds the
// marker "DOMAIN.BAU", bit 2 takes the window's size and flooding cursor from bytes 2 to 5,
// bit 3 rotates and scales the map, bit 4 makes the window wider than 300 (the size warning),
// bit 5 takes the sizes of bit 2 as signed bytes (empty, negative and one-cell windows).
void TrivoBasinInput(const std::uint8_t* data, std::size_t size);

}  // namespace bravelt::fuzz
