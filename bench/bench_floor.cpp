// The floor of a program run: a process that reads the given input files and writes their bytes
// once, into one output file, and ends. Started in the same way as the programs, it costs what
// any program of the suite must spend on the same inputs (starting, reading, writing, ending).
//   bench_floor OUTPUT INPUT...
// Exit status 0, or 1 when a file cannot be read or written.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0)
      return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Appends the bytes of the file to text.
bool ReadFile(const char* path, std::vector<char>& text) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  char buffer[1 << 16];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.insert(text.end(), buffer, buffer + n);
  ::close(fd);
  return n == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: bench_floor OUTPUT INPUT...\n", stderr);
    return 1;
  }
  std::vector<char> text;
  for (int i = 2; i < argc; ++i) {
    if (!ReadFile(argv[i], text)) {
      std::perror(argv[i]);
      return 1;
    }
  }
  const int out = ::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0 || !WriteAll(out, text.data(), text.size()) || ::close(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
