/*
 * Swaps file descriptors and environment variables for a while and puts the old ones back, using
 * dup and dup2 for the descriptors. Output is collected in a temporary file, input is supplied
 * through a pipe.
 */
#include "redirect.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/standard_output.h"

namespace bravelt::test {

namespace {

std::string Capture(int fd, const std::function<void()>& body) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr)
    throw std::runtime_error("tmpfile failed");
  int saved = ::dup(fd);
  ::dup2(::fileno(file), fd);
  try {
    body();
    // Flushed while fd still points to the file, so that pending output lands there and not on the
    // restored descriptor.
    FlushOutput();
  } catch (...) {
    FlushOutput();
    ::dup2(saved, fd);
    ::close(saved);
    std::fclose(file);
    throw;
  }
  ::dup2(saved, fd);
  ::close(saved);
  std::string out;
  // The duplicated descriptor shares its offset with the file, which stands at the end after the
  // writes.
  std::rewind(file);
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, n);
  std::fclose(file);
  return out;
}

}  // namespace

std::string CaptureStdout(const std::function<void()>& body) {
  return Capture(STDOUT_FILENO, body);
}

std::string CaptureStderr(const std::function<void()>& body) {
  return Capture(STDERR_FILENO, body);
}

StdinFrom::StdinFrom(std::string_view bytes) {
  int fds[2];
  if (::pipe(fds) != 0)
    throw std::runtime_error("pipe failed");
  // Nothing reads yet, so the bytes must fit into the pipe's buffer.
  if (::write(fds[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("pipe write failed");
  ::close(fds[1]);
  saved_ = ::dup(0);
  ::dup2(fds[0], 0);
  ::close(fds[0]);
}

StdinFrom::~StdinFrom() {
  ::dup2(saved_, 0);
  ::close(saved_);
}

std::string StdinFrom::Rest() {
  std::string left;
  char buffer[256];
  ssize_t n;
  // Ends at end of file, since the write end was closed in the constructor.
  while ((n = ::read(0, buffer, sizeof buffer)) > 0)
    left.append(buffer, static_cast<std::size_t>(n));
  return left;
}

void EnvironmentScope::Set(const std::string& name, std::optional<std::string> value) {
  const char* old = std::getenv(name.c_str());
  saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  if (value)
    ::setenv(name.c_str(), value->c_str(), 1);
  else
    ::unsetenv(name.c_str());
}

EnvironmentScope::~EnvironmentScope() {
  // Newest first: with A=1 set to 2 and then 3, the saved values 2 and 1 are restored in that
  // order, leaving 1.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->second)
      ::setenv(it->first.c_str(), it->second->c_str(), 1);
    else
      ::unsetenv(it->first.c_str());
  }
}

}  // namespace bravelt::test
