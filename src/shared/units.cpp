// The unit table: files connected by unit number, the console with its carriage control, and
// internal records; the failures of a statement become a status or a stop.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>

#include "platform/cp437.h"
#include "platform/dos_names.h"
#include "platform/stop.h"
#include "platform/write_all.h"
#include "shared/record_internal.h"

namespace bravelt {

using detail::Fail;
using detail::IoError;

namespace {

// File data is read in blocks of this size and written when this much is waiting.
constexpr std::size_t kFileBlock = 65536;
// The console's output buffer: a longer record goes out in pieces of this size.
constexpr std::size_t kConsoleBuffer = 132;

mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

std::string Trimmed(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

// A work file connected to a unit: sequential records ending with CR LF (LF alone accepted on
// input). A write makes its record the last of the file: the first write after opening or
// after reading cuts the file at the current position.
class FileUnit : public detail::RecordSource {
 public:
  FileUnit(std::string name, std::string path, int fd)
      : name_(std::move(name)), path_(std::move(path)), fd_(fd) {}
  // A file written under a temporary name (path) that takes the place of `replaces` when it is
  // complete.
  FileUnit(std::string name, std::string path, int fd, std::string replaces)
      : name_(std::move(name)), path_(std::move(path)), fd_(fd), replaces_(std::move(replaces)) {}
  ~FileUnit() override {
    if (fd_ >= 0)
      ::close(fd_);
  }

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  bool IsReplacement() const { return !replaces_.empty(); }

  bool NextRecord(std::string& record) override {
    if (writing_) {
      Flush();
      writing_ = false;
      buffer_.clear();
      bufferStart_ = writePos_;
      cursor_ = 0;
      atEnd_ = false;
    }
    while (true) {
      std::size_t lf = buffer_.find('\n', cursor_);
      if (lf != std::string::npos) {
        std::size_t end = lf > cursor_ && buffer_[lf - 1] == '\r' ? lf - 1 : lf;
        record.assign(buffer_, cursor_, end - cursor_);
        cursor_ = lf + 1;
        return true;
      }
      if (atEnd_) {
        if (cursor_ >= buffer_.size())
          return false;
        record.assign(buffer_, cursor_);  // a last record without a line end
        cursor_ = buffer_.size();
        unterminated_ = true;
        return true;
      }
      Fill();
    }
  }

  void WriteRecord(std::string_view record) {
    if (!writing_) {
      writePos_ = bufferStart_ + static_cast<off_t>(cursor_);
      if (::ftruncate(fd_, writePos_) != 0)
        Fail(ErrWriteFailed);
      writing_ = true;
      // A record written behind a last record that had no line end starts a record of its own.
      if (unterminated_)
        pending_.append("\r\n");
      unterminated_ = false;
    }
    pending_.append(record);
    pending_.append("\r\n");
    if (pending_.size() >= kFileBlock)
      Flush();
  }

  void Flush() {
    std::string_view bytes(pending_);
    while (!bytes.empty()) {
      ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), writePos_);
      if (n < 0) {
        if (errno == EINTR)
          continue;
        pending_.clear();
        Fail(ErrWriteFailed);
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
      writePos_ += n;
    }
    pending_.clear();
  }

  // Flushes and closes; false when the host reports a failure.
  bool Close() {
    bool ok = true;
    try {
      Flush();
    } catch (const IoError&) {
      ok = false;
    }
    // A replacement must be on the disk before its name takes the place of the old file.
    if (IsReplacement() && ::fsync(fd_) != 0)
      ok = false;
    if (::close(fd_) != 0)
      ok = false;
    fd_ = -1;
    return ok;
  }

  // Closes the file and ends it as the close asks: kept (a replacement put in place of the file
  // it replaces) or deleted (a replacement simply dropped). False when any of it failed; a
  // replacement that fails is removed, and the file it was to replace stays as it was.
  bool Finish(CloseStatus status) {
    bool ok = Close();
    if (IsReplacement()) {
      if (ok && status == CloseStatus::Keep && ::rename(path_.c_str(), replaces_.c_str()) == 0)
        return true;
      ::unlink(path_.c_str());
      return ok && status == CloseStatus::Delete;
    }
    if (status == CloseStatus::Delete && ::unlink(path_.c_str()) != 0)
      ok = false;
    return ok;
  }

 private:
  void Fill() {
    if (cursor_ > kFileBlock) {  // drop what has been read
      buffer_.erase(0, cursor_);
      bufferStart_ += static_cast<off_t>(cursor_);
      cursor_ = 0;
    }
    char block[kFileBlock];
    while (true) {
      ssize_t n =
          ::pread(fd_, block, sizeof block, bufferStart_ + static_cast<off_t>(buffer_.size()));
      if (n < 0) {
        if (errno == EINTR)
          continue;
        Fail(ErrReadFailed);
      }
      if (n == 0)
        atEnd_ = true;
      buffer_.append(block, static_cast<std::size_t>(n));
      return;
    }
  }

  std::string name_;  // as given at open (trailing blanks removed), for messages
  std::string path_;  // on the host
  int fd_;
  std::string replaces_;  // a replacement: the host path it takes the place of
  // Reading: buffer_ holds the file's bytes from buffer_start_; cursor_ is the next record.
  std::string buffer_;
  off_t bufferStart_ = 0;
  std::size_t cursor_ = 0;
  bool atEnd_ = false;
  bool unterminated_ = false;  // the last record read was the file's end without a line end
  // Writing: pending_ goes to write_pos_.
  bool writing_ = false;
  off_t writePos_ = 0;
  std::string pending_;
};

// A text variable read as one record of its full length.
class InternalRecord : public detail::RecordSource {
 public:
  explicit InternalRecord(std::string_view text) : text_(text) {}
  bool NextRecord(std::string& record) override {
    if (used_)
      return false;
    used_ = true;
    record.assign(text_);
    return true;
  }

