/*
 * Tests updateRecentFiles, which puts a path at the top of a four-entry list, removes one earlier
 * equal entry, and drops the oldest entry when the list is full.
 */
#include "core/files/recent_files.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

using Recent = std::array<std::string, 4>;

TEST(RecentFiles, NewestOnTopOnceAndOldestPushedOut) {
  const struct {
    const char* name;
    Recent before;
    std::string path;
    Recent after;
  } cases[] = {
      {"first file", {"", "", "", ""}, "a", {"a", "", "", ""}},
      {"same file again stays once", {"a", "", "", ""}, "a", {"a", "", "", ""}},
      {"older file comes to the top", {"c", "b", "a", ""}, "a", {"a", "c", "b", ""}},
      {"middle file comes to the top", {"d", "c", "b", "a"}, "c", {"c", "d", "b", "a"}},
      {"fifth distinct file pushes the oldest out",
       {"d", "c", "b", "a"},
       "e",
       {"e", "d", "c", "b"}},
      {"comparison is case-sensitive", {"A.dat", "", "", ""}, "a.dat", {"a.dat", "A.dat", "", ""}},
      {"the last of equal entries counts", {"a", "b", "a", "c"}, "a", {"a", "a", "b", "c"}},
  };
  // In the last case only the lower of two equal entries is removed, so a, b, a, c becomes a, a,
  // b, c.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recent recent = c.before;
    updateRecentFiles(recent, c.path);
    EXPECT_EQ(recent, c.after);
  }
}

}  // namespace
}  // namespace tev
