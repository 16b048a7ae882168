// The basin's directory line ("GEOMET.AUX"), the basin file's geometry records ("USERM.AUX"),
// the point list and the piers.
#include <algorithm>
#include <array>
#include <string>

#include "platform/stop.h"
#include "shared/parse_numbers.h"
#include "shared/pause.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

constexpr std::int32_t kListingHeadingLines = 4;

// The basin file's path as a file name: the 30-character text without its trailing blanks.
std::string PathOf(const std::string& basin) {
  const auto end = basin.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : basin.substr(0, end + 1);
}

// The line moved left by `by` characters; its last `by` characters stay as they were.
void ShiftLeft(std::string& line, std::size_t by) {
  std::copy(line.begin() + static_cast<std::ptrdiff_t>(by), line.end(), line.begin());
}

[[noreturn]] void PointLimit(Units& io) {
  io.Write(Console, "(/)");
  io.Write(Console, "(' The number of lines  M+I  must be less than ',I4,'.')", kMaxPoints);
  EndProgram(0);
}

// Finds the basin's line in "SADA.AUX" (the first line beginning with the basin's base name)
// and copies it to "GEOMET.AUX". A name without an extension, or a listing that ends first, ends
// the run silently.
void FindDirectoryLine(TrivoRun& run, Units& io) {
  const std::string name = Substring(run.basin, 5, 16);
  std::int32_t k = 0;
  for (std::int32_t i = 1; i <= 12; ++i) {
    if (name[i - 1] == '.')
      k = i;
  }
  if (k <= 1)
    EndProgram(0);
  const std::string base = name.substr(0, static_cast<std::size_t>(k - 1));

  std::string line(80, ' ');
  for (std::int32_t i = 1; i <= kListingHeadingLines; ++i) io.Read(kListingUnit, "(A80)", line);
  for (std::int32_t r = 1; r <= kMaxListingRecords; ++r) {
    if (!io.ReadOrEof(kListingUnit, "(A80)", line))
      EndProgram(0);
    if (line.compare(0, base.size(), base) == 0) {
      io.Open(kGeometUnit, "GEOMET.AUX", FileStatus::Unknown);
      io.Write(kGeometUnit, "(A80)", line);
      io.Close(kGeometUnit);
      io.Close(kListingUnit);
      return;
    }
  }
}

// " Reading data from " and the path with a full stop behind its extension.
void ReadingMessage(TrivoRun& run, Units& io) {
  std::int32_t q = 0;
  for (std::int32_t i = 1; i <= 17; ++i) {
    if (run.basin[i - 1] == '.')
      q = i;
  }
  std::string name = run.basin;
  name.resize(80, ' ');
  name[Add32(q, 4) - 1] = '.';
  std::string message = " Reading data from " + Substring(name, 1, 17);
  message.resize(80, ' ');
  io.Write(Console, "(A80)", message);
  io.Write(Console, "(/)");
}

// An M or I record: its digit, its comma and its two numbers. Returns false for a bad record.
bool ReadPoint(TrivoRun& run, Units& io, std::string& line, bool island) {
  std::int32_t digit = 0;
  if (io.ReadTextStatus(line.substr(1, 1), "(I1)", digit) != 0)
    return false;
  run.nmi = Add32(run.nmi, 1);
  if (run.nmi > kMaxPoints)
    PointLimit(io);
  run.code(run.nmi) = island ? Add32(digit, kIslandCodeOffset) : digit;
  if (!island && digit < 1)
    return false;
  if (island)
    run.kmax = std::max(run.kmax, digit);
  if (line[2] != ',')
    return false;
  io.Write(kUsermUnit, "(A80)", line);
  ShiftLeft(line, 3);
  std::array<float, 2> vals{};
  if (!ParseNumbers(io, line, 80, 2, vals))
    return false;
  run.x(run.nmi) = vals[0];
  run.y(run.nmi) = vals[1];
  return true;
}

// A P record. Returns false for a bad record.
bool ReadPier(TrivoRun& run, Units& io, std::string& line) {
  run.np = Add32(run.np, 1);
  if (line[1] != ',')
    return false;
  io.Write(kUsermUnit, "(A80)", line);
  ShiftLeft(line, 2);
  std::array<float, 4> vals{};
  if (!ParseNumbers(io, line, 80, 4, vals))
    return false;
  run.px1(run.np) = vals[0];
  run.py1(run.np) = vals[1];
  run.px2(run.np) = vals[2];
  run.py2(run.np) = vals[3];
  return true;
}

}  // namespace

void WriteBadRecord(Units& io, std::int32_t row) {
  io.Write(Console, "(/)");
  io.Write(Console, "(1X,'Incorrect data in the row: ',I4,'.')", row);
  io.Write(Console, "(/)");
  PauseForEnter(io);
  EndProgram(0);
}

void ReadBasinFile(TrivoRun& run, Units& io) {
  if (io.OpenStatus(kBasinUnit, PathOf(run.basin), FileStatus::Old) != 0)
    EndProgram(0);
  if (io.OpenStatus(kListingUnit, "SADA.AUX", FileStatus::Old) != 0)
    EndProgram(0);
  FindDirectoryLine(run, io);

  io.Open(kUsermUnit, "USERM.AUX", FileStatus::Unknown);
  std::string line(80, ' ');
  io.Read(kBasinUnit, "(A80)", line);
  run.kmax = 0;
  run.nmi = 0;
  run.np = 0;
  io.Write(Console, "(/)");
  ReadingMessage(run, io);

  for (std::int32_t r = 2; r <= kMaxBasinRecords + 1; ++r) {
    if (!io.ReadOrEof(kBasinUnit, "(A80)", line))
      break;
    bool good = true;
    switch (line[0]) {
      case 'P':
        if (run.np < kMaxPiers)
          good = ReadPier(run, io, line);
        break;
      case 'H':
        io.Write(kUsermUnit, "(A80)", line);
        break;
      case 'M':
        good = ReadPoint(run, io, line, false);
        break;
      case 'I':
        good = ReadPoint(run, io, line, true);
        break;
      default:
        break;
    }
    if (!good)
      WriteBadRecord(io, r);
  }

  if (run.nmi == 0) {
    io.Write(Console, "(' No boundary point is identified.',/)");
    EndProgram(0);
  }
  io.Close(kBasinUnit);
  io.Close(kUsermUnit);
}

}  // namespace bravelt::trivo
