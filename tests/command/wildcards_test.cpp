/*
 * Tests DOS name matching, rename templates and word splitting directly on strings, with no files
 * or processes involved. The first two go through tables of cases and print the pattern or
 * template of a failing row.
 */
#include <gtest/gtest.h>

#include "command/command.h"

namespace bravelt::command {
namespace {

TEST(DosPattern, EightDotThreeMatchingWithoutRegardToCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // A pattern without a dot asks for an empty extension, so "*" takes README but not A.B, while
  // "*.*" takes both.
  const Case cases[] = {
      {"*.AUX", "DOMAIN.AUX", true},
      {"*.AUX", "domain.aux", true},
      {"*.AUX", "DOMAIN.BAU", false},
      {"*.AUX", "DOMAIN.AUXX", false},
      {"*.AUX", "AUX", false},
      {"*.*", "README", true},
      {"*.*", "A.B", true},
      {"*", "README", true},
      {"*", "A.B", false},
      {"DRAGA?.AUX", "DRAGA1.AUX", true},
      {"DRAGA?.AUX", "DRAGA.AUX", true},  // "?" at the end also matches nothing
      {"DRAGA?.AUX", "DRAGA12.AUX", false},
      {"D?AGA.AUX", "DRAGA.AUX", true},
      {"D?AGA.AUX", "DAGA.AUX", false},
      {"DESNA.AUX", "desna.AUX", true},
      {"DESNA.AUX", "DESNA.AU", false},
      {"A*B.TXT", "AXYZ.TXT", true},  // nothing counts after "*"
      {"*.BAY", "gulf.bay", true},
      {"*.B?Y", "GULF.BAY", true},
      {"RJESE.AUX", "RJESE.AUX.BAK", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(DosPattern, RenameTemplates) {
  struct Case {
    const char* nameTemplate;
    const char* oldName;
    const char* newName;
  };
  const Case cases[] = {
      {"DESNA.AUX", "RJESE.AUX", "DESNA.AUX"},
      {"*.BAK", "rjese.aux", "rjese.BAK"},
      {"X*.*", "DRAGA1.AUX", "XRAGA1.AUX"},
      {"??????2.*", "DRAGA1.AUX", "DRAGA12.AUX"},
      {"*.", "A.AUX", "A"},
      {"NEW", "OLD.AUX", "NEW"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RenamedName(c.nameTemplate, c.oldName), c.newName) << c.nameTemplate;
}

TEST(DosPattern, WordsAreSplitAtBlanksAndTabs) {
  EXPECT_EQ(SplitWords("   REN  RJESE.AUX\tDESNA.AUX  "),
            (std::vector<std::string>{"REN", "RJESE.AUX", "DESNA.AUX"}));
  EXPECT_TRUE(SplitWords("    ").empty());
}

}  // namespace
}  // namespace bravelt::command
