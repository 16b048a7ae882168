// Columns of the grid plot's fixed-length texts: a column outside the text stops the run with
// the platform's substring error, and nothing of the text is changed.
#include "zantek/text_columns.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testlib.h"

namespace bravelt::zantek {
namespace {

TEST(ZantekTextColumns, ColumnsOutsideTheTextStop) {
  struct Case {
    std::string what;
    std::function<void(std::string&)> action;
  };
  const std::vector<Case> cases = {
      {"column 0", [](std::string& text) { At(text, 0); }},
      {"column after the last", [](std::string& text) { At(text, 6); }},
      {"last non-blank beyond the text", [](std::string& text) { LastNonBlank(text, 7); }},
      {"put before column 1", [](std::string& text) { Put(text, 0, "X"); }},
      {"put running past the end", [](std::string& text) { Put(text, 4, "XYZ"); }},
  };
  for (const Case& c : cases) {
    std::string text = "ABCDE";
    const Stop stop = test::CaughtStop([&] { c.action(text); });
    EXPECT_EQ(stop.status, kExitCheckFailure) << c.what;
    EXPECT_EQ(stop.message, "\r\nrun-time error R6002: substring out of range\r\n\r\n") << c.what;
    EXPECT_EQ(text, "ABCDE") << c.what;
  }
}

}  // namespace
}  // namespace bravelt::zantek
