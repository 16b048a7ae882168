// A temporary work directory as the current directory, for tests that call a program's phases
// in-process: as a fixture base for a whole test, or for a part of one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "testlib.h"

namespace bravelt::test {

// Makes the directory current for its lifetime and restores the old one afterwards.
class CurrentDir {
 public:
  explicit CurrentDir(const WorkDir& dir) {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) != nullptr)
      old_ = buffer;
    if (::chdir(dir.Path().c_str()) != 0) {
      ADD_FAILURE() << "cannot enter " << dir.Path();
      old_.clear();
    }
  }
  ~CurrentDir() {
    if (!old_.empty() && ::chdir(old_.c_str()) != 0)
      ADD_FAILURE() << "cannot return to " << old_;
  }
  CurrentDir(const CurrentDir&) = delete;
  CurrentDir& operator=(const CurrentDir&) = delete;

 private:
  std::string old_;
};

// A fixture whose tests run in a fresh work directory, dir_.
class InWorkDir : public ::testing::Test {
 protected:
  WorkDir dir_;

 private:
  CurrentDir current_{dir_};
};

}  // namespace bravelt::test
