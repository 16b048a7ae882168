// The benchmark's input files for each program, at the programs' capacities, written through
// the record facility in the layouts the programs read.
#pragma once

#include <string>
#include <vector>

#include "shared/record.h"

namespace bravelt::bench {

// One program run: the program, its arguments and answers, the inputs it finds in its
// directory, and a file that a complete run leaves there.
struct ProgramCase {
  std::string name;
  std::string program;
  std::vector<std::string> args;
  std::string input;              // standard input
  std::string expect;             // written by a complete run
  void (*makeInputs)(Units& io);  // writes the input files into the current directory
};

std::vector<ProgramCase> ProgramCases();

// The shared grid: NI x NJ = 5000 cells. The open region (as TRIVO leaves it) is water in rows
// 1..WaterRows and reaches three sides of the window; the closed region of the mesh (as
// CONGRID leaves it, and the current field's grid) has the border ring cleared: 2482 mesh
// knots and fit points.
inline constexpr int kGridRows = 125;
inline constexpr int kGridColumns = 40;
inline constexpr int kWaterRows = 78;

}  // namespace bravelt::bench
