// The record facility driven by arbitrary bytes: a file (or an internal record) read under the
// formats and free lists that the programs use, the values read written back, and raw values
// (any bit pattern: infinities, NaNs, subnormals) written under the programs' output formats.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_entries.h"
#include "fuzz_support.h"
#include "platform/stop.h"
#include "shared/record.h"

namespace bravelt::fuzz {

namespace {

// The items of a statement, by the records that use them.
enum class Layout {
  Int32s,    // an array of 32-bit integers (a cell-code row, an island list)
  Int16s,    // 16-bit integers (ZANTEK's grid and counts)
  Int8s,     // 8-bit integers (CONGRID's island cells)
  Reals,     // 32-bit reals (a grid field)
  Doubles,   // 64-bit reals
  Texts,     // texts of a fixed length
  Header,    // NR, NC, IOUT, X0, X1, Y0 (a region file's header)
  Segment,   // six integers, the flow, its sign, a 16-bit boundary type, a spare integer
  Window,    // NR, NC, COS, SIN, SCALE ("DOMAIN.AUX" record 2)
  Granica,   // U1, V1, U2, V2 and a code ("GRANICA.AUX")
  Mixed,     // an integer, a real, a text, a 16-bit and an 8-bit integer, a double
  Labelled,  // an integer, a text, a real
};

enum class Direction { Read, Write };

struct Case {
  std::string_view format;
  Layout layout;
  std::size_t textLength = 0;
  // Format under which the values read are written back ("" when the read format serves).
  std::string_view echo = "";
  Direction direction = Direction::Read;
};

constexpr Case kCases[] = {
    // Formatted reads.
    {"(80I1)", Layout::Int32s},
    {"(80I1)", Layout::Int16s},
    {"(20I4)", Layout::Int32s},
    {"(20I4)", Layout::Int8s},
    {"(2I4)", Layout::Int32s},
    {"(3I4,3E15.6)", Layout::Header},
    {"(5E12.6)", Layout::Reals},
    {"(10E8.2)", Layout::Reals},
    {"(10E10.4)", Layout::Reals},
    {"(10E10.4)", Layout::Doubles},
    {"(A80)", Layout::Texts, 80},
    {"(A30)", Layout::Texts, 30},
    {"(A80)", Layout::Texts, 30},
    {"(A30)", Layout::Texts, 80},
    {"(A1)", Layout::Texts, 1},
    {"(A)", Layout::Texts, 26},
    {"(I2)", Layout::Int32s},
    {"(I1)", Layout::Int8s},
    {"(G15.0)", Layout::Reals, 0, "(E15.6)"},
    {"(G15.0)", Layout::Doubles, 0, "(E25.16)"},
    {"(6I4,E10.2,3I4)", Layout::Segment},
    {"(6I4,E13.4,3I4)", Layout::Segment},
    {"(4E15.5)", Layout::Reals},
    {"(4F7.2,I2)", Layout::Granica},
    {"(1X,I4,2X,A10,/,F8.3)", Layout::Labelled, 10},
    {"(I4)", Layout::Reals, 0, "(E15.6)"},        // a descriptor that does not suit its item
    {"(E10.2)", Layout::Int32s, 0, "(20I4)"},     // the same the other way round
    {"('abc',I4)", Layout::Int32s, 0, "(20I4)"},  // a literal in an input format
    // Free lists.
    {"*", Layout::Int32s, 0, "(20I4)"},
    {"*", Layout::Int16s, 0, "(20I4)"},
    {"*", Layout::Int8s, 0, "(20I4)"},
    {"*", Layout::Reals, 0, "(5E15.6)"},
    {"*", Layout::Doubles, 0, "(3E25.16)"},
    {"*", Layout::Texts, 10, "(A)"},
    {"*", Layout::Header, 0, "(3I4,3E15.6)"},
    {"*", Layout::Window, 0, "(2I4,3E15.6)"},
    {"*", Layout::Mixed, 8, "(I4,E15.6,A,2I4,E25.16)"},
    // Output of raw values.
    {"(5E12.6)", Layout::Reals, 0, "", Direction::Write},
    {"(10E8.2)", Layout::Reals, 0, "", Direction::Write},
    {"(4E15.5)", Layout::Reals, 0, "", Direction::Write},
    {"(5E13.5)", Layout::Doubles, 0, "", Direction::Write},
    {"(4F7.2,I2)", Layout::Granica, 0, "", Direction::Write},
    {"(3I4,3E15.6)", Layout::Header, 0, "", Direction::Write},
    {"(6I4,E13.4,3I4)", Layout::Segment, 0, "", Direction::Write},
    {"(80I1)", Layout::Int32s, 0, "", Direction::Write},
    {"(20I4)", Layout::Int16s, 0, "", Direction::Write},
    {"(15I4)", Layout::Int8s, 0, "", Direction::Write},
    {"(' The prediction of extinction constant is: ',F8.2,' days.')", Layout::Reals, 0, "",
     Direction::Write},
    {"(F4.0)", Layout::Doubles, 0, "", Direction::Write},
    {"(F15.2)", Layout::Doubles, 0, "", Direction::Write},
    {"(E12.4)", Layout::Doubles, 0, "", Direction::Write},
    {"(A10,A)", Layout::Texts, 6, "", Direction::Write},
    {"(1X,'Incorrect data in the row: ',I4,'.')", Layout::Int32s, 0, "", Direction::Write},
    {"(/,' Press ENTER to continue ',\\)", Layout::Int32s, 0, "", Direction::Write},
    {"('+',A34)", Layout::Texts, 34, "", Direction::Write},
    {"(1X,I4,2X,A10,/,F8.3,\\)", Layout::Labelled, 10, "", Direction::Write},
};
constexpr std::size_t kCaseCount = sizeof kCases / sizeof kCases[0];

// How a read asks for its failures.
enum class Mode { Status, EndBranch, Stop, Internal, Console };
constexpr int kModeCount = 5;

constexpr int kDataUnit = 10;
constexpr int kEchoUnit = 11;
constexpr int kMaxStatements = 64;
constexpr std::size_t kHeaderBytes = 3;

// The values of one statement and the items that point into them. Not copied or moved once
// the items are made.
struct Values {
  std::vector<std::int32_t> i32;
  std::vector<std::int16_t> i16;
  std::vector<std::int8_t> i8;
  std::vector<float> r32;
  std::vector<double> r64;
  std::vector<std::string> text;
  std::vector<Item> items;
};

void MakeValues(Values& v, const Case& c, std::size_t count) {
  switch (c.layout) {
    case Layout::Int32s:
      v.i32.resize(count);
      v.items.push_back(MakeReadItem(v.i32));
      break;
    case Layout::Int16s:
      v.i16.resize(count);
      v.items.push_back(MakeReadItem(v.i16));
      break;
    case Layout::Int8s:
      v.i8.resize(count);
      v.items.push_back(MakeReadItem(v.i8));
      break;
    case Layout::Reals:
      v.r32.resize(count);
      v.items.push_back(MakeReadItem(v.r32));
      break;
    case Layout::Doubles:
      v.r64.resize(count);
      v.items.push_back(MakeReadItem(v.r64));
      break;
    case Layout::Texts:
      v.text.assign(count, std::string(c.textLength, ' '));
      v.items.push_back(MakeReadItem(v.text));
      break;
    case Layout::Header:
      v.i32.resize(3);
      v.r32.resize(3);
      v.items = {MakeReadItem(v.i32), MakeReadItem(v.r32)};
      break;
    case Layout::Segment:
      v.i32.resize(8);
      v.r32.resize(1);
      v.i16.resize(1);
      v.items = {MakeReadItem(std::span<std::int32_t>(v.i32.data(), 6)), MakeReadItem(v.r32[0]),
                 MakeReadItem(v.i32[6]), MakeReadItem(v.i16[0]), MakeReadItem(v.i32[7])};
      break;
    case Layout::Window:
      v.i32.resize(2);
      v.r32.resize(3);
      v.items = {MakeReadItem(v.i32), MakeReadItem(v.r32)};
      break;
    case Layout::Granica:
      v.r32.resize(4);
      v.i32.resize(1);
      v.items = {MakeReadItem(v.r32), MakeReadItem(v.i32[0])};
      break;
    case Layout::Labelled:
      v.i32.resize(1);
      v.text.assign(1, std::string(c.textLength, ' '));
      v.r32.resize(1);
      v.items = {MakeReadItem(v.i32[0]), MakeReadItem(v.text[0]), MakeReadItem(v.r32[0])};
      break;
    case Layout::Mixed:
      v.i32.resize(1);
      v.r32.resize(1);
      v.text.assign(1, std::string(c.textLength, ' '));
      v.i16.resize(1);
      v.i8.resize(1);
      v.r64.resize(1);
      v.items = {MakeReadItem(v.i32[0]), MakeReadItem(v.r32[0]), MakeReadItem(v.text[0]),
                 MakeReadItem(v.i16[0]), MakeReadItem(v.i8[0]),  MakeReadItem(v.r64[0])};
      break;
  }
}

// Fills every element from the raw bytes, in order (zeros once the bytes run out).
void FillRaw(Values& v, std::string_view bytes) {
  auto take = [&bytes](void* to, std::size_t n) {
    std::memset(to, 0, n);
    std::size_t k = std::min(n, bytes.size());
    std::memcpy(to, bytes.data(), k);
    bytes.remove_prefix(k);
  };
  for (const Item& item : v.items) {
    for (std::size_t i = 0; i < item.count; ++i) {
      switch (item.kind) {
        case ItemKind::Int8:
          take(static_cast<std::int8_t*>(item.target) + i, 1);
          break;
        case ItemKind::Int16:
          take(static_cast<std::int16_t*>(item.target) + i, 2);
          break;
        case ItemKind::Int32:
          take(static_cast<std::int32_t*>(item.target) + i, 4);
          break;
        case ItemKind::Real32:
          take(static_cast<float*>(item.target) + i, 4);
          break;
        case ItemKind::Real64:
          take(static_cast<double*>(item.target) + i, 8);
          break;
        case ItemKind::Text: {
          std::string& s = static_cast<std::string*>(item.target)[i];
          take(s.data(), s.size());
          break;
        }
      }
    }
  }
}

// Writes the values to the echo file and as records without a unit; a failure is a stop.
void Echo(Units& io, std::string_view format, const Values& v) {
  (void)io.WriteItems(kEchoUnit, format, v.items, true);
  try {
    (void)FormatRecordItems(format, v.items);
  } catch (const Stop&) {
  }
}

void RunRead(Units& io, const Case& c, Mode mode, Values& v, std::string_view contents) {
  const std::string_view echo = c.echo.empty() ? c.format : c.echo;
  if (mode == Mode::Internal) {
    if (io.ReadTextItems(contents, c.format, v.items, Units::ReadMode::Status) == kStatusOk)
      Echo(io, echo, v);
    io.ReadTextItems(contents, c.format, v.items, Units::ReadMode::Stop);
    Echo(io, echo, v);
    return;
  }
  if (mode == Mode::Console) {
    // The contents are standard input: records typed at the console, echoed on it.
    for (int n = 0; n < kMaxStatements; ++n) {
      if (io.ReadItems(bravelt::Console, c.format, v.items, Units::ReadMode::Status) != kStatusOk)
        break;
      (void)io.WriteItems(bravelt::Console, echo, v.items, true);
      Echo(io, echo, v);
    }
    return;
  }
  WriteBytes("FUZZ.DAT", contents);
  io.Open(kDataUnit, "FUZZ.DAT", FileStatus::Old);
  for (int n = 0; n < kMaxStatements; ++n) {
    int status = kStatusOk;
    switch (mode) {
      case Mode::Status:
        status = io.ReadItems(kDataUnit, c.format, v.items, Units::ReadMode::Status);
        break;
      case Mode::EndBranch:
        status = io.ReadItems(kDataUnit, c.format, v.items, Units::ReadMode::EndBranch);
        break;
      default:
        status = io.ReadItems(kDataUnit, c.format, v.items, Units::ReadMode::Stop);
        break;
    }
    if (status != kStatusOk)
      break;
    Echo(io, echo, v);
  }
  io.Close(kDataUnit, CloseStatus::Delete);
}

}  // namespace

void RecordReaderInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes)
    return;
  const Case& c = kCases[data[0] % kCaseCount];
  const std::size_t count = data[1];
  const Mode mode = static_cast<Mode>(data[2] % kModeCount);
  const std::string_view contents(reinterpret_cast<const char*>(data) + kHeaderBytes,
                                  size - kHeaderBytes);

  InDirectory here(WorkDirectory("record"));
  if (!here.Entered())
    return;
  QuietConsole quiet(mode == Mode::Console ? contents : std::string_view());
  Values v;
  MakeValues(v, c, count);
  Units io;
  try {
    io.Open(kEchoUnit, "ECHO.DAT", FileStatus::Unknown);
    if (c.direction == Direction::Write) {
      FillRaw(v, contents);
      Echo(io, c.format, v);
      if (mode == Mode::Console)  // carriage control and the final backslash
        (void)io.WriteItems(bravelt::Console, c.format, v.items, true);
    } else {
      RunRead(io, c, mode, v, contents);
    }
    io.Close(kEchoUnit, CloseStatus::Delete);
  } catch (const Stop&) {
    // A program stop (end of file or bad data where no status was asked for) is an outcome.
  }
  try {
    io.CloseAll();
  } catch (const Stop&) {
  }
}

}  // namespace bravelt::fuzz
