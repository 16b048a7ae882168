/*
 * Passes the command line and Ravel5Main to RunMain, whose result becomes the exit status.
 */
#include "ravel5/ravel5_run.h"
#include "shared/program.h"

int main(int argc, char** argv) {
  return bravelt::RunMain(argc, argv, bravelt::ravel5::Ravel5Main);
}
