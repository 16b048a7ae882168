/*
 * Finds a built program, runs it as a child process inside a given directory and turns the way it
 * ended into one integer. Callers fill a TempDir with ResetDirectory and pass its path to
 * RunProgram, which blocks until the child has ended. The parent's own failures come back as an
 * empty path or -1, while the directory helpers throw, except in the destructor.
 */
#include "bench_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace bravelt::bench {

namespace fs = std::filesystem;

std::string ProgramPath(std::string_view program) {
  const char* env = std::getenv("BRAVELT_BIN_DIR");
  const fs::path path = fs::path(env && *env ? env : BRAVELT_BIN_DIR) / program;
  return ::access(path.c_str(), X_OK) == 0 ? path.string() : std::string();
}

int RunProgram(const std::string& path, const std::string& dir, std::string_view input,
               const std::vector<std::string>& args) {
  // The input goes through a file beside the work directory, so that the program's reads
  // see a plain end of file after it.
  const std::string inputPath = dir + ".stdin";
  {
    int fd = ::open(inputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
      return -1;
    std::size_t done = 0;
    while (done < input.size()) {
      ssize_t n = ::write(fd, input.data() + done, input.size() - done);
      if (n <= 0)
        break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  std::vector<std::string> argvText{path};
  argvText.insert(argvText.end(), args.begin(), args.end());
  // The pointers refer to the characters of argvText, so that vector must not change before execv.
  std::vector<char*> argv;
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = ::fork();
  if (pid < 0)
    return -1;
  if (pid == 0) {
    // Both files are opened before chdir, so a relative dir still finds the input; execv resolves
    // path afterwards, from inside dir.
    int in = ::open(inputPath.c_str(), O_RDONLY);
    int null = ::open("/dev/null", O_WRONLY);
    if (in < 0 || null < 0 || ::chdir(dir.c_str()) != 0)
      ::_exit(127);
    ::dup2(in, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return -1;
  }
  ::unlink(inputPath.c_str());
  // A child that exits with 3 gives 3; one killed by SIGKILL (9) gives 137.
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

TempDir::TempDir(std::string_view tag) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/bravelt-bench-" + std::string(tag) + "-XXXXXX";
  // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void ResetDirectory(const std::string& dir, const std::string& from) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path(), ec);
  fs::copy(from, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace bravelt::bench
