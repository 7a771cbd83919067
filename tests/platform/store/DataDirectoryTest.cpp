/*
 * Checks how the data folder is picked from two environment-style strings and how it is then
 * created on disk. A table of inputs goes through ResolveDataDirectory, and EnsureDirectory is run
 * on paths inside a temporary folder.
 */
#include <gtest/gtest.h>

#include "platform/store/DataDirectory.h"
#include "platform/store/TempFolder.h"

namespace zorvane {
namespace {

struct ResolveCase {
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

TEST(DataDirectoryTest, ResolvesTheXdgDataHomeOrFallsBackToHome) {
  // An absolute first value wins. An unset, empty or relative one, "~/data" included, gives way to
  // home, and a home that is not absolute gives an empty path.
  const ResolveCase cases[] = {
      {"/data/alice", "/home/alice", "/data/alice/zorvane"},
      {"/data/alice/", "/home/alice", "/data/alice/zorvane"},
      {nullptr, "/home/alice", "/home/alice/.local/share/zorvane"},
      {"", "/home/alice", "/home/alice/.local/share/zorvane"},
      {"relative/data", "/home/alice", "/home/alice/.local/share/zorvane"},
      {"~/data", "/home/alice", "/home/alice/.local/share/zorvane"},
      {"/data/alice", nullptr, "/data/alice/zorvane"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {nullptr, "home/alice", ""},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " | " +
                 (c.home ? c.home : "(unset)"));
    // Comparing the normalised path lets a doubled slash after "/data/alice/" still match.
    EXPECT_EQ(ResolveDataDirectory(c.xdgDataHome, c.home).lexically_normal(),
              std::filesystem::path(c.expected));
  }
}

TEST(DataDirectoryTest, EnsureDirectoryMakesNestedFoldersAndRefusesAFile) {
  testing::TempFolder root;
  const std::filesystem::path nested = root.Path() / "a" / "b" / "zorvane";
  std::string reason;
  EXPECT_TRUE(EnsureDirectory(nested, reason)) << reason;
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(EnsureDirectory(nested, reason)) << "an existing folder is fine: " << reason;

  testing::WriteBytes(root.Path() / "file", "x");
  EXPECT_FALSE(EnsureDirectory(root.Path() / "file", reason));
  EXPECT_NE(reason.find("file"), std::string::npos) << reason;
  // A path below a plain file cannot be created, so this must come back as false and not as an
  // exception.
  EXPECT_FALSE(EnsureDirectory(root.Path() / "file" / "below", reason));
}

}  // namespace
}  // namespace zorvane
