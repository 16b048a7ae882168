#include "platform/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace bravelt {

char LowerCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EntryExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerCase(a[i]) != LowerCase(b[i]))
      return false;
  return true;
}

// The name with "\" turned into "/" and the trailing blanks of a fixed-length text removed.
std::string Normalised(std::string_view dosName) {
  std::string name(dosName);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  for (char& c : name)
    if (c == '\\')
      c = '/';
  return name;
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty())
    return name;
  if (dir.back() == '/')
    return dir + name;
  return dir + "/" + name;
}

// The entry of the directory whose name matches without regard to case; of several, the first
// in byte order, so that the choice does not depend on the order of the directory.
std::string FindIgnoringCase(const std::string& dir, const std::string& name) {
  std::string found;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr)
    return found;
  while (const dirent* e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (EqualIgnoringCase(entry, name) && (found.empty() || entry < found))
      found = entry;
  }
  ::closedir(d);
  return found;
}

// The components of a path between its "/" (empty ones left out).
std::vector<std::string> Components(const std::string& name) {
  std::vector<std::string> components;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos)
      end = name.size();
    if (end > start)
      components.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return components;
}

}  // namespace

std::string HostPath(std::string_view dosName) {
  std::string name = Normalised(dosName);
  if (name.empty())
    return name;
  std::string path = name.front() == '/' ? "/" : "";
  // Once a component exists in no spelling, the rest are new and kept as spelt.
  bool matching = true;
  for (const std::string& component : Components(name)) {
    std::string candidate = Join(path, component);
    if (matching && component != "." && component != ".." && !EntryExists(candidate)) {
      std::string found = FindIgnoringCase(path, component);
      if (found.empty())
        matching = false;
      else
        candidate = Join(path, found);
    }
    path = candidate;
  }
  if (name.back() == '/' && path.back() != '/')
    path += '/';
  return path;
}

bool SameDosName(std::string_view a, std::string_view b) {
  return EqualIgnoringCase(Normalised(a), Normalised(b));
}

}  // namespace bravelt
