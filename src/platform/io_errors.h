// The error codes of the record facility. A statement that asks for a status gets 6000 plus the
// code (end of file gives -1 instead); a stop shows "run-time error F" and that number, e.g.
// "run-time error F6301: OPEN(DRAGA1.AUX)". The codes are stable: callers may rely on them.
#pragma once

namespace bravelt {

// The number in a status and in a stop message: 6000 + code.
inline constexpr int kIoErrorBase = 6000;

enum IoErrorCode : int {
  // The format text is malformed (unknown element, missing width, unbalanced parenthesis,
  // unterminated literal).
  ErrFormatSyntax = 101,
  // A descriptor does not suit its item: I for a real, F or E for an integer, A for a number,
  // a literal in an input format, G in an output format.
  ErrDescriptorMismatch = 102,
  // Items are left but the format has no data descriptor to take them.
  ErrNoDataDescriptor = 103,

  // End of file where no end-of-file branch or status was asked for.
  ErrEndOfFile = 201,
  // A character that cannot belong to a number (or a value that does not end at a separator).
  ErrInvalidCharacter = 202,
  // An integer beyond the range of its item (32, 16 or 8 bits).
  ErrIntegerOverflow = 203,
  // A real beyond the range of its item (beyond single precision for a 32-bit real).
  ErrRealOutOfRange = 204,
  // Free list: a text item without apostrophes, or a quoted value for a number.
  ErrFreeListText = 205,
  // Free list: a repeat count that is not a positive integer.
  ErrFreeListRepeat = 206,

  // OPEN OLD of a file that does not exist.
  ErrFileNotFound = 301,
  // OPEN NEW of a file that exists.
  ErrFileExists = 302,
  // The host refused to open or create the file (a missing directory, a directory, no right).
  ErrOpenFailed = 303,
  // READ or WRITE on a unit that is not open.
  ErrUnitNotConnected = 304,
  // The host failed to read.
  ErrReadFailed = 305,
  // The host failed to write (a read-only file, a full disk).
  ErrWriteFailed = 306,
  // The host failed to close or to delete the file.
  ErrCloseFailed = 307,
};

}  // namespace bravelt
