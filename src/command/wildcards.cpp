#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "command/command.h"
#include "platform/dos_names.h"

namespace bravelt::command {

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Base name and extension, split at the last ".".
void SplitName(std::string_view name, std::string_view& base, std::string_view& ext) {
  std::size_t dot = name.rfind('.');
  base = dot == std::string_view::npos ? name : name.substr(0, dot);
  ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

bool MatchesPart(std::string_view pattern, std::string_view part) {
  std::size_t j = 0;
  for (char p : pattern) {
    if (p == '*')
      return true;
    if (p == '?') {
      if (j < part.size())
        ++j;
      continue;
    }
    if (j >= part.size() || Lower(p) != Lower(part[j]))
      return false;
    ++j;
  }
  return j == part.size();
}

// The old name's part under one part of a REN template.
std::string RenamedPart(std::string_view name_template, std::string_view old_part) {
  std::string part;
  for (std::size_t k = 0; k < name_template.size(); ++k) {
    char t = name_template[k];
    if (t == '*') {
      if (k < old_part.size())
        part += old_part.substr(k);
      break;
    }
    if (t == '?') {
      if (k < old_part.size())
        part += old_part[k];
    } else {
      part += t;
    }
  }
  return part;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  std::string_view pattern_base, pattern_ext, base, ext;
  SplitName(pattern, pattern_base, pattern_ext);
  SplitName(name, base, ext);
  return MatchesPart(pattern_base, base) && MatchesPart(pattern_ext, ext);
}

std::string RenamedName(std::string_view name_template, std::string_view old_name) {
  std::string_view template_base, template_ext, base, ext;
  SplitName(name_template, template_base, template_ext);
  SplitName(old_name, base, ext);
  std::string name = RenamedPart(template_base, base);
  std::string new_ext = RenamedPart(template_ext, ext);
  if (!new_ext.empty())
    name += "." + new_ext;
  return name;
}

std::string UpperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = Upper(c);
  return upper;
}

void SplitDosPath(std::string_view dos_path, std::string& dir, std::string& name) {
  std::size_t slash = dos_path.find_last_of("\\/");
  if (slash == std::string_view::npos) {
    dir.clear();
    name = std::string(dos_path);
  } else {
    // "\NAME" names the root directory.
    dir = std::string(dos_path.substr(0, slash == 0 ? 1 : slash));
    name = std::string(dos_path.substr(slash + 1));
  }
}

std::string HostDirectory(std::string_view dos_dir) {
  if (dos_dir.empty())
    return ".";
  return HostPath(dos_dir);
}

std::vector<MatchedFile> MatchingEntries(const std::string& host_dir, std::string_view pattern,
                                         bool with_directories) {
  std::vector<MatchedFile> found;
  DIR* d = ::opendir(host_dir.c_str());
  if (d == nullptr)
    return found;
  while (const dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name.empty() || name[0] == '.' || !MatchesDosPattern(pattern, name))
      continue;
    MatchedFile file{host_dir, name};
    if (IsRegularFile(file.path()) || (with_directories && IsDirectory(file.path())))
      found.push_back(file);
  }
  ::closedir(d);
  // Name order as DOS shows names: base name, then extension, in upper case; the spelling on
  // disk breaks ties.
  std::sort(found.begin(), found.end(), [](const MatchedFile& a, const MatchedFile& b) {
    std::string_view base_a, ext_a, base_b, ext_b;
    SplitName(a.name, base_a, ext_a);
    SplitName(b.name, base_b, ext_b);
    std::string ua = UpperName(base_a), ub = UpperName(base_b);
    if (ua != ub)
      return ua < ub;
    ua = UpperName(ext_a);
    ub = UpperName(ext_b);
    return ua != ub ? ua < ub : a.name < b.name;
  });
  return found;
}

std::vector<MatchedFile> MatchingFiles(std::string_view dos_pattern) {
  std::string dir, name;
  SplitDosPath(dos_pattern, dir, name);
  if (name.empty())
    return {};
  return MatchingEntries(HostDirectory(dir), name, false);
}

}  // namespace bravelt::command
