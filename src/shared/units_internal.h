// The parts of the unit table: a work file connected to a unit, the console as a unit, a text
// read as one internal record, and the table that holds them for one program run.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "shared/record.h"
#include "shared/record_internal.h"

namespace bravelt {

// A work file connected to a unit: sequential records ending with CR LF (LF alone accepted on
// input). A write makes its record the last of the file: the first write after opening or
// after reading cuts the file at the current position.
class FileUnit : public detail::RecordSource {
 public:
  // The file opened as OPEN does with the status, or the error code of the failure.
  struct Opened {
    std::unique_ptr<FileUnit> file;
    int code = 0;
  };
  static Opened Open(const std::string& name, FileStatus status);
  // A new file beside the named one (a hidden temporary name) that takes the named file's place
  // when it is closed complete.
  static Opened OpenReplacement(const std::string& name);

  FileUnit(std::string name, std::string path, int fd, std::string replaces = "");
  ~FileUnit() override;
  FileUnit(const FileUnit&) = delete;
  FileUnit& operator=(const FileUnit&) = delete;

  const std::string& Name() const { return name_; }
  bool IsReplacement() const { return !replaces_.empty(); }

  bool NextRecord(std::string& record) override;
  void WriteRecord(std::string_view record);

  // Closes the file and ends it as the close asks: kept (a replacement put in place of the file
  // it replaces) or deleted (a replacement simply dropped). False when any of it failed; a
  // replacement that fails is removed, and the file it was to replace stays as it was.
  [[nodiscard]] bool Finish(CloseStatus status);
  // The two halves of Finish, for files that are to take their places together: Complete
  // flushes and closes the file (false on a failure); Settle then keeps or deletes it, a
  // replacement being put in place only when it is complete and kept.
  [[nodiscard]] bool Complete() { return Close(); }
  [[nodiscard]] bool Settle(bool complete, CloseStatus status);

 private:
  void StartWriting();
  void Flush();
  void Fill();
  bool Close();

  std::string name_;  // as given at open (trailing blanks removed), for messages
  std::string path_;  // on the host
  int fd_;
  std::string replaces_;  // a replacement: the host path it takes the place of
  // Reading: buffer_ holds the file's bytes from bufferStart_; cursor_ is the next record.
  std::string buffer_;
  off_t bufferStart_ = 0;
  std::size_t cursor_ = 0;
  bool atEnd_ = false;
  bool unterminated_ = false;  // the last record read was the file's end without a line end
  // Writing: pending_ goes to writePos_.
  bool writing_ = false;
  off_t writePos_ = 0;
  std::string pending_;
  bool lost_ = false;  // a write failed: the file lacks records that were written to it
};

// The console: standard input one typed line per record, read one byte at a time so that
// nothing is read ahead of a program started later; standard output written at once, each
// statement's records with their carriage control in one write, so that every prompt is on
// the terminal before anything else happens.
class ConsoleUnit : public detail::RecordSource {
 public:
  bool NextRecord(std::string& record) override;
  void WriteRecords(const detail::OutputRecords& records);
  // Closing the console after output ends the line.
  void Close();

 private:
  void AppendRecord(std::string& out, std::string_view record);
  static void Out(std::string_view bytes);

  bool written_ = false;    // a record written since start-up or since the last read
  bool noControl_ = false;  // the last format ended with "\"
  std::string bytes_;       // the bytes of the statement being written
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

class UnitTable {
 public:
  std::map<int, std::unique_ptr<FileUnit>> files;
  ConsoleUnit console;
  detail::OutputRecords output;  // the records of the write being done, its room kept
};

}  // namespace bravelt