 private:
  std::string_view text_;
  bool used_ = false;
};

}  // namespace

// The console: standard input one typed line per record, read one byte at a time so that
// nothing is read ahead of a program started later; standard output written at once, with
// carriage control.
class ConsoleUnit : public detail::RecordSource {
 public:
  bool NextRecord(std::string& record) override {
    // After a record whose format did not end with "\", the answer begins on a new line.
    if (written_ && !noControl_)
      Out("\r\n");
    written_ = false;
    noControl_ = false;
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

  void WriteRecords(const detail::OutputRecords& r) {
    for (const std::string& record : r.records) WriteRecord(record);
    if (r.endsWithBackslash)
      noControl_ = true;
  }

  // Closing the console after output ends the line.
  void Close() {
    if (written_)
      Out("\r\n");
    written_ = false;
    noControl_ = false;
  }

 private:
  void WriteRecord(std::string_view record) {
    std::string_view text = record;
    if (noControl_) {
      noControl_ = false;  // the first character is plain text
    } else {
      char control = record.empty() ? ' ' : record[0];
      if (!record.empty())
        text.remove_prefix(1);
      if (control == '0') {
        Out(written_ ? "\r\n\r\n" : "\r\n");
      } else if (control == '1') {
        Out("\r\n\f\b \r");
      } else if (control == '+') {
        Out("\r");
      } else if (written_) {
        Out("\r\n");
      }
    }
    while (!text.empty()) {
      std::size_t n = std::min(text.size(), kConsoleBuffer);
      Out(Cp437ToUtf8(text.substr(0, n)));
      text.remove_prefix(n);
    }
    written_ = true;
  }

  void Out(std::string_view bytes) {
    if (!WriteAll(1, bytes))
      Fail(ErrWriteFailed);
  }

  bool written_ = false;    // a record written since start-up or since the last read
  bool noControl_ = false;  // the last format ended with "\"
};

class UnitTable {
 public:
  std::map<int, std::unique_ptr<FileUnit>> files;
  ConsoleUnit console;
};

namespace {

enum class Statement { Read, Write, Open, Close, Inquire };

const char* StatementName(Statement s) {
  switch (s) {
    case Statement::Read:
      return "READ";
    case Statement::Write:
      return "WRITE";
    case Statement::Open:
      return "OPEN";
    case Statement::Close:
      return "CLOSE";
    default:
      return "INQUIRE";
  }
}

// The status of a failure, or the stop that it causes where no status was asked for.
int Failure(int code, bool wantStatus, Statement s, const std::string& unit) {
  if (wantStatus)
    return code == ErrEndOfFile ? kStatusEndOfFile : kIoErrorBase + code;
  IoStop(code, StatementName(s), unit);
}

}  // namespace

Units::Units() : table_(std::make_unique<UnitTable>()) {}

Units::~Units() {
  // A table that nobody closed belongs to a run that did not end normally.
  try {
    CloseAll(RunEnd::Failed);
  } catch (const Stop&) {
  }
}

std::string Units::UnitName(int unit) const {
  if (unit == Console)
    return "CON";
  auto found = table_->files.find(unit);
  if (found == table_->files.end())
    return "";
  return found->second->Path();
}

namespace {

std::string MessageName(const UnitTable& t, int unit) {
  if (unit == Console)
    return "CON";
  auto found = t.files.find(unit);
  if (found == t.files.end())
    return std::to_string(unit);
  return found->second->Name();
}

}  // namespace

void Units::Open(int unit, std::string_view name, FileStatus status) {
  int result = OpenStatus(unit, name, status);
  if (result != kStatusOk)
    Failure(result - kIoErrorBase, false, Statement::Open, Trimmed(name));
}

int Units::OpenStatus(int unit, std::string_view name, FileStatus status) {
  std::string given = Trimmed(name);
  if (unit == Console)
    return kStatusOk;
  auto found = table_->files.find(unit);
  if (found != table_->files.end()) {
    // Still connected to the same file: the connection stays as it is.
    if (SameDosName(found->second->Name(), given))
      return kStatusOk;
    if (!CloseConnected(unit))
      return kIoErrorBase + ErrCloseFailed;
  }
  std::string path = HostPath(given);
  struct stat st;
  bool exists = !path.empty() && ::stat(path.c_str(), &st) == 0;
  if (status == FileStatus::Old && !exists)
    return kIoErrorBase + ErrFileNotFound;
  if (status == FileStatus::New && exists)
    return kIoErrorBase + ErrFileExists;
  if (path.empty() || (exists && S_ISDIR(st.st_mode)))
    return kIoErrorBase + ErrOpenFailed;
  int flags = O_RDWR | O_CLOEXEC | (status == FileStatus::New ? O_CREAT | O_EXCL : O_CREAT);
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0 && exists && (errno == EACCES || errno == EROFS || errno == EISDIR))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only file can still be read
  if (fd < 0)
    return kIoErrorBase + (errno == EEXIST ? ErrFileExists : ErrOpenFailed);
  table_->files[unit] = std::make_unique<FileUnit>(given, path, fd);
  return kStatusOk;
}

void Units::OpenReplacement(int unit, std::string_view name) {
  std::string given = Trimmed(name);
  if (table_->files.count(unit) != 0 && !CloseConnected(unit))
    Failure(ErrCloseFailed, false, Statement::Open, given);
  std::string target = HostPath(given);
  struct stat st;
  bool exists = !target.empty() && ::stat(target.c_str(), &st) == 0;
  if (target.empty() || (exists && !S_ISREG(st.st_mode)))
    Failure(ErrOpenFailed, false, Statement::Open, given);
  // The temporary file lies beside the file it replaces, so that a rename puts it in place; its
  // name begins with "." so that a directory listing of the work files does not show it.
  std::size_t slash = target.rfind('/');
  std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string path = directory + "." + base + ".XXXXXX";
  int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0)
    Failure(ErrOpenFailed, false, Statement::Open, given);
  // The new file gets the rights of the one it replaces, or those of a newly created file.
  mode_t mode = exists ? st.st_mode & 07777 : 0666 & ~CurrentUmask();
  if (::fchmod(fd, mode) != 0) {
    ::close(fd);
    ::unlink(path.c_str());
    Failure(ErrOpenFailed, false, Statement::Open, given);
  }
  table_->files[unit] = std::make_unique<FileUnit>(given, path, fd, target);
}

