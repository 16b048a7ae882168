// Readable names for the cases of parameterised tests: the case's description with every
// character that is not a letter or a digit turned into "_".
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace bravelt::trivo::test {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.what;
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c)))
        c = '_';
    }
    return name;
  }
};

}  // namespace bravelt::trivo::test
