// Record formats such as "(3I4,3E15.6)" parsed into a list of elements, once per format text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_errors.h"
#include "shared/record.h"

namespace bravelt::detail {

// A failure inside a statement; the unit table turns it into a status or a stop.
struct IoError {
  int code;
};
[[noreturn]] inline void Fail(int code) {
  throw IoError{code};
}

enum class ElementKind { I, F, E, G, A, X, Literal, Slash, Backslash };

struct FormatElement {
  ElementKind kind = ElementKind::Slash;
  int w = 0;              // field width; for X the count of positions
  int d = 0;              // digits after the point (F, E, G)
  bool hasWidth = false;  // A with a width (A alone takes the item's length)
  int run = 1;            // data: this element and the same descriptors right behind it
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

// Walks the elements of a statement's items in order (arrays element by element).
class ElementCursor {
 public:
  explicit ElementCursor(std::span<const Item> items) : items_(items) { SkipEmpty(); }
  bool Done() const { return item_ >= items_.size(); }
  const Item& CurrentItem() const { return items_[item_]; }
  std::size_t Index() const { return element_; }
  // Elements left in the current item, the current one included.
  std::size_t LeftInItem() const { return items_[item_].count - element_; }
  void Advance(std::size_t n = 1) {
    element_ += n;
    if (element_ >= items_[item_].count) {
      ++item_;
      element_ = 0;
      SkipEmpty();
    }
  }

 private:
  void SkipEmpty() {
    while (item_ < items_.size() && items_[item_].count == 0) ++item_;
  }
  std::span<const Item> items_;
  std::size_t item_ = 0;
  std::size_t element_ = 0;
};

// The walk of a format over a statement's items, the same for output and input. Each data
// descriptor takes the next element (visitor.Fields); the other elements act where they stand
// (visitor.Control). A data descriptor with no element left ends the statement; the end of the
// format with elements left starts a new record (visitor.Reversion) and the format again.
// visitor.Fields is offered a run of the same data descriptor over up to `most` elements of one
// item, and returns how many it took (at least one): a row such as "(80I1)" goes in one loop.
template <class Visitor>
void WalkFormat(const Format& format, std::span<const Item> items, Visitor& visitor) {
  ElementCursor cursor(items);
  const std::vector<FormatElement>& elements = format.elements;
  std::size_t pos = 0;
  while (true) {
    if (pos == elements.size()) {
      if (cursor.Done())
        return;
      if (!format.hasData)
        Fail(ErrNoDataDescriptor);
      visitor.Reversion();
      pos = 0;
      continue;
    }
    const FormatElement& e = elements[pos];
    if (!IsData(e.kind)) {
      ++pos;
      visitor.Control(e);
      continue;
    }
    if (cursor.Done())
      return;
    const std::size_t most = std::min(static_cast<std::size_t>(e.run), cursor.LeftInItem());
    const std::size_t taken = visitor.Fields(e, cursor.CurrentItem(), cursor.Index(), most);
    pos += taken;
    cursor.Advance(taken);
  }
}

}  // namespace bravelt::detail
