// Format texts: the accepted forms and the malformed ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io_errors.h"
#include "platform/stop.h"
#include "shared/record.h"
#include "testlib.h"

namespace bravelt {
namespace {

TEST(FormatText, AcceptedForms) {
  std::int32_t i = 5;
  float x = 1.5f;
  EXPECT_EQ(FormatRecords(" ( i3 , f5.1 ) ", i, x)[0], "  5  1.5");
  EXPECT_EQ(FormatRecords("(I2/I2)", i, i).size(), 2u);
  EXPECT_EQ(FormatRecords("('a'/'b')"), (std::vector<std::string>{"a", "b"}));
  // Each of the two slashes ends a record and a third is left open, so three empty records come
  // out.
  EXPECT_EQ(FormatRecords("(2/)"), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(FormatRecords("(X,'x',3X,'y')")[0], " x   y");
  EXPECT_EQ(FormatRecords("('a''b')")[0], "a'b");
}

TEST(FormatText, MalformedFormatsAreErrors) {
  const char* bad[] = {"I4",    "(I4",      "(I4))",  "(Q4)",    "(I)",    "(F8)",
                       "(F8.)", "(E.2)",    "(I0)",   "(0I4)",   "('abc)", "(I4,)",
                       "(,I4)", "(I4,,I4)", "(I4I4)", "(2(I4))", "(3\\)",  ""};
  std::int32_t i = 1;
  for (const char* f : bad) {
    // An item is supplied so that each text has data to write; the message must still be the one
    // for a malformed format.
    Stop stop = test::CaughtStop([&] { FormatRecords(f, i); });
    EXPECT_EQ(stop.status, 1) << f;
    EXPECT_EQ(stop.message, "\r\nrun-time error F6101: WRITE(internal)\r\n\r\n") << f;
  }
  Units io;
  // The status form returns the error to the caller where the plain form stops the program.
  EXPECT_EQ(io.ReadTextStatus("1", "(I4", i), kIoErrorBase + ErrFormatSyntax);
}

TEST(FormatText, DescriptorsThatDoNotSuitTheirItems) {
  // The unary + turns each lambda into a plain function pointer; without it the list would mix
  // types and auto could not deduce one. G15.0 is refused here for output, although input accepts
  // it.
  for (auto f : {+[] { FormatRecords("(F5.1)", std::int32_t{1}); },
                 +[] { FormatRecords("(I5)", 1.0f); }, +[] { FormatRecords("(A5)", 1.0); },
                 +[] { FormatRecords("(I5)", "ab"); }, +[] { FormatRecords("(G15.0)", 1.0f); }}) {
    EXPECT_EQ(test::CaughtStop(f).message, "\r\nrun-time error F6102: WRITE(internal)\r\n\r\n");
  }
}

}  // namespace
}  // namespace bravelt
