#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include "in_dir.h"
#include "redirect.h"
#include "testlib.h"

namespace bravelt {
namespace {

using test::CurrentDir;
using test::WorkDir;

TEST(DosNames, BackslashSeparatesAndCaseIsIgnoredForExistingEntries) {
  WorkDir dir;
  dir.Write("doc/Gulf.Bay", "x");
  dir.Write("domain.aux", "x");
  CurrentDir here(dir);
  struct Case {
    const char* dos;
    const char* host;
  };
  const Case cases[] = {
      {"DOC\\GULF.BAY", "doc/Gulf.Bay"},  // each component found in its own spelling
      {"doc\\gulf.bay", "doc/Gulf.Bay"},
      {"DOMAIN.AUX", "domain.aux"},
      {"DOC\\NEW.AUX", "doc/NEW.AUX"},    // a new file is spelt as given, in the found dir
      {"NEWDIR\\X.AUX", "NEWDIR/X.AUX"},  // nothing below a missing directory is matched
      {"DOC/GULF.BAY", "doc/Gulf.Bay"},
      {"DOMAIN.AUX   ", "domain.aux"},  // the blanks that pad a fixed-length name
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HostPath(c.dos), c.host) << c.dos;
}

TEST(DosNames, ExactSpellingComesFirstThenTheFirstInByteOrder) {
  WorkDir dir;
  dir.Write("a.aux", "lower");
  dir.Write("A.AUX", "upper");
  CurrentDir here(dir);
  EXPECT_EQ(HostPath("a.aux"), "a.aux");
  EXPECT_EQ(HostPath("A.AUX"), "A.AUX");
  EXPECT_EQ(HostPath("A.aux"), "A.AUX");
}

TEST(DosNames, AbsolutePathsAreMatchedBelowTheirRoot) {
  WorkDir dir;
  dir.Write("Doc/basin.BAY", "x");
  EXPECT_EQ(HostPath(dir.Path() + "\\DOC\\BASIN.BAY"), dir.Path() + "/Doc/basin.BAY");
}

TEST(DosNames, SameDosNameIgnoresCaseAndSeparatorSpelling) {
  EXPECT_TRUE(SameDosName("DOMAIN.AUX", "domain.aux"));
  EXPECT_TRUE(SameDosName("DOC\\GULF.BAY", "doc/Gulf.bay"));
  EXPECT_TRUE(SameDosName("REST.AUX    ", "REST.AUX"));
  EXPECT_FALSE(SameDosName("DRAGA1.AUX", "DRAGA2.AUX"));
  EXPECT_FALSE(SameDosName("DOC\\A.BAY", "A.BAY"));
}

}  // namespace
}  // namespace bravelt
