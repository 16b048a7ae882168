#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "command/command.h"
#include "platform/dos_names.h"
#include "platform/standard_output.h"

namespace bravelt::command {

namespace {

constexpr std::size_t kBaseWidth = 8;
constexpr std::size_t kExtensionWidth = 3;
// Room for one formatted column of a listing line.
constexpr std::size_t kFieldBytes = 64;
constexpr int kClockHours = 12;
constexpr int kYearsInCentury = 100;

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width)
    text.resize(width, ' ');
  return text;
}

// The directory as the heading shows it: its absolute path.
std::string ShownDirectory(const std::string& hostDir) {
  char resolved[PATH_MAX];
  if (::realpath(hostDir.c_str(), resolved) != nullptr)
    return resolved;
  return hostDir;
}

// The name columns: base name (upper case) padded to 8, a blank, the extension padded to 3.
std::string NameColumns(const std::string& name) {
  std::string upper = UpperName(name);
  NameParts parts = SplitName(upper);
  return Padded(std::string(parts.base), kBaseWidth) + " " +
         Padded(std::string(parts.ext), kExtensionWidth);
}

// The size column: the size in bytes, or <DIR> for a directory.
std::string SizeColumn(const struct stat& info) {
  char field[kFieldBytes];
  if (S_ISDIR(info.st_mode))
    std::snprintf(field, sizeof field, "   <DIR>   ");
  else
    std::snprintf(field, sizeof field, " %9lld", static_cast<long long>(info.st_size));
  return field;
}

// The date and time columns of the last change: mm-dd-yy and the hour on a 12-hour clock with
// "a" or "p".
std::string DateColumns(std::time_t changed) {
  std::tm when{};
  ::localtime_r(&changed, &when);
  int hour = when.tm_hour % kClockHours == 0 ? kClockHours : when.tm_hour % kClockHours;
  char field[kFieldBytes];
  std::snprintf(field, sizeof field, "  %2d-%02d-%02d  %2d:%02d%c", when.tm_mon + 1, when.tm_mday,
                when.tm_year % kYearsInCentury, hour, when.tm_min,
                when.tm_hour < kClockHours ? 'a' : 'p');
  return field;
}

// One line of the listing and the bytes it counts (none for a directory).
struct ListedEntry {
  std::string line;
  long long bytes = 0;
};

ListedEntry ListEntry(const MatchedFile& entry) {
  struct stat info {};
  ::stat(entry.Path().c_str(), &info);
  const long long bytes = S_ISDIR(info.st_mode) ? 0 : static_cast<long long>(info.st_size);
  return ListedEntry{NameColumns(entry.name) + SizeColumn(info) + DateColumns(info.st_mtime),
                     bytes};
}

long long FreeBytes(const std::string& hostDir) {
  struct statvfs fileSystem {};
  if (::statvfs(hostDir.c_str(), &fileSystem) != 0)
    return 0;
  return static_cast<long long>(fileSystem.f_bavail) * static_cast<long long>(fileSystem.f_frsize);
}

void WriteOut(std::string_view text) {
  BufferOutput(text);
}

// The directory to list and the pattern of the names in it: a directory named alone lists all
// its files, a name without extension lists NAME.*.
struct ListedPlace {
  std::string hostDir, pattern;
};

ListedPlace PlaceToList(std::string_view dosPattern) {
  if (!dosPattern.empty() && IsDirectory(HostPath(dosPattern)))
    return ListedPlace{HostPath(dosPattern), "*.*"};
  DosPath path = SplitDosPath(dosPattern);
  std::string pattern = path.name.empty() ? "*" : path.name;
  if (pattern.find('.') == std::string::npos)
    pattern += ".*";
  return ListedPlace{HostDirectory(path.dir), pattern};
}

}  // namespace

DirectoryListing ListDirectory(std::string_view dosPattern) {
  ListedPlace place = PlaceToList(dosPattern);
  std::string listing = "\r\n Volume in drive C has no label\r\n Directory of " +
                        ShownDirectory(place.hostDir) + "\r\n\r\n";
  std::vector<MatchedFile> entries = MatchingEntries(place.hostDir, place.pattern, true);
  if (entries.empty())
    return DirectoryListing{listing + "File not found\r\n", false};
  long long bytes = 0;
  for (const MatchedFile& entry : entries) {
    ListedEntry listed = ListEntry(entry);
    listing += listed.line + "\r\n";
    bytes += listed.bytes;
  }
  char summary[kFieldBytes * 2];
  std::snprintf(summary, sizeof summary, "%9zu File(s) %12lld bytes\r\n%22s%12lld bytes free\r\n",
                entries.size(), bytes, "", FreeBytes(place.hostDir));
  return DirectoryListing{listing + summary, true};
}

// DIR [pattern]: the listing on standard output (which a ">" has sent to its file).
int DirCommand(const std::vector<std::string>& words) {
  std::string pattern;
  for (std::size_t k = 1; k < words.size(); ++k) {
    if (words[k][0] == '/')
      continue;  // display switches change nothing here
    if (!pattern.empty()) {
      Tell("Too many parameters");
      return kFailure;
    }
    pattern = words[k];
  }
  DirectoryListing listing = ListDirectory(pattern);
  WriteOut(listing.text);
  return listing.found ? 0 : kFailure;
}

}  // namespace bravelt::command
