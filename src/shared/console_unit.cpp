// The console as a unit: typed lines read one byte at a time, records written with their
// carriage control, code-page 437 characters shown as UTF-8.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/standard_output.h"
#include "shared/units_internal.h"

namespace bravelt {

using detail::Fail;

bool ConsoleUnit::NextRecord(std::string& record) {
  // After a record whose format did not end with "\", the answer begins on a new line.
  if (written_ && !noControl_)
    Out("\r\n");
  written_ = false;
  noControl_ = false;
  // The question is on the screen before its answer is awaited.
  if (!FlushOutput())
    Fail(ErrWriteFailed);
  record.clear();
  bool any = false;
  while (true) {
    char c;
    ssize_t n = ::read(0, &c, 1);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      Fail(ErrReadFailed);
    }
    if (n == 0)
      break;
    any = true;
    if (c == '\n')
      break;
    record += c;
  }
  if (!any)
    return false;
  if (!record.empty() && record.back() == '\r')
    record.pop_back();
  return true;
}

void ConsoleUnit::WriteRecords(const detail::OutputRecords& records) {
  bytes_.clear();
  for (std::size_t i = 0; i < records.Count(); ++i) AppendRecord(bytes_, records.Record(i));
  Out(bytes_);
  if (records.EndsWithBackslash())
    noControl_ = true;
}

void ConsoleUnit::Close() {
  if (written_)
    Out("\r\n");
  written_ = false;
  noControl_ = false;
  if (!FlushOutput())
    Fail(ErrWriteFailed);
}

namespace {

// Where the run of plain ASCII characters that begins at `from` ends: eight at a time, then one
// by one.
std::size_t PlainRunEnd(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t end = from;
  while (end + 8 <= text.size()) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + end, sizeof eight);
    if ((eight & kHighBits) != 0)
      break;
    end += 8;
  }
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 128) ++end;
  return end;
}

}  // namespace

// The bytes of one record: its carriage control acted out, then its text. A record longer than
// the console's 132-character buffer simply goes on: its pieces get no carriage control.
void ConsoleUnit::AppendRecord(std::string& out, std::string_view record) {
  std::string_view text = record;
  if (noControl_) {
    noControl_ = false;  // the first character is plain text
  } else {
    char control = record.empty() ? ' ' : record[0];
    if (!record.empty())
      text.remove_prefix(1);
    if (control == '0')
      out += written_ ? "\r\n\r\n" : "\r\n";
    else if (control == '1')
      out += "\r\n\f\b \r";
    else if (control == '+')
      out += '\r';
    else if (written_)
      out += "\r\n";
  }
  // Plain ASCII goes over in runs; each other character becomes its UTF-8 sequence.
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = PlainRunEnd(text, i);
    out.append(text.data() + i, run - i);
    if (run < text.size()) {
      AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(text[run])));
      ++run;
    }
    i = run;
  }
  written_ = true;
}

void ConsoleUnit::Out(std::string_view bytes) {
  if (!BufferOutput(bytes))
    Fail(ErrWriteFailed);
}

}  // namespace bravelt
