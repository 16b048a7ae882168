// TRIVO's basin-file reading driven by an arbitrary basin file, in a private directory that
// holds a window ("DOMAIN.AUX") and a directory listing ("SADA.AUX"); the console answers
// every pause with ENTER.
#include <sys/stat.h>

#include <cstdio>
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

constexpr std::string_view kBasinPath = "DOC\\GULF.BAY";

// The window: by default 20 x 20 cells over the square (0..100, 0..100) of the map, unrotated
// and unscaled, with the flooding cursor in its middle.
struct Window {
  int nr = 20, nc = 20;
  double cs = 1.0, sn = 0.0, scale = 1.0;
  double x1 = 100.0, xc = 50.0, yc = 50.0;
};

// Bits of the first byte: 1 the whole run, 2 the marker "DOMAIN.BAU", 4 the window's size and
// cursor from bytes 2 to 5 (with 32 as well, the sizes are signed bytes), 8 a rotated and
// scaled map, 16 a window wider than 300 (the size warning).
Window WindowOf(const std::uint8_t* data, std::size_t size) {
  Window w;
  const std::uint8_t mode = data[0];
  if ((mode & 4) != 0 && size >= 5) {
    if ((mode & 32) != 0) {  // any size from -128 to 127: empty, negative and one-cell windows
      w.nr = static_cast<std::int8_t>(data[1]);
      w.nc = static_cast<std::int8_t>(data[2]);
    } else {  // 3 to 72: beyond the capacity of 5000 cells too
      w.nr = 3 + data[1] % 70;
      w.nc = 3 + data[2] % 70;
    }
    w.xc = data[3] * 100.0 / 255.0;
    w.yc = data[4] * 100.0 / 255.0;
  }
  if ((mode & 8) != 0) {
    w.cs = 0.866025;
    w.sn = 0.5;
    w.scale = 0.98;
  }
  if ((mode & 16) != 0)
    w.x1 = 400.0;
  return w;
}

std::string DomainFile(const Window& w) {
  char text[160];
  std::snprintf(text, sizeof text, "%d,%d,%.6f,%.6f,%.6f\r\n0.0,%.3f,0.0,%.3f,%.3f\r\n", w.nr, w.nc,
                w.cs, w.sn, w.scale, w.x1, w.xc, w.yc);
  std::string path(kBasinPath);
  path.resize(30, ' ');
  return path + "\r\n" + text;
}

constexpr std::string_view kListing =
    "\r\n"
    " Volume in drive C has no label\r\n"
    " Directory of C:\\BRAVELT\\DOC\r\n"
    "\r\n"
    "GULF     BAY      2417 12-31-26  10:00a\r\n"
    "        1 file(s)       2417 bytes\r\n";

void PrepareDirectory(const std::string& dir, const Window& w, bool marker,
                      std::string_view basin) {
  ClearDirectory(dir, {});
  WriteBytes(dir + "/DOMAIN.AUX", DomainFile(w));
  WriteBytes(dir + "/SADA.AUX", kListing);
  if (marker)
    WriteBytes(dir + "/DOMAIN.BAU", "");
  ::mkdir((dir + "/DOC").c_str(), 0777);
  WriteBytes(dir + "/DOC/GULF.BAY", basin);
}

// The state that TRIVO's start-up leaves for the basin reading.
void ReadBasinOnly(Units& io) {
  auto run = std::make_unique<trivo::TrivoRun>();
  run->basinPath = std::string(kBasinPath);
  run->basinPath.resize(trivo::kBasinPathLength, ' ');
  run->pointCode.Fill(trivo::kUnusedPoint);
  run->grid.Set(20, 20);
  run->gridSide = 19.0f;
  trivo::ReadBasinFile(*run, io);
}

}  // namespace

void TrivoBasinInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t mode = size > 0 ? data[0] : 0;
  const bool wholeRun = (mode & 1) != 0;
  const bool marker = (mode & 2) != 0;
  const Window window = size > 0 ? WindowOf(data, size) : Window{};
  const std::string& dir = WorkDirectory("trivo");
  PrepareDirectory(dir, window, marker,
                   std::string_view(reinterpret_cast<const char*>(data), size));
  InDirectory here(dir);
  if (!here.Entered())
    return;

  QuietConsole quiet;
  Units io;
  try {
    if (wholeRun) {
      CommandLine args;
      trivo::TrivoMain(io, args);
    } else {
      ReadBasinOnly(io);
    }
  } catch (const Stop&) {
    // A normal end deep in a phase, a run-time error or a failed check: all are outcomes.
  }
  try {
    io.CloseAll();
  } catch (const Stop&) {
  }
}

}  // namespace bravelt::fuzz
