#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/services/local/ChildProcesses.h"
#include "platform/services/local/LocalLinkOpener.h"

namespace zorvane {
namespace {

using Argv = std::vector<std::string>;

class LocalLinkOpenerTest : public ::testing::Test {
 protected:
  LocalLinkOpener opener{[this](const Argv& argv) {
    spawned.push_back(argv);
    return spawnResult;
  }};
  std::vector<Argv> spawned;
  int spawnResult = 0;
};

TEST_F(LocalLinkOpenerTest, OpensWebAddressesAsOneArgumentOfXdgOpen) {
  const std::string addresses[] = {
      "https://example.com/zorvane",
      "http://example.com",
      "HTTPS://Example.com/a?b=c&d=e#f",
      "https://example.com/$(reboot);rm'\"`|&",
  };
  for (const std::string& address : addresses) {
    spawned.clear();
    EXPECT_TRUE(opener.OpenUrl(address)) << address;
    ASSERT_EQ(spawned.size(), 1u) << address;
    EXPECT_EQ(spawned[0], (Argv{"xdg-open", address}));
  }
}

TEST_F(LocalLinkOpenerTest, RefusesOtherSchemesAndUnsafeCharacters) {
  const std::string addresses[] = {
      "",
      "javascript:alert(1)",
      "file:///etc/passwd",
      "ftp://example.com",
      "example.com",
      "https://",
      "https:///path-without-host",
      "httpsx://example.com",
      " https://example.com",
      "https://example.com/a b",
      "https://example.com/\n--help",
      "https://example.com/\r",
      "https://example.com/\t",
      std::string("https://example.com/\0x", 22),
      "https://exämple.com",
      "https://example.com/\x7F",
      "https://example.com/" + std::string(LocalLinkOpener::kMaxAddressLength, 'a'),
  };
  for (const std::string& address : addresses) {
    EXPECT_FALSE(opener.OpenUrl(address)) << address;
  }
  EXPECT_TRUE(spawned.empty());
}

TEST_F(LocalLinkOpenerTest, MissingXdgOpenIsReportedAsNotOpened) {
  spawnResult = ENOENT;
  EXPECT_FALSE(opener.OpenUrl("https://example.com"));
  EXPECT_EQ(spawned.size(), 1u);
}

TEST(ChildProcessesTest, StartsProgramsFromPathWithoutAShell) {
  ChildProcesses children;
  EXPECT_EQ(children.Spawn({"true"}), 0);
  EXPECT_EQ(children.Spawn({"zorvane-no-such-program-here"}), ENOENT);
  EXPECT_EQ(children.Spawn({"true; echo injected"}), ENOENT) << "the whole text names one program";
  EXPECT_EQ(children.Spawn({}), EINVAL);
}

}  // namespace
}  // namespace zorvane
