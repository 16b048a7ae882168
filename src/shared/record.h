// The record facility: every work-file record and every console line of the suite is written
// and read here, under a record format such as "(3I4,3E15.6)" or as a free list ("*").
//
//   Units io;                                          // one per program run
//   if (io.OpenStatus(39, "DOMAIN.AUX", FileStatus::Old) != 0) return 0;
//   io.Read(39, "(A30)", basin);                       // items by reference
//   io.Read(39, kFree, nr, nc, cs, sn, scale);         // free list
//   io.Write(77, "(3I4,3E15.6)", nr, nc, iout, x0, x1, y0);
//   io.Write(Console, "(' Do you wish to omit \"Bi\"? (Y/N):',\\)");
//
// Items: int32_t, int16_t, int8_t, float, double, text (std::string: its size() is the fixed
// length L of the text; std::string_view and string literals for output), and spans of them
// (std::span, std::vector, std::array, CheckedArray::span) which contribute their elements in
// order. A read stores into its items, so it takes only variables that may be written; a write
// takes constants too.
// A failure without a status asked for throws Stop (see platform/stop.h): the program's main
// closes the units, writes the stop message and ends with status 1. The error numbers are
// listed in platform/io_errors.h.
//
// Files: records are written with CR LF; on input a record ends at CR LF or at a bare LF, and
// a last record without a line end still counts. The first write after the open or after reads
// makes its record the last of the file (the rest is cut), so a file opened UNKNOWN and written
// from its start keeps nothing of an older content. A Ctrl-Z is an ordinary character, in a
// file and at the console. Every close checks that the file's data went out whole (the implicit
// closes too: at the end of the run, and when a unit is opened on another file); a file that
// could not be completed stops the program with the CLOSE message.
// Console: standard input is read one byte at a time up to the line end (nothing is read ahead,
// so that a program started later finds the rest of the input); each write statement goes to
// standard output at once, in one write call, code-page 437 characters as UTF-8; end of input
// is an end of file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bravelt {

// The console as a unit ("*").
inline constexpr int Console = -1;
// The free-list (formatless) form of a read.
inline constexpr std::string_view kFree = "*";

enum class FileStatus { Old, New, Unknown };
enum class CloseStatus { Keep, Delete };

// Status of an operation that asks for one: 0 success, -1 end of file, else 6000 + error code.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusEndOfFile = -1;

// One value (or array of values) of a statement's list. The items of a write only show their
// values (`data`); the items of a read also carry the same elements writable (`target`), and
// they can only be made from variables that may be written: reading into a constant, a
// string_view or a literal does not compile.
enum class ItemKind : std::uint8_t { Int8, Int16, Int32, Real32, Real64, Text };
struct Item {
  ItemKind kind = ItemKind::Int32;
  const void* data = nullptr;  // first element
  void* target = nullptr;      // the first element again, for a read; null for a write
  std::size_t count = 1;       // number of elements
  std::size_t length = 0;      // characters of one text element
  bool isString = false;       // Text elements are std::string objects (else char arrays)
};

template <class T>
struct ItemKindOf;
template <>
struct ItemKindOf<std::int32_t> : std::integral_constant<ItemKind, ItemKind::Int32> {};
template <>
struct ItemKindOf<std::int16_t> : std::integral_constant<ItemKind, ItemKind::Int16> {};
template <>
struct ItemKindOf<std::int8_t> : std::integral_constant<ItemKind, ItemKind::Int8> {};
template <>
struct ItemKindOf<float> : std::integral_constant<ItemKind, ItemKind::Real32> {};
template <>
struct ItemKindOf<double> : std::integral_constant<ItemKind, ItemKind::Real64> {};
template <>
struct ItemKindOf<std::string> : std::integral_constant<ItemKind, ItemKind::Text> {};

template <class T>
concept ItemElement = requires {
  ItemKindOf<T>::value;
};

// Items of a write: values, texts and spans of them, constant or not.
template <ItemElement T>
Item MakeItem(std::span<const T> s) {
  Item item{ItemKindOf<T>::value, s.data(), nullptr, s.size()};
  if constexpr (std::is_same_v<T, std::string>) {
    item.length = s.empty() ? 0 : s[0].size();
    item.isString = true;
  }
  return item;
}
template <ItemElement T>
Item MakeItem(const T& v) {
  return MakeItem(std::span<const T>(&v, 1));
}
template <ItemElement T>
Item MakeItem(std::span<T> s) {
  return MakeItem(std::span<const T>(s));
}
template <ItemElement T>
Item MakeItem(const std::vector<T>& v) {
  return MakeItem(std::span<const T>(v));
}
template <ItemElement T, std::size_t N>
Item MakeItem(const std::array<T, N>& a) {
  return MakeItem(std::span<const T>(a));
}
inline Item MakeItem(std::string_view v) {
  return {ItemKind::Text, v.data(), nullptr, 1, v.size(), false};
}
inline Item MakeItem(const char* v) {
  return MakeItem(std::string_view(v));
}

// Items of a read: variables and spans of variables that the read may store into.
template <ItemElement T>
Item MakeReadItem(std::span<T> s) {
  Item item = MakeItem(std::span<const T>(s));
  item.target = s.data();
  return item;
}
template <ItemElement T>
Item MakeReadItem(T& v) {
  return MakeReadItem(std::span<T>(&v, 1));
}
template <ItemElement T>
Item MakeReadItem(std::vector<T>& v) {
  return MakeReadItem(std::span<T>(v));
}
template <ItemElement T, std::size_t N>
Item MakeReadItem(std::array<T, N>& a) {
  return MakeReadItem(std::span<T>(a));
}

