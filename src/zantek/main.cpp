/*
 * Starts the grid plot by handing ZantekMain to the shared RunMain.
 */
#include "shared/program.h"
#include "zantek/zantek.h"

int main(int argc, char** argv) {
  return bravelt::RunMain(argc, argv, bravelt::zantek::ZantekMain);
}
