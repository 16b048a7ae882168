#include "platform/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io_errors.h"
#include "platform/standard_output.h"
#include "platform/stop.h"
#include "platform/terminal.h"

namespace bravelt {

namespace {

// How long the rest of an escape sequence may take to arrive after its first byte; an
// escape alone for this long is the Esc key.
constexpr int kSequenceWaitMs = 50;
// The longest parameter part of an escape sequence that is decoded, and the bytes that make it.
constexpr std::size_t kMaxSequenceParameters = 16;
constexpr unsigned char kFirstParameterByte = 0x20, kLastParameterByte = 0x3F;
constexpr unsigned char kEscape = 27;

// PC scan codes of the extended keys.
constexpr std::uint8_t kScanEsc = 1, kScanBackspace = 14, kScanTab = 15, kScanEnter = 28,
                       kScanSpace = 57, kScanF1 = 59, kScanHome = 71, kScanUp = 72,
                       kScanPageUp = 73, kScanLeft = 75, kScanRight = 77, kScanEnd = 79,
                       kScanDown = 80, kScanPageDown = 81, kScanInsert = 82, kScanDelete = 83,
                       kScanF11 = 133, kScanF12 = 134, kScanAlt1 = 120, kScan2 = 3, kScan6 = 7,
                       kScanMinus = 12, kScanRightBracket = 27, kScanBackslash = 43;

// Keys come one by one while a key is awaited; between the keys the terminal is as the user
// had it.
struct RawScope {
  RawScope() { terminal::KeysOneByOne(); }
  ~RawScope() { terminal::KeysAsBefore(); }
  RawScope(const RawScope&) = delete;
  RawScope& operator=(const RawScope&) = delete;
};

[[noreturn]] void EndOfInput() {
  IoStop(ErrEndOfFile, "READ", "CON");
}

// One byte of standard input; nothing at its end.
std::optional<unsigned char> ReadByte() {
  for (;;) {
    unsigned char byte;
    ssize_t n = ::read(STDIN_FILENO, &byte, 1);
    if (n == 1)
      return byte;
    if (n < 0 && errno == EINTR)
      continue;
    return std::nullopt;
  }
}

// Whether a further byte (or the end of the input) is there within the sequence wait.
bool ByteFollows() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  for (;;) {
    int r = ::poll(&p, 1, kSequenceWaitMs);
    if (r < 0 && errno == EINTR)
      continue;
    return r > 0;
  }
}

// The next byte of an escape sequence; nothing when none follows within the wait.
std::optional<unsigned char> NextSequenceByte() {
  if (!ByteFollows())
    return std::nullopt;
  return ReadByte();
}

// The PC scan code of the key that types the character (0 where there is none).
std::uint8_t ScanCode(unsigned char c) {
  struct Row {
    std::string_view plain, shifted;
    std::uint8_t first;
  };
  static constexpr Row kRows[] = {
      {"1234567890-=", "!@#$%^&*()_+", 2},
      {"qwertyuiop[]", "QWERTYUIOP{}", 16},
      {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
      {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
  };
  switch (c) {
    case 0:
      return kScan2;  // Ctrl-2
    case 8:
    case 127:
      return kScanBackspace;
    case 9:
      return kScanTab;
    case 10:
    case 13:
      return kScanEnter;
    case 27:
      return kScanEsc;
    case 28:
      return kScanBackslash;  // Ctrl and the backslash key
    case 29:
      return kScanRightBracket;  // Ctrl-]
    case 30:
      return kScan6;  // Ctrl-^
    case 31:
      return kScanMinus;  // Ctrl-_
    case ' ':
      return kScanSpace;
    default:
      break;
  }
  if (c >= 1 && c <= 26)
    return ScanCode(static_cast<unsigned char>('a' + c - 1));
  for (const Row& row : kRows) {
    std::size_t at = row.plain.find(static_cast<char>(c));
    if (at == std::string_view::npos)
      at = row.shifted.find(static_cast<char>(c));
    if (at != std::string_view::npos)
      return static_cast<std::uint8_t>(row.first + at);
  }
  return 0;
}

BiosKey Extended(std::uint8_t scan) {
  return BiosKey{0, scan};
}

// Escape and a character together: the terminal's form of Alt with that key.
BiosKey AltKey(unsigned char c) {
  if (c >= '1' && c <= '9')
    return Extended(static_cast<std::uint8_t>(kScanAlt1 + (c - '1')));
  if (c == '0')
    return Extended(kScanAlt1 + 9);
  if (c == '-')
    return Extended(kScanAlt1 + 10);
  if (c == '=')
    return Extended(kScanAlt1 + 11);
  return Extended(ScanCode(c));
}

// The key of ESC [ <number> ~ (0 where there is none): the editing keys, then the function keys
// in two runs (F1 to F5 from 11, F6 to F10 from 17).
std::uint8_t TildeKey(int number) {
  struct Tilde {
    int number;
    std::uint8_t scan;
  };
  static constexpr Tilde kKeys[] = {
      {1, kScanHome},     {2, kScanInsert}, {3, kScanDelete}, {4, kScanEnd},  {5, kScanPageUp},
      {6, kScanPageDown}, {7, kScanHome},   {8, kScanEnd},    {23, kScanF11}, {24, kScanF12},
  };
  for (const Tilde& key : kKeys)
    if (key.number == number)
      return key.scan;
  constexpr int kF1Number = 11, kF5Number = 15, kF6Number = 17, kF10Number = 21;
  constexpr int kFunctionKeysInFirstRun = 5;
  if (number >= kF1Number && number <= kF5Number)
    return static_cast<std::uint8_t>(kScanF1 + number - kF1Number);
  if (number >= kF6Number && number <= kF10Number)
    return static_cast<std::uint8_t>(kScanF1 + kFunctionKeysInFirstRun + number - kF6Number);
  return 0;
}

// The number at the start of a sequence's parameters (0 for none; a number too long to be a
// key's is left at the point where it passed the limit).
int LeadingNumber(std::string_view parameters) {
  constexpr int kLargestKeyNumber = 1000;
  int number = 0;
  for (char c : parameters) {
    if (c < '0' || c > '9')
      break;
    number = number * 10 + (c - '0');
    if (number > kLargestKeyNumber)
      break;
  }
  return number;
}

// The key that a sequence's final byte names.
BiosKey FinalByteKey(unsigned char final, std::string_view parameters) {
  switch (final) {
    case 'A':
      return Extended(kScanUp);
    case 'B':
      return Extended(kScanDown);
    case 'C':
      return Extended(kScanRight);
    case 'D':
      return Extended(kScanLeft);
    case 'H':
      return Extended(kScanHome);
    case 'F':
      return Extended(kScanEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return Extended(static_cast<std::uint8_t>(kScanF1 + (final - 'P')));
    case 'Z':
      return Extended(kScanTab);  // Shift-Tab
    case '~':
      return Extended(TildeKey(LeadingNumber(parameters)));
    default:
      return Extended(0);
  }
}

// The rest of a sequence that began with escape and "[" or "O": parameters, then the final
// byte that names the key. Modifiers in the parameters (Shift, Ctrl) are not told apart.
BiosKey DecodeSequence(unsigned char introducer) {
  std::optional<unsigned char> b = NextSequenceByte();
  if (!b)
    return AltKey(introducer);
  if (introducer == '[' && *b == '[') {  // the Linux console's F1 to F5
    b = NextSequenceByte();
    if (b && *b >= 'A' && *b <= 'E')
      return Extended(static_cast<std::uint8_t>(kScanF1 + (*b - 'A')));
    return Extended(0);
  }
  std::string parameters;
  while (*b >= kFirstParameterByte && *b <= kLastParameterByte) {
    if (parameters.size() == kMaxSequenceParameters)
      return Extended(0);
    parameters += static_cast<char>(*b);
    b = NextSequenceByte();
    if (!b)
      return Extended(0);
  }
  return FinalByteKey(*b, parameters);
}

}  // namespace

BiosKey BiosKeyWait() {
  FlushOutput();  // what the key answers is on the screen first
  RawScope raw;
  std::optional<unsigned char> c = ReadByte();
  if (!c)
    EndOfInput();
  if (*c != kEscape)
    return BiosKey{*c, ScanCode(*c)};
  std::optional<unsigned char> next = NextSequenceByte();
  if (!next)
    return BiosKey{kEscape, kScanEsc};
  if (*next == '[' || *next == 'O')
    return DecodeSequence(*next);
  return AltKey(*next);
}

}  // namespace bravelt