bool Units::CloseConnected(int unit) {
  auto found = table_->files.find(unit);
  std::unique_ptr<FileUnit> file = std::move(found->second);
  table_->files.erase(found);
  return file->Finish(CloseStatus::Keep);
}

void Units::Close(int unit, CloseStatus status) {
  if (unit == Console) {
    try {
      table_->console.Close();
    } catch (const IoError& e) {
      Failure(e.code, false, Statement::Close, "CON");
    }
    return;
  }
  auto found = table_->files.find(unit);
  if (found == table_->files.end())
    return;  // closing an unconnected unit does nothing
  std::unique_ptr<FileUnit> file = std::move(found->second);
  table_->files.erase(found);
  if (!file->Finish(status))
    Failure(ErrCloseFailed, false, Statement::Close, file->Name());
}

bool Units::Exists(std::string_view name) {
  std::string path = HostPath(Trimmed(name));
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

void Units::CloseAll(RunEnd end) {
  std::string failed;  // the first file that could not be closed as it should
  while (!table_->files.empty()) {
    auto first = table_->files.begin();
    std::unique_ptr<FileUnit> file = std::move(first->second);
    table_->files.erase(first);
    // After a failed run a replacement is dropped: the file it was to replace stays as it was.
    CloseStatus status =
        end == RunEnd::Failed && file->IsReplacement() ? CloseStatus::Delete : CloseStatus::Keep;
    if (!file->Finish(status) && failed.empty())
      failed = file->Name();
  }
  try {
    table_->console.Close();
  } catch (const IoError&) {
    if (failed.empty())
      failed = "CON";
  }
  if (!failed.empty())
    Failure(ErrCloseFailed, false, Statement::Close, failed);
}

int Units::WriteItems(int unit, std::string_view format, std::span<const Item> items, bool status) {
  try {
    const detail::Format& f = detail::GetFormat(format);
    detail::OutputRecords out = detail::FormatOutput(f, items);
    if (unit == Console) {
      table_->console.WriteRecords(out);
    } else {
      auto found = table_->files.find(unit);
      if (found == table_->files.end())
        Fail(ErrUnitNotConnected);
      for (const std::string& record : out.records) found->second->WriteRecord(record);
    }
    return kStatusOk;
  } catch (const IoError& e) {
    return Failure(e.code, status, Statement::Write, MessageName(*table_, unit));
  }
}

int Units::ReadItems(int unit, std::string_view format, std::span<const Item> items,
                     ReadMode mode) {
  try {
    detail::RecordSource* source;
    if (unit == Console) {
      source = &table_->console;
    } else {
      auto found = table_->files.find(unit);
      if (found == table_->files.end())
        Fail(ErrUnitNotConnected);
      source = found->second.get();
    }
    if (format == kFree)
      detail::FreeListRead(*source, items);
    else
      detail::FormattedRead(*source, detail::GetFormat(format), items);
    return kStatusOk;
  } catch (const IoError& e) {
    bool wantStatus =
        mode == ReadMode::Status || (mode == ReadMode::EndBranch && e.code == ErrEndOfFile);
    return Failure(e.code, wantStatus, Statement::Read, MessageName(*table_, unit));
  }
}

int Units::ReadTextItems(std::string_view text, std::string_view format,
                         std::span<const Item> items, ReadMode mode) {
  try {
    InternalRecord source(text);
    if (format == kFree)
      detail::FreeListRead(source, items);
    else
      detail::FormattedRead(source, detail::GetFormat(format), items);
    return kStatusOk;
  } catch (const IoError& e) {
    bool wantStatus =
        mode == ReadMode::Status || (mode == ReadMode::EndBranch && e.code == ErrEndOfFile);
    return Failure(e.code, wantStatus, Statement::Read, "internal");
  }
}

std::vector<std::string> FormatRecordItems(std::string_view format, std::span<const Item> items) {
  try {
    return detail::FormatOutput(detail::GetFormat(format), items).records;
  } catch (const IoError& e) {
    Failure(e.code, false, Statement::Write, "internal");
    return {};
  }
}

}  // namespace bravelt
