// Record formats such as "(3I4,3E15.6)" parsed into a list of elements, once per format text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bravelt::detail {

enum class ElementKind { I, F, E, G, A, X, Literal, Slash, Backslash };

struct FormatElement {
  ElementKind kind = ElementKind::Slash;
  int w = 0;              // field width; for X the count of positions
  int d = 0;              // digits after the point (F, E, G)
  bool hasWidth = false;  // A with a width (A alone takes the item's length)
  std::string text;       // the literal's characters
};

struct Format {
  std::vector<FormatElement> elements;  // repeat counts expanded
  bool hasData = false;                 // at least one I, F, E, G or A
};

inline bool IsData(ElementKind k) {
  return k == ElementKind::I || k == ElementKind::F || k == ElementKind::E || k == ElementKind::G ||
         k == ElementKind::A;
}

// The parsed format for a text; a malformed format throws IoError(ErrFormatSyntax).
const Format& GetFormat(std::string_view text);

}  // namespace bravelt::detail
