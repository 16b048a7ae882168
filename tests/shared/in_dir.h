// A fresh work directory that is the current directory for the length of a test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "testlib.h"

namespace bravelt::test {

class InWorkDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char buf[4096];
    ASSERT_NE(::getcwd(buf, sizeof buf), nullptr);
    old_ = buf;
    ASSERT_EQ(::chdir(dir_.Path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(old_.c_str()), 0); }
  WorkDir dir_;

 private:
  std::string old_;
};

}  // namespace bravelt::test
