#include "testlib.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace bravelt::test {

WorkDir::WorkDir() {
  std::string tmpl = (fs::temp_directory_path() / "bravelt-XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

WorkDir::~WorkDir() {
  if (std::getenv("BRAVELT_KEEP_TMP") == nullptr) {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
}

std::string WorkDir::file(std::string_view name) const {
  return (fs::path(path_) / std::string(name)).string();
}

void WorkDir::write(std::string_view name, std::string_view bytes) const {
  fs::path p = fs::path(path_) / std::string(name);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string WorkDir::read(std::string_view name) const {
  std::ifstream in(file(name), std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing file " << name;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WorkDir::exists(std::string_view name) const {
  return fs::exists(file(name));
}

void WorkDir::remove(std::string_view name) const {
  fs::remove(file(name));
}

void WorkDir::copy_fixture(std::string_view relative, std::string_view name) const {
  fs::path from = fs::path(BRAVELT_TESTS_DIR) / std::string(relative);
  fs::path to = fs::path(path_) / std::string(name.empty() ? from.filename().string() : name);
  if (fs::is_directory(from)) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  } else {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  }
}

std::vector<std::string> WorkDir::files() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path_))
    if (e.is_regular_file())
      names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string BinPath(std::string_view program) {
  if (program.find('/') != std::string_view::npos)
    return std::string(program);
  return (fs::path(BRAVELT_BIN_DIR) / std::string(program)).string();
}

namespace {

void SetNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

RunResult Run(std::string_view program, const WorkDir& dir, std::string_view input,
              const std::vector<std::string>& args,
              const std::vector<std::pair<std::string, std::string>>& env, int timeout_seconds) {
  RunResult result;
  std::string exe = BinPath(program);
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
    return result;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
      close(fd);
    if (chdir(dir.path().c_str()) != 0)
      _exit(126);
    for (const auto& [name, value] : env) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> argv;
    argv.push_back(exe.data());
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  SetNonBlocking(in_pipe[1]);
  signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  if (input.empty()) {
    close(in_pipe[1]);
    in_pipe[1] = -1;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  bool out_open = true, err_open = true;
  while (out_open || err_open) {
    pollfd fds[3];
    int n = 0;
    int out_i = -1, err_i = -1, in_i = -1;
    if (out_open) {
      fds[n] = {out_pipe[0], POLLIN, 0};
      out_i = n++;
    }
    if (err_open) {
      fds[n] = {err_pipe[0], POLLIN, 0};
      err_i = n++;
    }
    if (in_pipe[1] >= 0) {
      fds[n] = {in_pipe[1], POLLOUT, 0};
      in_i = n++;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      ADD_FAILURE() << program << " timed out";
      break;
    }
    if (poll(fds, n, static_cast<int>(left.count())) < 0)
      break;
    char buf[4096];
    auto drain = [&](int idx, int fd, std::string& to, bool& open) {
      if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR)))
        return;
      ssize_t r = ::read(fd, buf, sizeof buf);
      if (r > 0)
        to.append(buf, static_cast<std::size_t>(r));
      else
        open = false;
    };
    drain(out_i, out_pipe[0], result.out, out_open);
    drain(err_i, err_pipe[0], result.err, err_open);
    if (in_i >= 0 && (fds[in_i].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = ::write(in_pipe[1], input.data() + written, input.size() - written);
      if (w > 0)
        written += static_cast<std::size_t>(w);
      if (w < 0 || written == input.size()) {
        close(in_pipe[1]);
        in_pipe[1] = -1;
      }
    }
  }
  if (in_pipe[1] >= 0)
    close(in_pipe[1]);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    result.status = 128 + WTERMSIG(status);
  return result;
}

std::string Crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) {
    s += l;
    s += "\r\n";
  }
  return s;
}

std::string ReadFixture(std::string_view relative) {
  std::ifstream in(fs::path(BRAVELT_TESTS_DIR) / std::string(relative), std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << relative;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteScript(const std::string& path, std::string_view body) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << body;
  }
  chmod(path.c_str(), 0755);
}

std::string StandIn(const std::string& tag, int status) {
  return "#!/bin/sh\nfor a in \"$@\"; do printf '<%s>' \"$a\"; done > " + tag + ".args\nexit " +
         std::to_string(status) + "\n";
}

}  // namespace bravelt::test
