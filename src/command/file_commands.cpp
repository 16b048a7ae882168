#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "command/command.h"
#include "platform/dos_names.h"

namespace bravelt::command {

namespace {

// The number of parameters a command takes, told as DOS tells it.
bool ParameterCount(const std::vector<std::string>& words, std::size_t count) {
  if (words.size() < count + 1) {
    Tell("Required parameter missing");
    return false;
  }
  if (words.size() > count + 1) {
    Tell("Too many parameters");
    return false;
  }
  return true;
}

bool SameFile(const std::string& first, const std::string& second) {
  struct stat firstInfo, secondInfo;
  return ::stat(first.c_str(), &firstInfo) == 0 && ::stat(second.c_str(), &secondInfo) == 0 &&
         firstInfo.st_dev == secondInfo.st_dev && firstInfo.st_ino == secondInfo.st_ino;
}

// Renames without replacing a file that appeared meanwhile (where the file system can tell).
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS)
    return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

// DEL name: removes every file that the name (with wildcards) matches.
int DeleteCommand(const std::vector<std::string>& words) {
  if (!ParameterCount(words, 1))
    return kFailure;
  std::vector<MatchedFile> files = MatchingFiles(words[1]);
  if (files.empty()) {
    Tell("File not found");
    return kFailure;
  }
  int status = 0;
  for (const MatchedFile& file : files) {
    if (::unlink(file.Path().c_str()) != 0) {
      Tell("Access denied");
      status = kFailure;
    }
  }
  return status;
}

// REN old new: renames every file that the old name matches, in its own directory, to the new
// name, whose "*" and "?" take the old name's characters. An existing file of the new name
// (in any case) is never replaced.
int RenameCommand(const std::vector<std::string>& words) {
  if (!ParameterCount(words, 2))
    return kFailure;
  const std::string& nameTemplate = words[2];
  if (nameTemplate.find_first_of("\\/") != std::string::npos) {
    Tell("Invalid parameter");
    return kFailure;
  }
  std::vector<MatchedFile> files = MatchingFiles(words[1]);
  if (files.empty()) {
    Tell("Duplicate file name or file not found");
    return kFailure;
  }
  int status = 0;
  for (const MatchedFile& file : files) {
    std::string newName = RenamedName(nameTemplate, file.name);
    std::string existing = HostPath(file.dir + "/" + newName);
    std::string target = file.dir + "/" + newName;
    bool taken = newName.empty() || (EntryExists(existing) && !SameFile(existing, file.Path()));
    if (taken || !RenameNoReplace(file.Path(), target)) {
      Tell("Duplicate file name or file not found");
      status = kFailure;
    }
  }
  return status;
}

}  // namespace bravelt::command
