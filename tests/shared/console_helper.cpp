// Runs one console scenario of the record facility (named by the first argument) as a whole
// program, so that a test sees its standard output, standard error and exit status.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/standard_output.h"
#include "platform/stop.h"
#include "shared/pause.h"
#include "shared/program.h"
#include "shared/record.h"

namespace bravelt {
namespace {

// Returns the raw wait status, not the exit code; a caller that wants the code must take it out
// with WEXITSTATUS.
int RunChild(const char* self, const char* scenario) {
  // Text still held here would otherwise appear after the child's, and the test checks the order
  // of the two.
  FlushOutput();  // as a program start through the command processor does
  pid_t pid = ::fork();
  // execl returns only when it fails. _exit then ends the copy at once, without running exit
  // handlers or flushing stdio buffers inherited from the parent.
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
  // The length of the variable fixes how much a read keeps: the answer "abc" is stored as "abc"
  // and two blanks.
  std::string line(5, ' ');
  if (name == "question") {
    io.Write(Console, "(' Continue? (Y/N):',\\)");
    std::string answer(1, ' ');
    io.Read(Console, "(A1)", answer);
    io.Write(Console, "(' You said ',A)", answer);
    io.Write(Console, "('0Zero')");
    io.Write(Console, "('+Plus')");
    io.Write(Console, "(' last')");
  } else if (name == "new-line-answer") {
    io.Write(Console, "(' Name')");
    io.Read(Console, "(A5)", line);
    io.Write(Console, "(' Got ',A)", line);
  } else if (name == "controls") {
    // The first character of a record controls the carriage and is not printed: 0 leaves a line
    // empty, 1 starts a page, + returns to the start of the same line.
    io.Write(Console, "('0First')");
    io.Write(Console, "('1Page')");
    io.Write(Console, "()");
    io.Read(Console, kFree);
    io.Write(Console, "('0After')");
    io.Write(Console, "('+Over')");
  } else if (name == "pause") {
    io.Write(Console, "(' Message')");
    PauseForEnter(io);
    io.Write(Console, "(' After')");
  } else if (name == "pause-first") {
    PauseForEnter(io);
  } else if (name == "backslash-write") {
    io.Write(Console, "(' Value:',\\)");
    // Follows a "\", so both leading blanks of the I3 field are printed and none is taken as
    // carriage control.
    io.Write(Console, "(I3)", 5);
    io.Write(Console, "(' x')");
  } else if (name == "backslash-not-reached") {
    // I3 finds no item, which ends the format before its "\"; the line is therefore closed as
    // usual.
    io.Write(Console, "(' N=',I3,\\)");
    io.Write(Console, "(' x')");
  } else if (name == "long") {
    io.Write(Console, "(1X,A)", std::string(300, 'a'));
  } else if (name == "cp437") {
    io.Write(Console, "(' \xC9\xCD\xBB')");
  } else if (name == "close") {
    io.Write(Console, "(' a')");
    io.Close(Console);
    io.Write(Console, "(' b')");
  } else if (name == "eof") {
    std::int32_t i = 0;
    io.Read(Console, "(I4)", i);
  } else if (name == "eof-branch") {
    std::int32_t i = 0;
    if (!io.ReadOrEof(Console, "(I4)", i))
      io.Write(Console, "(' eof')");
  } else if (name == "bad-number") {
    io.Write(Console, "(' Number:')");
    std::int32_t i = 0;
    io.Read(Console, "(I4)", i);
  } else if (name == "free-lines") {
    std::int32_t a = 0, b = 0;
    // With the test's input a takes 1 from the first record and b takes 2 from the second, whose 3
    // is dropped; the read without items then passes over a whole record.
    io.Read(Console, kFree, a, b);
    io.Read(Console, kFree);
    io.Read(Console, "(A5)", line);
    io.Write(Console, "(1X,2I3,1X,A)", a, b, line);
  } else if (name == "child") {
    io.Read(Console, "(A5)", line);
    io.Write(Console, "(' parent:',A)", line);
    // The child reads the second line of the same standard input, so the parent must not have
    // taken more than its own first line by now.
    RunChild(args.argv[0], "read-one");
    io.Read(Console, "(A5)", line);
    io.Write(Console, "(' parent:',A)", line);
  } else if (name == "read-one") {
    io.Read(Console, "(A5)", line);
    io.Write(Console, "(' child:',A)", line);
  } else if (name == "end-program") {
    io.Write(Console, "(' bye')");
    EndProgram(3);
  } else {
    // Differs from the statuses the tests expect, so a misspelt or absent scenario name fails.
    return 99;
  }
  return 0;
}

}  // namespace
}  // namespace bravelt

int main(int argc, char** argv) {
  return bravelt::RunMain(argc, argv, bravelt::Scenario);
}
