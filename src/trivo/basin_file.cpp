// The basin's directory line ("GEOMET.AUX"), the basin file's geometry records ("USERM.AUX"),
// the point list and the piers.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/stop.h"
#include "shared/parse_numbers.h"
#include "shared/pause.h"
#include "shared/text_fields.h"
#include "trivo/trivo.h"

namespace bravelt::trivo {

namespace {

constexpr std::int32_t kListingHeadingLines = 4;
// The 8.3 file name stands in characters 5 to 16 of the basin's path.
constexpr std::int32_t kNameFirst = 5;
constexpr std::int32_t kNameLast = 16;
// The reading message shows the path up to this character, with the extension's full stop.
constexpr std::int32_t kShownPathLength = 17;
constexpr std::int32_t kExtensionLength = 3;
// Where the comma of a record stands (from 0), and how many numbers follow it: a boundary or
// island point "M1," or "I1," has two, a pier "P," four.
constexpr std::size_t kPointCommaAt = 2;
constexpr std::size_t kPointNumbers = 2;
constexpr std::size_t kPierCommaAt = 1;
constexpr std::size_t kPierNumbers = 4;

// The position (from 1) of the last full stop among the first `length` characters; 0 when there
// is none.
std::int32_t LastFullStop(const std::string& text, std::int32_t length) {
  std::int32_t position = 0;
  for (std::int32_t k = 1; k <= length; ++k) {
    if (text[k - 1] == '.')
      position = k;
  }
  return position;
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
  const std::string name = Substring(run.basinPath, kNameFirst, kNameLast);
  const std::int32_t fullStop = LastFullStop(name, kNameLast - kNameFirst + 1);
  if (fullStop <= 1)
    EndProgram(0);
  const std::string base = name.substr(0, static_cast<std::size_t>(fullStop - 1));

  std::string line(kLineLength, ' ');
  for (std::int32_t k = 1; k <= kListingHeadingLines; ++k) io.Read(kListingUnit, "(A80)", line);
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
  const std::int32_t fullStop = LastFullStop(run.basinPath, kShownPathLength);
  std::string name = run.basinPath;
  name.resize(kLineLength, ' ');
  name[Add32(fullStop, kExtensionLength + 1) - 1] = '.';
  std::string message = " Reading data from " + Substring(name, 1, kShownPathLength);
  message.resize(kLineLength, ' ');
  io.Write(Console, "(A80)", message);
  io.Write(Console, "(/)");
}

// The Count numbers behind the comma that a record must have at `commaAt` (from 0); the record
// is copied to "USERM.AUX" once its comma is there. Nothing for a bad record.
template <std::size_t Count>
std::optional<std::array<float, Count>> RecordNumbers(Units& io, std::string& line,
                                                      std::size_t commaAt) {
  if (line[commaAt] != ',')
    return std::nullopt;
  io.Write(kUsermUnit, "(A80)", line);
  ShiftLeft(line, commaAt + 1);
  std::array<float, Count> values{};
  if (!ParseNumbers(io, line, kLineLength, Count, values))
    return std::nullopt;
  return values;
}

// An M or I record: its digit, its comma and its two numbers. Returns false for a bad record.
bool ReadPoint(TrivoRun& run, Units& io, std::string& line, bool island) {
  const std::optional<std::int32_t> digit = ReadDigit(io, line.substr(1, 1));
  if (!digit)
    return false;
  run.pointCount = Add32(run.pointCount, 1);
  if (run.pointCount > kMaxPoints)
    PointLimit(io);
  run.pointCode(run.pointCount) = island ? Add32(*digit, kIslandCodeOffset) : *digit;
  if (!island && *digit < 1)
    return false;
  if (island)
    run.islandCount = std::max(run.islandCount, *digit);
  const auto values = RecordNumbers<kPointNumbers>(io, line, kPointCommaAt);
  if (!values)
    return false;
  run.x(run.pointCount) = (*values)[0];
  run.y(run.pointCount) = (*values)[1];
  return true;
}

// A P record. Returns false for a bad record.
bool ReadPier(TrivoRun& run, Units& io, std::string& line) {
  run.pierCount = Add32(run.pierCount, 1);
  const auto values = RecordNumbers<kPierNumbers>(io, line, kPierCommaAt);
  if (!values)
    return false;
  run.piers(run.pierCount) = {(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
  return true;
}

// One record of the basin file by its first letter. Returns false for a bad record.
bool ReadRecord(TrivoRun& run, Units& io, std::string& line) {
  switch (line[0]) {
    case 'P':
      return run.pierCount >= kMaxPiers || ReadPier(run, io, line);
    case 'H':
      io.Write(kUsermUnit, "(A80)", line);
      return true;
    case 'M':
      return ReadPoint(run, io, line, false);
    case 'I':
      return ReadPoint(run, io, line, true);
    default:
      return true;
  }
}

// The records after the first, up to the end of the file or the last one read; a bad record
// ends the run with its number in the file.
void ReadRecords(TrivoRun& run, Units& io, std::string& line) {
  for (std::int32_t r = 2; r <= kMaxBasinRecords + 1; ++r) {
    if (!io.ReadOrEof(kBasinUnit, "(A80)", line))
      return;
    if (!ReadRecord(run, io, line))
      WriteBadRecord(io, r);
  }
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
  if (io.OpenStatus(kBasinUnit, WithoutTrailingBlanks(run.basinPath), FileStatus::Old) != 0)
    EndProgram(0);
  if (io.OpenStatus(kListingUnit, "SADA.AUX", FileStatus::Old) != 0)
    EndProgram(0);
  FindDirectoryLine(run, io);

  io.Open(kUsermUnit, "USERM.AUX", FileStatus::Unknown);
  std::string line(kLineLength, ' ');
  io.Read(kBasinUnit, "(A80)", line);
  run.islandCount = 0;
  run.pointCount = 0;
  run.pierCount = 0;
  io.Write(Console, "(/)");
  ReadingMessage(run, io);
  ReadRecords(run, io, line);
  if (run.pointCount == 0) {
    io.Write(Console, "(' No boundary point is identified.',/)");
    EndProgram(0);
  }
  io.Close(kBasinUnit);
  io.Close(kUsermUnit);
}

}  // namespace bravelt::trivo
