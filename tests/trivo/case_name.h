// Readable names for the cases of parameterised tests: the case's description with every
// character that is not a letter or a digit turned into "_".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testlib.h"

namespace bravelt::trivo::test {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return bravelt::test::TestName(info.param.what);
  }
};

}  // namespace bravelt::trivo::test