// What a read statement accepts as an item.
template <class T>
concept Readable = requires(T&& v) {
  MakeReadItem(std::forward<T>(v));
};

// The items of a statement's list, in order.
template <class... T>
std::array<Item, sizeof...(T)> WriteList(const T&... items) {
  return {MakeItem(items)...};
}
template <Readable... T>
std::array<Item, sizeof...(T)> ReadList(T&&... items) {
  return {MakeReadItem(std::forward<T>(items))...};
}

class UnitTable;  // the connected units, the console state

// The unit table of one program run: files opened by unit number, the console, internal records.
class Units {
 public:
  Units();
  ~Units();  // closes every unit still open (the console gets its final CR LF)
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // OPEN: a failure stops the program, or is returned as a status by OpenStatus. A unit still
  // connected to another file has that file closed first, as CLOSE closes it (a failure of that
  // close stops the program even under OpenStatus: the status is about the new file).
  void Open(int unit, std::string_view name, FileStatus status = FileStatus::Unknown);
  int OpenStatus(int unit, std::string_view name, FileStatus status = FileStatus::Unknown);
  // OPEN of a file that replaces (or stands in for) a user's file: the records go to a temporary
  // file beside it, and the named file is left as it is until the new one is complete. CLOSE
  // with Keep (explicit, or at the normal end of the run) flushes and closes the new file,
  // checking every result, and only then renames it onto the name; CLOSE with Delete, a failure
  // on the way, or the end of a failed run removes it and leaves the named file as it was.
  // A failure stops the program.
  void OpenReplacement(int unit, std::string_view name);
  // CLOSE of several files that are to take their places together: every one is completed
  // first, and only when all are complete are the replacements among them put in place; when
  // one fails, every replacement is dropped and the named files stay as they were. A failure
  // stops the program, naming the first file that failed.
  void CloseTogether(std::initializer_list<int> units);
  // CLOSE: keep or delete the file; closing the console after output writes CR LF. A file whose
  // data could not all be written (a failed write whose status was taken, a failed flush or
  // close) stops the program.
  void Close(int unit, CloseStatus status = CloseStatus::Keep);
  // INQUIRE (EXIST=): the file is tested without being opened.
  bool Exists(std::string_view name);
  // Closes every unit still open; called at the program's end. After a normal end replacements
  // are put in place; after a failed one they are dropped. A file that cannot be closed stops
  // the program (after every unit is closed), as a failed CLOSE does.
  enum class RunEnd { Normal, Failed };
  void CloseAll(RunEnd end = RunEnd::Normal);

  // WRITE: one or more records under the format.
  template <class... T>
  void Write(int unit, std::string_view format, T&&... items) {
    WriteItems(unit, format, WriteList(items...), false);
  }
  template <class... T>
  int WriteStatus(int unit, std::string_view format, T&&... items) {
    return WriteItems(unit, format, WriteList(items...), true);
  }

  // READ under a format or Free: an error or an end of file stops the program.
  template <Readable... T>
  void Read(int unit, std::string_view format, T&&... items) {
    ReadItems(unit, format, ReadList(std::forward<T>(items)...), ReadMode::Stop);
  }
  // READ with an end-of-file branch: false at end of file; an error stops the program.
  template <Readable... T>
  [[nodiscard]] bool ReadOrEof(int unit, std::string_view format, T&&... items) {
    return ReadItems(unit, format, ReadList(std::forward<T>(items)...), ReadMode::EndBranch) ==
           kStatusOk;
  }
  // READ with a status: 0, -1 at end of file, else the error number.
  template <Readable... T>
  [[nodiscard]] int ReadStatus(int unit, std::string_view format, T&&... items) {
    return ReadItems(unit, format, ReadList(std::forward<T>(items)...), ReadMode::Status);
  }

  // ReadText: the text as one internal record under a format.
  template <Readable... T>
  void ReadText(std::string_view text, std::string_view format, T&&... items) {
    ReadTextItems(text, format, ReadList(std::forward<T>(items)...), ReadMode::Stop);
  }
  template <Readable... T>
  [[nodiscard]] int ReadTextStatus(std::string_view text, std::string_view format, T&&... items) {
    return ReadTextItems(text, format, ReadList(std::forward<T>(items)...), ReadMode::Status);
  }

  // The statements on lists of items already made (MakeItem for a write, MakeReadItem for a
  // read), for callers that build their lists at run time.
  enum class ReadMode { Stop, EndBranch, Status };
  int WriteItems(int unit, std::string_view format, std::span<const Item> items, bool status);
  int ReadItems(int unit, std::string_view format, std::span<const Item> items, ReadMode mode);
  int ReadTextItems(std::string_view text, std::string_view format, std::span<const Item> items,
                    ReadMode mode);

 private:
  // Before a unit is connected to another file: the file it is connected to (if any) is closed
  // as a CLOSE with Keep closes it; a failure stops the program with the CLOSE message.
  void CloseForReopen(int unit);

  std::unique_ptr<UnitTable> table_;
};

// The records that a format gives for the items, without a unit: each string is one record's
// characters (no line end, no carriage control interpreted). Used where a program shows
// formatted text through the text screen, and by tests.
template <class... T>
std::vector<std::string> FormatRecords(std::string_view format, T&&... items);
std::vector<std::string> FormatRecordItems(std::string_view format, std::span<const Item> items);
template <class... T>
std::vector<std::string> FormatRecords(std::string_view format, T&&... items) {
  return FormatRecordItems(format, WriteList(items...));
}

}  // namespace bravelt
