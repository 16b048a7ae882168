// The unit table: the statements on units (OPEN, CLOSE, INQUIRE, READ, WRITE) and internal
// records; the failures of a statement become a status or a stop.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/dos_names.h"
#include "platform/stop.h"
#include "shared/text_fields.h"
#include "shared/units_internal.h"

namespace bravelt {

using detail::Fail;
using detail::IoError;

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

// A read of a statement: a free list or under a format.
void ReadStatement(detail::RecordSource& source, std::string_view format,
                   std::span<const Item> items) {
  if (format == kFree)
    detail::FreeListRead(source, items);
  else
    detail::FormattedRead(source, detail::GetFormat(format), items);
}

// The failure of a read: a status where one was asked for (an end-of-file branch asks for one
// at the end of the file only), else a stop.
int ReadFailure(int code, Units::ReadMode mode, const std::string& unit) {
  bool wantStatus = mode == Units::ReadMode::Status ||
                    (mode == Units::ReadMode::EndBranch && code == ErrEndOfFile);
  return Failure(code, wantStatus, Statement::Read, unit);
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
    Failure(result - kIoErrorBase, false, Statement::Open, WithoutTrailingBlanks(name));
}

int Units::OpenStatus(int unit, std::string_view name, FileStatus status) {
  std::string given = WithoutTrailingBlanks(name);
  if (unit == Console)
    return kStatusOk;
  auto found = table_->files.find(unit);
  // Still connected to the same file: the connection stays as it is.
  if (found != table_->files.end() && SameDosName(found->second->Name(), given))
    return kStatusOk;
  CloseForReopen(unit);
  FileUnit::Opened opened = FileUnit::Open(given, status);
  if (!opened.file)
    return kIoErrorBase + opened.code;
  table_->files[unit] = std::move(opened.file);
  return kStatusOk;
}

void Units::OpenReplacement(int unit, std::string_view name) {
  std::string given = WithoutTrailingBlanks(name);
  CloseForReopen(unit);
  FileUnit::Opened opened = FileUnit::OpenReplacement(given);
  if (!opened.file)
    Failure(opened.code, false, Statement::Open, given);
  table_->files[unit] = std::move(opened.file);
}

void Units::CloseForReopen(int unit) {
  auto found = table_->files.find(unit);
  if (found == table_->files.end())
    return;
  std::unique_ptr<FileUnit> file = std::move(found->second);
  table_->files.erase(found);
  // The old file is closed as a CLOSE with Keep closes it, and fails as that would; a status
  // asked for by the open is about the new file, not about the data of the old one.
  if (!file->Finish(CloseStatus::Keep))
    Failure(ErrCloseFailed, false, Statement::Close, file->Name());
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

void Units::CloseTogether(std::initializer_list<int> units) {
  std::vector<std::unique_ptr<FileUnit>> files;
  for (int unit : units) {
    auto found = table_->files.find(unit);
    if (found == table_->files.end())
      continue;  // closing an unconnected unit does nothing
    files.push_back(std::move(found->second));
    table_->files.erase(found);
  }
  std::string failed;
  for (const auto& file : files)
    if (!file->Complete() && failed.empty())
      failed = file->Name();
  for (const auto& file : files)
    if (!file->Settle(failed.empty(), CloseStatus::Keep) && failed.empty())
      failed = file->Name();
  if (!failed.empty())
    Failure(ErrCloseFailed, false, Statement::Close, failed);
}

bool Units::Exists(std::string_view name) {
  std::string path = HostPath(WithoutTrailingBlanks(name));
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
    if (std::string_view text; unit != Console && detail::LoneTextRecord(f, items, text)) {
      auto found = table_->files.find(unit);
      if (found == table_->files.end())
        Fail(ErrUnitNotConnected);
      found->second->WriteRecord(text);
      return kStatusOk;
    }
    detail::OutputRecords& out = table_->output;
    detail::FormatOutput(f, items, out);
    if (unit == Console) {
      table_->console.WriteRecords(out);
    } else {
      auto found = table_->files.find(unit);
      if (found == table_->files.end())
        Fail(ErrUnitNotConnected);
      for (std::size_t i = 0; i < out.Count(); ++i) found->second->WriteRecord(out.Record(i));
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
    ReadStatement(*source, format, items);
    return kStatusOk;
  } catch (const IoError& e) {
    return ReadFailure(e.code, mode, MessageName(*table_, unit));
  }
}

int Units::ReadTextItems(std::string_view text, std::string_view format,
                         std::span<const Item> items, ReadMode mode) {
  try {
    InternalRecord source(text);
    ReadStatement(source, format, items);
    return kStatusOk;
  } catch (const IoError& e) {
    return ReadFailure(e.code, mode, "internal");
  }
}

std::vector<std::string> FormatRecordItems(std::string_view format, std::span<const Item> items) {
  try {
    detail::OutputRecords out;
    detail::FormatOutput(detail::GetFormat(format), items, out);
    std::vector<std::string> records;
    for (std::size_t i = 0; i < out.Count(); ++i) records.emplace_back(out.Record(i));
    return records;
  } catch (const IoError& e) {
    Failure(e.code, false, Statement::Write, "internal");
    return {};
  }
}

}  // namespace bravelt
