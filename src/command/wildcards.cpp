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
std::string RenamedPart(std::string_view nameTemplate, std::string_view oldPart) {
  std::string part;
  for (std::size_t k = 0; k < nameTemplate.size(); ++k) {
    char t = nameTemplate[k];
    if (t == '*') {
      if (k < oldPart.size())
        part += oldPart.substr(k);
      break;
    }
    if (t == '?') {
      if (k < oldPart.size())
        part += oldPart[k];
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
  std::string_view patternBase, patternExt, base, ext;
  SplitName(pattern, patternBase, patternExt);
  SplitName(name, base, ext);
  return MatchesPart(patternBase, base) && MatchesPart(patternExt, ext);
}

std::string RenamedName(std::string_view nameTemplate, std::string_view oldName) {
  std::string_view templateBase, templateExt, base, ext;
  SplitName(nameTemplate, templateBase, templateExt);
  SplitName(oldName, base, ext);
  std::string name = RenamedPart(templateBase, base);
  std::string newExt = RenamedPart(templateExt, ext);
  if (!newExt.empty())
    name += "." + newExt;
  return name;
}

std::string UpperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = Upper(c);
  return upper;
}

void SplitDosPath(std::string_view dosPath, std::string& dir, std::string& name) {
  std::size_t slash = dosPath.find_last_of("\\/");
  if (slash == std::string_view::npos) {
    dir.clear();
    name = std::string(dosPath);
  } else {
    // "\NAME" names the root directory.
    dir = std::string(dosPath.substr(0, slash == 0 ? 1 : slash));
    name = std::string(dosPath.substr(slash + 1));
  }
}

std::string HostDirectory(std::string_view dosDir) {
  if (dosDir.empty())
    return ".";
  return HostPath(dosDir);
}

std::vector<MatchedFile> MatchingEntries(const std::string& hostDir, std::string_view pattern,
                                         bool withDirectories) {
  std::vector<MatchedFile> found;
  DIR* d = ::opendir(hostDir.c_str());
  if (d == nullptr)
    return found;
  while (const dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name.empty() || name[0] == '.' || !MatchesDosPattern(pattern, name))
      continue;
    MatchedFile file{hostDir, name};
    if (IsRegularFile(file.Path()) || (withDirectories && IsDirectory(file.Path())))
      found.push_back(file);
  }
  ::closedir(d);
  // Name order as DOS shows names: base name, then extension, in upper case; the spelling on
  // disk breaks ties.
  std::sort(found.begin(), found.end(), [](const MatchedFile& a, const MatchedFile& b) {
    std::string_view baseA, extA, baseB, extB;
    SplitName(a.name, baseA, extA);
    SplitName(b.name, baseB, extB);
    std::string ua = UpperName(baseA), ub = UpperName(baseB);
    if (ua != ub)
      return ua < ub;
    ua = UpperName(extA);
    ub = UpperName(extB);
    return ua != ub ? ua < ub : a.name < b.name;
  });
  return found;
}

std::vector<MatchedFile> MatchingFiles(std::string_view dosPattern) {
  std::string dir, name;
  SplitDosPath(dosPattern, dir, name);
  if (name.empty())
    return {};
  return MatchingEntries(HostDirectory(dir), name, false);
}

}  // namespace bravelt::command
