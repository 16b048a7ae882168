// Helpers of the fuzz entry points: a private work directory per process, plain file writing
// for the inputs, and the console connected to /dev/null while a run lasts.
#pragma once

#include <string>
#include <string_view>

namespace bravelt::fuzz {

// A fresh directory under TMPDIR (else /dev/shm, else /tmp), made on first use and removed at
// process exit.
const std::string& WorkDirectory(std::string_view tag);

// Writes the bytes as the whole file (not through the record facility: this is the input).
void WriteBytes(const std::string& path, std::string_view bytes);

// Removes every entry of the directory except the ones named in keep.
void ClearDirectory(const std::string& dir, std::initializer_list<std::string_view> keep);

// The current directory is dir while the object lives; the one before is restored after, so
// that relative paths of the caller (libFuzzer's corpus directories) keep their meaning.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir);
  ~InDirectory();
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;
  bool Entered() const { return entered_; }

 private:
  int saved_ = -1;
  bool entered_ = false;
};

// While the object lives, standard input holds the given text and then ends (by default a
// few empty lines, so that the ENTER pauses go on and a run cannot wait for input), and
// standard output goes to /dev/null (so that the console does not flood the log). Input beyond
// the capacity of a pipe (64 KiB) is cut.
class QuietConsole {
 public:
  explicit QuietConsole(std::string_view input = "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
  ~QuietConsole();
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;

 private:
  int savedIn_ = -1;
  int savedOut_ = -1;
};

}  // namespace bravelt::fuzz
