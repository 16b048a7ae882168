/*
 * Runs TrivoMain through the shared RunMain, whose result becomes the exit status.
 */
#include "shared/program.h"
#include "trivo/trivo.h"

int main(int argc, char** argv) {
  return bravelt::RunMain(argc, argv, bravelt::trivo::TrivoMain);
}
