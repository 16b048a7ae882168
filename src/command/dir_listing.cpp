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

constexpr int kFailure = 1;
constexpr std::size_t kBaseWidth = 8;
constexpr std::size_t kExtensionWidth = 3;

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

// One line of a file: base name (upper case) padded to 8, a blank, the extension padded to 3,
// the size (or <DIR>), the date and the time of its last change.
std::string EntryLine(const MatchedFile& entry, long long& bytes) {
  struct stat st {};
  ::stat(entry.Path().c_str(), &st);
  std::string name = UpperName(entry.name);
  std::size_t dot = name.rfind('.');
  std::string base = dot == std::string::npos ? name : name.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  std::string line = Padded(base, kBaseWidth) + " " + Padded(ext, kExtensionWidth);
  char field[64];
  if (S_ISDIR(st.st_mode)) {
    std::snprintf(field, sizeof field, "   <DIR>   ");
  } else {
    std::snprintf(field, sizeof field, " %9lld", static_cast<long long>(st.st_size));
    bytes += st.st_size;
  }
  line += field;
  std::tm when{};
  std::time_t t = st.st_mtime;
  ::localtime_r(&t, &when);
  int hour = when.tm_hour % 12 == 0 ? 12 : when.tm_hour % 12;
  std::snprintf(field, sizeof field, "  %2d-%02d-%02d  %2d:%02d%c", when.tm_mon + 1, when.tm_mday,
                when.tm_year % 100, hour, when.tm_min, when.tm_hour < 12 ? 'a' : 'p');
  line += field;
  return line;
}

long long FreeBytes(const std::string& hostDir) {
  struct statvfs fs {};
  if (::statvfs(hostDir.c_str(), &fs) != 0)
    return 0;
  return static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void WriteOut(std::string_view text) {
  BufferOutput(text);
}

}  // namespace

std::string DirectoryListing(std::string_view dosPattern, bool* found) {
  std::string dir, pattern;
  std::string hostDir;
  // A directory named alone lists all its files; a name without extension lists NAME.*.
  if (!dosPattern.empty() && IsDirectory(HostPath(dosPattern))) {
    hostDir = HostPath(dosPattern);
    pattern = "*.*";
  } else {
    SplitDosPath(dosPattern, dir, pattern);
    hostDir = HostDirectory(dir);
    if (pattern.empty())
      pattern = "*";
    if (pattern.find('.') == std::string::npos)
      pattern += ".*";
  }
  std::string listing = "\r\n Volume in drive C has no label\r\n Directory of " +
                        ShownDirectory(hostDir) + "\r\n\r\n";
  std::vector<MatchedFile> entries = MatchingEntries(hostDir, pattern, true);
  if (found != nullptr)
    *found = !entries.empty();
  if (entries.empty())
    return listing + "File not found\r\n";
  long long bytes = 0;
  for (const MatchedFile& entry : entries) listing += EntryLine(entry, bytes) + "\r\n";
  char summary[128];
  std::snprintf(summary, sizeof summary, "%9zu File(s) %12lld bytes\r\n%22s%12lld bytes free\r\n",
                entries.size(), bytes, "", FreeBytes(hostDir));
  return listing + summary;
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
  bool found = false;
  WriteOut(DirectoryListing(pattern, &found));
  return found ? 0 : kFailure;
}

}  // namespace bravelt::command
