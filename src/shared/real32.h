// Real arithmetic as the suite's programs do it. An expression is evaluated in double precision
// and rounded to a 32-bit real only where its value is stored (a variable, an array element, a
// record item), as the floating-point unit of the machines the suite was written for did. In C++
// an expression of two floats is evaluated in float, so the operands are widened first and the
// result is stored through StoreReal:
//   run.x(k) = StoreReal(double(dx) * cs + double(dy) * sn + x0);
#pragma once

namespace bravelt {

// The value rounded once, to nearest, to the 32-bit real that holds it.
constexpr float StoreReal(double value) {
  return static_cast<float>(value);
}

}  // namespace bravelt
