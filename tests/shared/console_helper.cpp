// Runs one console scenario of the record facility (named by the first argument) as a whole
// program, so that a test sees its standard output, standard error and exit status.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/stop.h"
#include "shared/pause.h"
#include "shared/program.h"
#include "shared/record.h"

namespace bravelt {
namespace {

int RunChild(const char* self, const char* scenario) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(self, self, scenario, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

int Scenario(Units& io, const CommandLine& args) {
  std::string name = args.argc > 1 ? args.argv[1] : "";
  std::string line(5, ' ');
  if (name == "question") {
    io.write(Console, "(' Continue? (Y/N):',\\)");
    std::string answer(1, ' ');
    io.read(Console, "(A1)", answer);
    io.write(Console, "(' You said ',A)", answer);
    io.write(Console, "('0Zero')");
    io.write(Console, "('+Plus')");
    io.write(Console, "(' last')");
  } else if (name == "new-line-answer") {
    io.write(Console, "(' Name')");
    io.read(Console, "(A5)", line);
    io.write(Console, "(' Got ',A)", line);
  } else if (name == "controls") {
    io.write(Console, "('0First')");
    io.write(Console, "('1Page')");
    io.write(Console, "()");
    io.read(Console, Free);
    io.write(Console, "('0After')");
    io.write(Console, "('+Over')");
  } else if (name == "pause") {
    io.write(Console, "(' Message')");
    PauseForEnter(io);
    io.write(Console, "(' After')");
  } else if (name == "pause-first") {
    PauseForEnter(io);
  } else if (name == "backslash-write") {
    io.write(Console, "(' Value:',\\)");
    io.write(Console, "(I3)", 5);
    io.write(Console, "(' x')");
  } else if (name == "backslash-not-reached") {
    io.write(Console, "(' N=',I3,\\)");
    io.write(Console, "(' x')");
  } else if (name == "long") {
    io.write(Console, "(1X,A)", std::string(300, 'a'));
  } else if (name == "cp437") {
    io.write(Console, "(' \xC9\xCD\xBB')");
  } else if (name == "close") {
    io.write(Console, "(' a')");
    io.close(Console);
    io.write(Console, "(' b')");
  } else if (name == "eof") {
    std::int32_t i = 0;
    io.read(Console, "(I4)", i);
  } else if (name == "eof-branch") {
    std::int32_t i = 0;
    if (!io.read_or_eof(Console, "(I4)", i))
      io.write(Console, "(' eof')");
  } else if (name == "bad-number") {
    io.write(Console, "(' Number:')");
    std::int32_t i = 0;
    io.read(Console, "(I4)", i);
  } else if (name == "free-lines") {
    std::int32_t a = 0, b = 0;
    io.read(Console, Free, a, b);
    io.read(Console, Free);
    io.read(Console, "(A5)", line);
    io.write(Console, "(1X,2I3,1X,A)", a, b, line);
  } else if (name == "child") {
    io.read(Console, "(A5)", line);
    io.write(Console, "(' parent:',A)", line);
    RunChild(args.argv[0], "read-one");
    io.read(Console, "(A5)", line);
    io.write(Console, "(' parent:',A)", line);
  } else if (name == "read-one") {
    io.read(Console, "(A5)", line);
    io.write(Console, "(' child:',A)", line);
  } else if (name == "end-program") {
    io.write(Console, "(' bye')");
    EndProgram(3);
  } else {
    return 99;
  }
  return 0;
}

}  // namespace
}  // namespace bravelt

int main(int argc, char** argv) {
  return bravelt::RunMain(argc, argv, bravelt::Scenario);
}
