// Running a built program as a process in a directory, and the benchmark's work directories.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bravelt::bench {

// The path of a built program ("trivo", ...) next to the benchmark (BRAVELT_BIN_DIR, which the
// environment variable of the same name overrides); "" when it has not been built.
std::string ProgramPath(std::string_view program);

// Runs the program in dir with the text as standard input, standard output and error
// discarded. Returns the exit status (128 + signal when killed, -1 when it could not start).
int RunProgram(const std::string& path, const std::string& dir, std::string_view input,
               const std::vector<std::string>& args = {});

// A fresh directory under TMPDIR (or /tmp), removed with the object.
class TempDir {
 public:
  explicit TempDir(std::string_view tag);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Makes dir hold exactly a copy of the files (and sub-directories) of from.
void ResetDirectory(const std::string& dir, const std::string& from);

}  // namespace bravelt::bench
