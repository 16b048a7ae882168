// DOS file names on the host: "\" separates directories; a name that does not exist as spelt
// is matched against existing entries without regard to case; new files are created as spelt.
#pragma once

#include <string>
#include <string_view>

namespace bravelt {

// The host path for a DOS name, relative to the current directory unless absolute. Each
// component that does not exist as spelt takes the spelling of an existing entry that matches
// without regard to case (the first in byte order when several do); below a component that
// exists in no spelling the rest is kept as spelt. Trailing blanks (of a blank-padded name
// field) are not part of the name.
std::string HostPath(std::string_view dosName);
// Whether two DOS names name the same file (compared without regard to case, "\" as "/").
bool SameDosName(std::string_view a, std::string_view b);

// The letters A to Z of a name in lower or upper case; every other byte stays as it is.
char LowerCase(char c);
char UpperCase(char c);

// What stands at a host path: an entry of any kind (a dangling link too), a directory (after
// links), a regular file (after links).
bool EntryExists(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);

}  // namespace bravelt
