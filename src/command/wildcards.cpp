#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "command/command.h"
#include "platform/dos_names.h"

namespace bravelt::command {

namespace {

bool MatchesPart(std::string_view pattern, std::string_view part) {
  std::size_t position = 0;
  for (char wanted : pattern) {
    if (wanted == '*')
      return true;
    if (wanted == '?') {
      if (position < part.size())
        ++position;
      continue;
    }
    if (position >= part.size() || LowerCase(wanted) != LowerCase(part[position]))
      return false;
    ++position;
  }
  return position == part.size();
}

// The old name's part under one part of a REN template.
std::string RenamedPart(std::string_view nameTemplate, std::string_view oldPart) {
  std::string part;
  for (std::size_t k = 0; k < nameTemplate.size(); ++k) {
    const char wanted = nameTemplate[k];
    if (wanted == '*') {
      if (k < oldPart.size())
        part += oldPart.substr(k);
      break;
    }
    if (wanted == '?') {
      if (k < oldPart.size())
        part += oldPart[k];
    } else {
      part += wanted;
    }
  }
  return part;
}

}  // namespace

NameParts SplitName(std::string_view name) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos)
    return NameParts{name, std::string_view()};
  return NameParts{name.substr(0, dot), name.substr(dot + 1)};
}

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  NameParts wanted = SplitName(pattern), parts = SplitName(name);
  return MatchesPart(wanted.base, parts.base) && MatchesPart(wanted.ext, parts.ext);
}

std::string RenamedName(std::string_view nameTemplate, std::string_view oldName) {
  NameParts newParts = SplitName(nameTemplate), oldParts = SplitName(oldName);
  std::string name = RenamedPart(newParts.base, oldParts.base);
  std::string newExt = RenamedPart(newParts.ext, oldParts.ext);
  if (!newExt.empty())
    name += "." + newExt;
  return name;
}

std::string UpperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

DosPath SplitDosPath(std::string_view dosPath) {
  std::size_t slash = dosPath.find_last_of("\\/");
  if (slash == std::string_view::npos)
    return DosPath{std::string(), std::string(dosPath)};
  // "\NAME" names the root directory.
  return DosPath{std::string(dosPath.substr(0, slash == 0 ? 1 : slash)),
                 std::string(dosPath.substr(slash + 1))};
}

std::string HostDirectory(std::string_view dosDir) {
  if (dosDir.empty())
    return ".";
  return HostPath(dosDir);
}

std::vector<MatchedFile> MatchingEntries(const std::string& hostDir, std::string_view pattern,
                                         bool withDirectories) {
  std::vector<MatchedFile> found;
  DIR* directory = ::opendir(hostDir.c_str());
  if (directory == nullptr)
    return found;
  while (const dirent* entry = ::readdir(directory)) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.' || !MatchesDosPattern(pattern, name))
      continue;
    MatchedFile file{hostDir, name};
    if (IsRegularFile(file.Path()) || (withDirectories && IsDirectory(file.Path())))
      found.push_back(file);
  }
  ::closedir(directory);
  // Name order as DOS shows names: base name, then extension, in upper case; the spelling on
  // disk breaks ties.
  std::sort(found.begin(), found.end(), [](const MatchedFile& a, const MatchedFile& b) {
    NameParts partsA = SplitName(a.name), partsB = SplitName(b.name);
    std::string upperA = UpperName(partsA.base), upperB = UpperName(partsB.base);
    if (upperA != upperB)
      return upperA < upperB;
    upperA = UpperName(partsA.ext);
    upperB = UpperName(partsB.ext);
    return upperA != upperB ? upperA < upperB : a.name < b.name;
  });
  return found;
}

std::vector<MatchedFile> MatchingFiles(std::string_view dosPattern) {
  DosPath path = SplitDosPath(dosPattern);
  if (path.name.empty())
    return {};
  return MatchingEntries(HostDirectory(path.dir), path.name, false);
}

}  // namespace bravelt::command
