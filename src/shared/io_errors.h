// The error codes of the record facility. A statement that asks for a status gets 6000 plus the
// code; a stop shows "run-time error F" and that number. The codes are stable: callers and
// scripts may rely on them.
#pragma once

namespace bravelt {

// The number in a status and in a stop message: 6000 + code.
inline constexpr int IoErrorBase = 6000;

enum IoErrorCode : int {
  // The format text.
  ErrFormatSyntax = 101,        // malformed format (unknown element, missing width, parenthesis)
  ErrDescriptorMismatch = 102,  // descriptor does not suit its item (I for a real, F for an
                                // integer, A for a number, a literal or G in the wrong direction)
  ErrNoDataDescriptor = 103,  // items left but the format has no data descriptor
  // Input.
  ErrEndOfFile = 201,         // end of file where no end-of-file branch or status was given
  ErrInvalidCharacter = 202,  // a character that cannot belong to a number
  ErrIntegerOverflow = 203,   // integer beyond the range of its item
  ErrRealOutOfRange = 204,    // real beyond the range of its item (single precision)
  ErrFreeListText = 205,  // free list: text item without apostrophes, or quoted value for a number
  ErrFreeListRepeat = 206,  // free list: a repeat count that is not a positive integer
  // Units and files.
  ErrFileNotFound = 301,      // OPEN OLD of a file that does not exist
  ErrFileExists = 302,        // OPEN NEW of a file that exists
  ErrOpenFailed = 303,        // the host refused to open or create the file
  ErrUnitNotConnected = 304,  // READ or WRITE on a unit that is not open
  ErrReadFailed = 305,        // the host failed to read
  ErrWriteFailed = 306,       // the host failed to write
  ErrCloseFailed = 307,       // the host failed to close or to delete the file
};

}  // namespace bravelt
