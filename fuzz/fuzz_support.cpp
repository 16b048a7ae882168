/*
 * Gives in-process fuzz runs their surroundings: work directories reused between runs, files with
 * exact bytes, and temporary changes of the working directory and the console. WorkDirectory makes
 * one directory per tag and lists it for removal at exit. InDirectory and QuietConsole save
 * process-wide state in file descriptors and restore it in their destructors, so their lifetimes
 * must nest and not overlap across threads.
 */
#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

namespace bravelt::fuzz {

namespace {

std::vector<std::string>& MadeDirectories() {
  static std::vector<std::string> dirs;
  return dirs;
}

void RemoveMadeDirectories() {
  std::error_code ec;
  for (const std::string& dir : MadeDirectories()) std::filesystem::remove_all(dir, ec);
}

}  // namespace

const std::string& WorkDirectory(std::string_view tag) {
  // Entries are not erased and map nodes do not move, so the returned reference stays valid as
  // other tags are added.
  static std::map<std::string, std::string, std::less<>> dirs;
  auto found = dirs.find(tag);
  if (found != dirs.end())
    return found->second;
  // Each run creates and removes a few files: a memory file system is much faster for that.
  const char* tmp = std::getenv("TMPDIR");
  const std::string base = tmp && *tmp                              ? tmp
                           : ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm"
                                                                    : "/tmp";
  std::string pattern = base + "/bravelt-" + std::string(tag) + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a work directory: " + pattern);
  // This call has constructed the static vector before atexit registers the handler; exit works in
  // reverse order, so the handler still finds the vector alive.
  if (MadeDirectories().empty())
    std::atexit(RemoveMadeDirectories);
  MadeDirectories().push_back(pattern);
  return dirs.emplace(std::string(tag), pattern).first->second;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    throw std::runtime_error("cannot write " + path);
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) {
      ::close(fd);
      throw std::runtime_error("cannot write " + path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ::close(fd);
}

void ClearDirectory(const std::string& dir, std::initializer_list<std::string_view> keep) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    bool kept = false;
    // Only names directly in dir are compared, so a kept sub-directory keeps all its contents.
    for (std::string_view k : keep) kept = kept || name == k;
    if (!kept)
      std::filesystem::remove_all(entry.path(), ec);
  }
}

InDirectory::InDirectory(const std::string& dir) {
  // An open descriptor leads back even if the old directory is renamed meanwhile.
  saved_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  entered_ = saved_ >= 0 && ::chdir(dir.c_str()) == 0;
}

InDirectory::~InDirectory() {
  if (saved_ >= 0) {
    if (entered_ && ::fchdir(saved_) != 0)
      std::abort();  // the caller's relative paths would be lost
    ::close(saved_);
  }
}

QuietConsole::QuietConsole(std::string_view input) {
  // Text already buffered must reach the real output before descriptor 1 is replaced.
  std::fflush(stdout);
  savedIn_ = ::dup(0);
  savedOut_ = ::dup(1);
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) == 0) {
    // Nothing reads the pipe yet, so a full pipe would block this thread for good; of 70000 bytes
    // the first 65536 are kept.
    constexpr std::size_t kPipeCapacity = 65536;  // up to this the write does not block
    input = input.substr(0, kPipeCapacity);
    while (!input.empty()) {
      ssize_t n = ::write(pipeEnds[1], input.data(), input.size());
      if (n <= 0)
        break;  // a shorter input ends the reads all the same
      input.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[1]);
    ::dup2(pipeEnds[0], 0);
    ::close(pipeEnds[0]);
  }
  int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    ::dup2(null, 1);
    ::close(null);
  }
}

QuietConsole::~QuietConsole() {
  // Output still buffered must go out before descriptor 1 is restored, or it would appear on the
  // real output.
  std::fflush(stdout);
  if (savedIn_ >= 0) {
    ::dup2(savedIn_, 0);
    ::close(savedIn_);
  }
  if (savedOut_ >= 0) {
    ::dup2(savedOut_, 1);
    ::close(savedOut_);
  }
}

}  // namespace bravelt::fuzz
