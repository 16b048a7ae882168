// Runs a part of a test with a temporary work directory as the current directory.
#pragma once

#include <unistd.h>

#include <string>

#include "testlib.h"

namespace bravelt::trivo::test {

class InDir {
 public:
  explicit InDir(const bravelt::test::WorkDir& dir) {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) != nullptr)
      old_ = buffer;
    if (chdir(dir.Path().c_str()) != 0)
      old_.clear();
  }
  ~InDir() {
    if (!old_.empty() && chdir(old_.c_str()) != 0) {
    }
  }
  InDir(const InDir&) = delete;
  InDir& operator=(const InDir&) = delete;

 private:
  std::string old_;
};

}  // namespace bravelt::trivo::test
