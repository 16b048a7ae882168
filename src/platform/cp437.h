// Code page 437 on a Linux terminal: the box-drawing and other characters above 127 that the
// programs write to the console and the text screen become their UTF-8 equivalents.
#pragma once

#include <string>
#include <string_view>

namespace bravelt {

// The double-line frame of the boxed screens and notices, in code page 437.
inline constexpr char kFrameTopLeft = '\xC9';
inline constexpr char kFrameTopRight = '\xBB';
inline constexpr char kFrameBottomLeft = '\xC8';
inline constexpr char kFrameBottomRight = '\xBC';
inline constexpr char kFrameHorizontal = '\xCD';
inline constexpr char kFrameVertical = '\xBA';

// Bytes below 128 stay as they are; each byte from 128 to 255 becomes the UTF-8 form of its
// code-page 437 character.
std::string Cp437ToUtf8(std::string_view text);
// The Unicode character of one code-page 437 byte (bytes below 128 are themselves).
char32_t Cp437ToUnicode(unsigned char byte);
// Appends the UTF-8 form of a Unicode character.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace bravelt
