// Standard output, buffered: the console's records and the text screen's sequences go into one
// buffer in the order they are made, and reach the terminal together in few writes. The buffer
// is written out before the program waits for a line or a key, before it starts another
// program, before a message on standard error, and at its end, so the user sees every prompt
// before answering it and every byte in the order it was made.
#pragma once

#include <string_view>

namespace bravelt {

// Adds the bytes to the buffer, writing the buffer out first when it is full; false when the
// system refused a write (the bytes not written are dropped).
bool BufferOutput(std::string_view bytes);

// Writes out what the buffer holds; false when the system refused it (the bytes are dropped).
bool FlushOutput();

}  // namespace bravelt
