// Run-time stops. A failure that ends the program throws Stop; the program's main (RunMain)
// catches it, closes the units, writes the message on standard error and returns the status.
#pragma once

#include <string>
#include <string_view>

namespace bravelt {

struct Stop {
  int status;           // the process exit status
  std::string message;  // written to standard error as it stands ("" for none)
};

// Exit statuses of the run-time checks (an input or output error ends with 1).
inline constexpr int kExitIoError = 1;
inline constexpr int kExitCheckFailure = 2;

// Error numbers of the run-time checks, shown as "run-time error R6nnn: <what>".
inline constexpr int kCheckSubscript = 6001;
inline constexpr int kCheckSubstring = 6002;
inline constexpr int kCheckOverflow = 6003;

// Ends the program with a run-time check failure:
// CR LF "run-time error R<number>: <what>" CR LF CR LF, exit status 2.
[[noreturn]] void CheckStop(int number, std::string_view what);

// Ends the program after a failed input or output statement that asked for no status:
// CR LF "run-time error F<6000 + code>: <statement>(<unit>)" CR LF CR LF, exit status 1.
[[noreturn]] void IoStop(int code, std::string_view statement, std::string_view unit);

// Ends the program normally with the given status, closing its units: for a program that ends
// well deep inside one of its phases, without returning through every caller.
[[noreturn]] void EndProgram(int status);

}  // namespace bravelt
