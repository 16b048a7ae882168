/*
 * Adds or removes blanks at the right end only.
 */
#include "shared/text_fields.h"

namespace bravelt {

std::string Padded(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  // Blanks alone give an empty text; "AB  " has end 1, so two characters stay.
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

}  // namespace bravelt
