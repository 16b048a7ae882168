#include "platform/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/io_errors.h"
#include "platform/stop.h"
#include "platform/terminal.h"

namespace bravelt {

namespace {

// How long the rest of an escape sequence may take to arrive after its first byte; an
// escape alone for this long is the Esc key.
constexpr int kSequenceWaitMs = 50;
// The longest parameter part of an escape sequence that is decoded.
constexpr std::size_t kMaxSequenceParameters = 16;

// PC scan codes of the extended keys.
constexpr std::uint8_t kScanEsc = 1, kScanBackspace = 14, kScanTab = 15, kScanEnter = 28,
                       kScanSpace = 57, kScanF1 = 59, kScanHome = 71, kScanUp = 72,
                       kScanPageUp = 73, kScanLeft = 75, kScanRight = 77, kScanEnd = 79,
                       kScanDown = 80, kScanPageDown = 81, kScanInsert = 82, kScanDelete = 83,
                       kScanF11 = 133, kScanF12 = 134, kScanAlt1 = 120;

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

// One byte of standard input; false at its end.
bool ReadByte(unsigned char& byte) {
  for (;;) {
    ssize_t n = ::read(0, &byte, 1);
    if (n == 1)
      return true;
    if (n < 0 && errno == EINTR)
      continue;
    return false;
  }
}

// Whether a further byte (or the end of the input) is there within the sequence wait.
bool ByteFollows() {
  pollfd p{0, POLLIN, 0};
  for (;;) {
    int r = ::poll(&p, 1, kSequenceWaitMs);
    if (r < 0 && errno == EINTR)
      continue;
    return r > 0;
  }
}

bool NextSequenceByte(unsigned char& byte) {
  return ByteFollows() && ReadByte(byte);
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
      return 3;  // Ctrl-2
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
      return 43;
    case 29:
      return 27;
    case 30:
      return 7;
    case 31:
      return 12;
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

std::uint8_t TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return kScanHome;
    case 2:
      return kScanInsert;
    case 3:
      return kScanDelete;
    case 4:
    case 8:
      return kScanEnd;
    case 5:
      return kScanPageUp;
    case 6:
      return kScanPageDown;
    case 23:
      return kScanF11;
    case 24:
      return kScanF12;
    default:
      break;
  }
  if (number >= 11 && number <= 15)
    return static_cast<std::uint8_t>(kScanF1 + number - 11);
  if (number >= 17 && number <= 21)
    return static_cast<std::uint8_t>(kScanF1 + 5 + number - 17);
  return 0;
}

// The rest of a sequence that began with escape and "[" or "O": parameters, then the final
// byte that names the key. Modifiers in the parameters (Shift, Ctrl) are not told apart.
BiosKey DecodeSequence(unsigned char introducer) {
  unsigned char b;
  if (!NextSequenceByte(b))
    return AltKey(introducer);
  if (introducer == '[' && b == '[') {  // the Linux console's F1 to F5
    if (NextSequenceByte(b) && b >= 'A' && b <= 'E')
      return Extended(static_cast<std::uint8_t>(kScanF1 + (b - 'A')));
    return Extended(0);
  }
  std::string parameters;
  while (b >= 0x20 && b <= 0x3F) {
    if (parameters.size() == kMaxSequenceParameters)
      return Extended(0);
    parameters += static_cast<char>(b);
    if (!NextSequenceByte(b))
      return Extended(0);
  }
  switch (b) {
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
      return Extended(static_cast<std::uint8_t>(kScanF1 + (b - 'P')));
    case 'Z':
      return Extended(kScanTab);  // Shift-Tab
    case '~': {
      int number = 0;
      for (char c : parameters) {
        if (c < '0' || c > '9')
          break;
        number = number * 10 + (c - '0');
        if (number > 1000)
          break;
      }
      return Extended(TildeKey(number));
    }
    default:
      return Extended(0);
  }
}

}  // namespace

BiosKey BiosKeyWait() {
  RawScope raw;
  unsigned char c;
  if (!ReadByte(c))
    EndOfInput();
  if (c != 27)
    return BiosKey{c, ScanCode(c)};
  unsigned char next;
  if (!NextSequenceByte(next))
    return BiosKey{27, kScanEsc};
  if (next == '[' || next == 'O')
    return DecodeSequence(next);
  return AltKey(next);
}

}  // namespace bravelt
