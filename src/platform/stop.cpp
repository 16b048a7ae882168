/*
 * Each way of ending the program throws a Stop that already holds its exit status and finished
 * text, so the callers' destructors run on the way out to the catcher.
 */
#include "platform/stop.h"

#include <string>

#include "platform/io_errors.h"

namespace bravelt {

namespace {

// CR LF "run-time error <kind><number>: <what>" CR LF CR LF.
std::string RunTimeError(char kind, int number, std::string_view what) {
  std::string message = "\r\nrun-time error ";
  message += kind;
  message += std::to_string(number) + ": ";
  message += what;
  message += "\r\n\r\n";
  return message;
}

}  // namespace

void CheckStop(int number, std::string_view what) {
  throw Stop{kExitCheckFailure, RunTimeError('R', number, what)};
}

void IoStop(int code, std::string_view statement, std::string_view unit) {
  std::string what(statement);
  what += "(";
  what += unit;
  what += ")";
  // For example, code 29 with statement "READ" and unit "5" gives "run-time error F6029: READ(5)".
  throw Stop{kExitIoError, RunTimeError('F', kIoErrorBase + code, what)};
}

void EndProgram(int status) {
  throw Stop{status, ""};
}

}  // namespace bravelt
