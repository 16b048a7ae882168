#include "command/command.h"
#include "shared/program.h"

int main(int argc, char** argv) {
  return bravelt::RunMain(argc, argv, bravelt::command::CommandMain);
}
