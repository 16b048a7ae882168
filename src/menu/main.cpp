/*
 * Hands MenuMain to RunMain and returns its result as exit status.
 */
#include "menu/menu.h"
#include "shared/program.h"

int main(int argc, char** argv) {
  return bravelt::RunMain(argc, argv, bravelt::menu::MenuMain);
}
