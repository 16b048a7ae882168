// TRIVO's basin-file reading driven by an arbitrary basin file, in a private directory that
// holds a fixed window ("DOMAIN.AUX") and directory listing ("SADA.AUX").
#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>

#include "fuzz_entries.h"
#include "fuzz_support.h"
#include "platform/command_line.h"
#include "platform/stop.h"
#include "shared/record.h"
#include "trivo/trivo.h"

namespace bravelt::fuzz {

namespace {

// A window of 20 x 20 cells over the square (0..100, 0..100) of the map, unrotated and
// unscaled, with the flooding cursor in its middle.
constexpr std::string_view kBasinPath = "DOC\\GULF.BAY";
constexpr std::string_view kDomain =
    "DOC\\GULF.BAY                  \r\n"
    "20,20,1.0,0.0,1.0\r\n"
    "0.0,100.0,0.0,50.0,50.0\r\n";
constexpr std::string_view kListing =
    "\r\n"
    " Volume in drive C has no label\r\n"
    " Directory of C:\\BRAVELT\\DOC\r\n"
    "\r\n"
    "GULF     BAY      2417 12-31-26  10:00a\r\n"
    "        1 file(s)       2417 bytes\r\n";

void PrepareDirectory(const std::string& dir, bool marker, std::string_view basin) {
  ClearDirectory(dir, {});
  WriteBytes(dir + "/DOMAIN.AUX", kDomain);
  WriteBytes(dir + "/SADA.AUX", kListing);
  if (marker)
    WriteBytes(dir + "/DOMAIN.BAU", "");
  ::mkdir((dir + "/DOC").c_str(), 0777);
  WriteBytes(dir + "/DOC/GULF.BAY", basin);
}

// The state that TRIVO's start-up leaves for the basin reading.
void ReadBasinOnly(Units& io) {
  auto run = std::make_unique<trivo::TrivoRun>();
  run->basin = std::string(kBasinPath);
  run->basin.resize(30, ' ');
  run->code.fill(trivo::UnusedPoint);
  run->g.set(20, 20);
  run->s = 19.0f;
  trivo::ReadBasinFile(*run, io);
}

}  // namespace

void TrivoBasinInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t mode = size > 0 ? data[0] : 0;
  const bool whole_run = (mode & 1) != 0;
  const bool marker = (mode & 2) != 0;
  const std::string& dir = WorkDirectory("trivo");
  PrepareDirectory(dir, marker, std::string_view(reinterpret_cast<const char*>(data), size));
  InDirectory here(dir);
  if (!here.entered())
    return;

  QuietConsole quiet;
  Units io;
  try {
    if (whole_run) {
      CommandLine args;
      trivo::TrivoMain(io, args);
    } else {
      ReadBasinOnly(io);
    }
  } catch (const Stop&) {
    // A normal end deep in a phase, a run-time error or a failed check: all are outcomes.
  }
  try {
    io.close_all();
  } catch (const Stop&) {
  }
}

}  // namespace bravelt::fuzz
