// Standard input and output of the test process pointed elsewhere for a while, for the layer's
// routines that use file descriptors 0 and 1 directly; and the current directory and
// environment changed for a while.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bravelt::test {

// Everything that the function writes to file descriptor 1 (standard output) or 2 (standard
// error).
std::string CaptureStdout(const std::function<void()>& body);
std::string CaptureStderr(const std::function<void()>& body);

// File descriptor 0 reads the bytes (then end of file) until the object goes.
class StdinFrom {
 public:
  explicit StdinFrom(std::string_view bytes);
  ~StdinFrom();
  StdinFrom(const StdinFrom&) = delete;
  StdinFrom& operator=(const StdinFrom&) = delete;
  // What is left unread of the bytes.
  std::string Rest();

 private:
  int saved_;
};

// Environment variables set (a value) or unset (nullopt) until the object goes.
class EnvironmentScope {
 public:
  void Set(const std::string& name, std::optional<std::string> value);
  ~EnvironmentScope();

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace bravelt::test
