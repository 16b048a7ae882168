// The program's command line.
#pragma once

#include <string>

namespace bravelt {

struct CommandLine {
  int argc = 0;
  char** argv = nullptr;
  // The first argument as a text of two characters (blank-padded, cut to two), for the (I2)
  // mode reads; two blanks when there is no argument.
  std::string FirstArgument2() const;
};

}  // namespace bravelt
