/*
 * Gives tests a temporary directory, runs programs in it as child processes and compares or
 * prepares files as exact bytes. Run is the centre: it forks, sets the child up, and then one poll
 * loop feeds the input and collects both outputs until they close or the time is up. WorkDir
 * supplies the directory a child starts in, and ReadBytes underlies the reading helpers. Files are
 * opened in binary mode, so that CR LF reaches the tests unchanged.
 */
#include "testlib.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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
  // mkdtemp replaces the X characters in tmpl itself, so tmpl holds the real path only after the
  // call.
  if (mkdtemp(tmpl.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

WorkDir::~WorkDir() {
  if (std::getenv("BRAVELT_KEEP_TMP") == nullptr) {
    std::error_code ec;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
  }
}

std::string WorkDir::File(std::string_view name) const {
  return (fs::path(path_) / std::string(name)).string();
}

void WorkDir::Write(std::string_view name, std::string_view bytes) const {
  fs::path p = fs::path(path_) / std::string(name);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string WorkDir::Read(std::string_view name) const {
  return ReadBytes(File(name));
}

bool WorkDir::Exists(std::string_view name) const {
  return fs::exists(File(name));
}

void WorkDir::Remove(std::string_view name) const {
  fs::remove(File(name));
}

void WorkDir::CopyFixture(std::string_view relative, std::string_view name) const {
  fs::path from = fs::path(BRAVELT_TESTS_DIR) / std::string(relative);
  fs::path to = fs::path(path_) / std::string(name.empty() ? from.filename().string() : name);
  if (fs::is_directory(from)) {
    // Makes the missing parents too; fs::copy would create just the last directory. The contents
    // of the source go directly into the target.
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  } else {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  }
}

std::vector<std::string> WorkDir::Files() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path_))
    if (e.is_regular_file())
      names.push_back(e.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted to make comparisons
  // stable.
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

namespace {

// The user and group "nobody", under which a child may run.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

// Applies the limits in a child before it starts the program; false when one cannot be set.
bool HoldBack(const ChildLimits& limits) {
  if (limits.fileSize >= 0) {
    rlimit fileSize{};
    // The current limits are read first so that only the soft limit changes and the hard one is
    // passed back as it was.
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = static_cast<rlim_t>(limits.fileSize);
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
      return false;
    signal(SIGXFSZ, SIG_IGN);  // an ignored signal stays ignored across exec
  }
  // The group must change first: once the user is given up, the process no longer has the right to
  // change its group.
  if (limits.otherUser && (setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0))
    return false;
  return true;
}

}  // namespace

// Checks the program and then each parent up to the root, since one directory without the execute
// bit for others bars the way. A relative path never reaches a root and gives false.
bool OthersCanRun(const std::string& program) {
  std::filesystem::path at(program);
  for (;;) {
    struct stat st {};
    if (::stat(at.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0)
      return false;
    if (at == at.root_path())
      return true;
    at = at.parent_path();
  }
}

std::vector<std::string> HiddenNames(const WorkDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    if (entry.path().filename().string().front() == '.')
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

RunResult Run(std::string_view program, const WorkDir& dir, std::string_view input,
              const std::vector<std::string>& args,
              const std::vector<std::pair<std::string, std::string>>& env, int timeoutSeconds,
              const ChildLimits& limits) {
  RunResult result;
  // A relative path with a slash is used after the child's chdir, so it is looked up from the work
  // directory.
  std::string exe = BinPath(program);
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || pipe(errPipe) != 0)
    return result;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    // All six originals are closed after the dup2 calls. A child that kept the write end of its
    // own input open would never see the end of that input.
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
    // Done before HoldBack, because mkdtemp makes the directory accessible to its owner alone and
    // another user could not enter it. Status 126 means that the set-up failed, 127 that the
    // program could not be started.
    if (chdir(dir.Path().c_str()) != 0)
      _exit(126);
    for (const auto& [name, value] : env) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    if (!HoldBack(limits))
      _exit(126);
    // The pointers borrow from exe and args, which stay alive until execv; the list must end with
    // a null pointer.
    std::vector<char*> argv;
    argv.push_back(exe.data());
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  // The parent gives up the child's ends. If it kept the write ends of the outputs, their end
  // would never show and the loop would run into the deadline.
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  // A blocking write of a large input could hang the parent while the child itself waits for its
  // output to be read.
  SetNonBlocking(inPipe[1]);
  // A child that ends without reading its input makes the write fail with an error instead of
  // killing the test process.
  signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  // With no input the pipe is closed at once, so that the child reads end of file. From here on -1
  // marks the input as closed.
  if (input.empty()) {
    close(inPipe[1]);
    inPipe[1] = -1;
  }
  // One deadline for the whole run; each poll gets just the time left, so a child that keeps
  // writing cannot extend it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    pollfd fds[3];
    int n = 0;
    // The list is rebuilt in each round from the pipes still open; an index of -1 means that the
    // pipe is not in it.
    int outI = -1, errI = -1, inI = -1;
    if (outOpen) {
      fds[n] = {outPipe[0], POLLIN, 0};
      outI = n++;
    }
    if (errOpen) {
      fds[n] = {errPipe[0], POLLIN, 0};
      errI = n++;
    }
    if (inPipe[1] >= 0) {
      fds[n] = {inPipe[1], POLLOUT, 0};
      inI = n++;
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
    // Reads at most one buffer a round. A hang-up also leads to a read, because bytes may still be
    // waiting after the writer has closed; a read of 0 bytes marks the end.
    auto drain = [&](int idx, int fd, std::string& to, bool& open) {
      if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR)))
        return;
      ssize_t r = ::read(fd, buf, sizeof buf);
      if (r > 0)
        to.append(buf, static_cast<std::size_t>(r));
      else
        open = false;
    };
    drain(outI, outPipe[0], result.out, outOpen);
    drain(errI, errPipe[0], result.err, errOpen);
    if (inI >= 0 && (fds[inI].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = ::write(inPipe[1], input.data() + written, input.size() - written);
      if (w > 0)
        written += static_cast<std::size_t>(w);
      // A partial write goes on from `written` in the next round. Closing the pipe after the last
      // byte tells the child that its input is over.
      if (w < 0 || written == input.size()) {
        close(inPipe[1]);
        inPipe[1] = -1;
      }
    }
  }
  if (inPipe[1] >= 0)
    close(inPipe[1]);
  close(outPipe[0]);
  close(errPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // An exit with 3 gives 3; a child killed at the deadline by SIGKILL (9) gives 137.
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

// The command line is expected as the second argument, after a switch. exec replaces the shell, so
// the caller gets the exit status of command.com itself.
std::string LoggingComspec() {
  return "#!/bin/sh\nprintf '[%s]\\n' \"$2\" >> t/commands.log\nexec '" + BinPath("command.com") +
         "' \"$@\"\n";
}

std::string Pad(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.resize(width, ' ');
  return padded;
}

std::string Repeat(std::string_view text, int times) {
  std::string all;
  for (int k = 0; k < times; ++k) all += text;
  return all;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The failure does not end the test here: for a missing file the function goes on and returns an
  // empty text.
  EXPECT_TRUE(in.good()) << "missing file " << path;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Records(std::string_view bytes) {
  std::vector<std::string> records;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    // "a\r\nb" gives "a" and "b<no CR LF>". A lone LF does not end a record and stays in its text.
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "a record without CR LF: " << bytes.substr(start);
      records.push_back(std::string(bytes.substr(start)) + "<no CR LF>");
      break;
    }
    records.emplace_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return records;
}

std::string ReadFixture(std::string_view relative) {
  return ReadBytes((fs::path(BRAVELT_TESTS_DIR) / std::string(relative)).string());
}

std::string ReadExample(std::string_view relative) {
  return ReadBytes((fs::path(BRAVELT_EXAMPLES_DIR) / std::string(relative)).string());
}

void WriteScript(const std::string& path, std::string_view body) {
  {
    // The inner block closes the stream, so the script is completely written before it is made
    // executable and can be run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << body;
  }
  chmod(path.c_str(), 0755);
}

// The arguments "a b" and "c" give <a b><c>, so that blanks within an argument can be told from
// breaks between two. Each run overwrites the file.
std::string StandIn(const std::string& tag, int status) {
  return "#!/bin/sh\nfor a in \"$@\"; do printf '<%s>' \"$a\"; done > " + tag + ".args\nexit " +
         std::to_string(status) + "\n";
}

std::string TestName(std::string_view description) {
  std::string name(description);
  for (char& c : name) {
    // The cast matters because isalnum is undefined for negative values, which a char above 127
    // may have. "a-b" and "a b" both become "a_b", so descriptions must differ in more than
    // punctuation.
    if (!std::isalnum(static_cast<unsigned char>(c)))
      c = '_';
  }
  return name;
}

// Moves on by one character after each hit, so "aa" is found twice in "aaa".
std::size_t CountOf(std::string_view text, std::string_view piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos;
       at = text.find(piece, at + 1))
    ++count;
  return count;
}

}  // namespace bravelt::test
