// A work file connected to a unit: opening it as OPEN asks, its records read in blocks and
// written in blocks, and its close, which for a replacement puts the new file in place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos_names.h"
#include "shared/units_internal.h"

namespace bravelt {

using detail::Fail;
using detail::IoError;

namespace {

// File data is read in blocks of this size and written when this much is waiting.
constexpr std::size_t kFileBlock = 65536;

mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

FileUnit::Opened Refused(int code) {
  return {nullptr, code};
}

}  // namespace

FileUnit::Opened FileUnit::Open(const std::string& name, FileStatus status) {
  std::string path = HostPath(name);
  struct stat st;
  bool exists = !path.empty() && ::stat(path.c_str(), &st) == 0;
  if (status == FileStatus::Old && !exists)
    return Refused(ErrFileNotFound);
  if (status == FileStatus::New && exists)
    return Refused(ErrFileExists);
  if (path.empty() || (exists && S_ISDIR(st.st_mode)))
    return Refused(ErrOpenFailed);
  int flags = O_RDWR | O_CLOEXEC | (status == FileStatus::New ? O_CREAT | O_EXCL : O_CREAT);
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0 && exists && (errno == EACCES || errno == EROFS || errno == EISDIR))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only file can still be read
  if (fd < 0)
    return Refused(errno == EEXIST ? ErrFileExists : ErrOpenFailed);
  return {std::make_unique<FileUnit>(name, path, fd), 0};
}

FileUnit::Opened FileUnit::OpenReplacement(const std::string& name) {
  std::string target = HostPath(name);
  struct stat st;
  bool exists = !target.empty() && ::stat(target.c_str(), &st) == 0;
  if (target.empty() || (exists && !S_ISREG(st.st_mode)))
    return Refused(ErrOpenFailed);
  // The temporary file lies beside the file it replaces, so that a rename puts it in place; its
  // name begins with "." so that a directory listing of the work files does not show it.
  std::size_t slash = target.rfind('/');
  std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string path = directory + "." + base + ".XXXXXX";
  int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0)
    return Refused(ErrOpenFailed);
  // The new file gets the rights of the one it replaces, or those of a newly created file.
  mode_t mode = exists ? st.st_mode & 07777 : 0666 & ~CurrentUmask();
  if (::fchmod(fd, mode) != 0) {
    ::close(fd);
    ::unlink(path.c_str());
    return Refused(ErrOpenFailed);
  }
  return {std::make_unique<FileUnit>(name, path, fd, target), 0};
}

FileUnit::FileUnit(std::string name, std::string path, int fd, std::string replaces)
    : name_(std::move(name)), path_(std::move(path)), fd_(fd), replaces_(std::move(replaces)) {}

FileUnit::~FileUnit() {
  // Only a unit that was never finished gets here open: its data is not wanted.
  if (fd_ >= 0) {
    ::close(fd_);
    if (IsReplacement())
      ::unlink(path_.c_str());
  }
}

bool FileUnit::NextRecord(std::string& record) {
  if (writing_) {  // a read after writes starts behind the last record written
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

void FileUnit::WriteRecord(std::string_view record) {
  if (!writing_)
    StartWriting();
  pending_.append(record);
  pending_.append("\r\n");
  if (pending_.size() >= kFileBlock)
    Flush();
}

// The first write after the open or after reads cuts the file at the record that comes next.
void FileUnit::StartWriting() {
  writePos_ = bufferStart_ + static_cast<off_t>(cursor_);
  if (::ftruncate(fd_, writePos_) != 0)
    Fail(ErrWriteFailed);
  writing_ = true;
  // A record written behind a last record that had no line end starts a record of its own.
  if (unterminated_)
    pending_.append("\r\n");
  unterminated_ = false;
}

void FileUnit::Flush() {
  std::string_view bytes(pending_);
  while (!bytes.empty()) {
    ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), writePos_);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      pending_.clear();
      lost_ = true;
      Fail(ErrWriteFailed);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    writePos_ += n;
  }
  pending_.clear();
}

void FileUnit::Fill() {
  if (cursor_ > kFileBlock) {  // drop what has been read
    buffer_.erase(0, cursor_);
    bufferStart_ += static_cast<off_t>(cursor_);
    cursor_ = 0;
  }
  // The block is read beside the buffer, so that only the bytes that came are copied in (a
  // buffer grown by a block first would have the whole block cleared).
  static char block[kFileBlock];
  const off_t at = bufferStart_ + static_cast<off_t>(buffer_.size());
  while (true) {
    ssize_t n = ::pread(fd_, block, kFileBlock, at);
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

// Flushes and closes; false when the host reports a failure, or when records were lost on the
// way (a failed write whose status the program took).
bool FileUnit::Close() {
  bool ok = !lost_;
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

bool FileUnit::Finish(CloseStatus status) {
  return Settle(Complete(), status);
}

bool FileUnit::Settle(bool ok, CloseStatus status) {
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

}  // namespace bravelt
