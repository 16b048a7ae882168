/*
 * Checks the code page 437 conversion against fixed frame characters, against plain ASCII, and
 * against iconv as an independent reference for the upper 128 bytes. Where iconv lacks that code
 * page, the comparison is skipped.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace bravelt {
namespace {

// The C library's own conversion of one code-page 437 byte.
std::string LibraryConversion(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  if (cd == reinterpret_cast<iconv_t>(-1))
    return std::string();
  char in = static_cast<char>(byte);
  char out[8];
  char* inPtr = &in;
  char* outPtr = out;
  // iconv moves the pointers and lowers the counts, so the result's length is read from outPtr
  // afterwards.
  std::size_t inLeft = 1, outLeft = sizeof out;
  std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1))
    return std::string();
  return std::string(out, static_cast<std::size_t>(outPtr - out));
}

TEST(Cp437, FrameCharactersAndTheMiddleDot) {
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB"), "\u2554\u2550\u2557");
  EXPECT_EQ(Cp437ToUtf8("\xBA \xBA"), "\u2551 \u2551");
  EXPECT_EQ(Cp437ToUtf8("\xC8\xBC"), "\u255A\u255D");
  EXPECT_EQ(Cp437ToUtf8("\xFA"), "\u00B7");
  EXPECT_EQ(Cp437ToUnicode(0xC9), U'\u2554');
}

TEST(Cp437, BytesBelow128StayAsTheyAre) {
  std::string ascii;
  // Starting at 0 puts a NUL into the text, so the conversion must go by length.
  for (int c = 0; c < 128; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(Cp437ToUtf8(ascii), ascii);
}

TEST(Cp437, UpperHalfAgreesWithTheCLibrary) {
  // An empty result means that iconv failed, so one probe decides for the whole range.
  if (LibraryConversion(0x80).empty())
    GTEST_SKIP() << "no CP437 conversion in this C library";
  for (int byte = 128; byte < 256; ++byte) {
    std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(Cp437ToUtf8(one), LibraryConversion(static_cast<unsigned char>(byte)))
        << "byte " << byte;
  }
}

}  // namespace
}  // namespace bravelt
