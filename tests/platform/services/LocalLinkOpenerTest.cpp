/*
 * Checks how links are opened, in two layers. The LocalLinkOpener cases replace process creation
 * with a lambda that records the argument list and returns a chosen error code, so they start no
 * program; they cover which addresses are accepted, what is passed on and what is written to
 * diagnostics. The ChildProcesses cases start real programs and look at the returned error codes
 * and at the descriptors a child receives.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/TempFolder.h"
#include "platform/services/local/ChildProcesses.h"
#include "platform/services/local/LocalLinkOpener.h"

namespace zorvane {
namespace {

using Argv = std::vector<std::string>;
using testing::TempFolder;

class LocalLinkOpenerTest : public ::testing::Test {
 protected:
  LocalLinkOpenerTest() { opener.SetDiagnostics(diagnostics); }

  std::ostringstream diagnostics;
  // The lambda uses members declared after the opener. That works because it runs only from
  // OpenUrl, when the whole fixture has been built.
  LocalLinkOpener opener{[this](const Argv& argv) {
    spawned.push_back(argv);
    return spawnResult;
  }};
  std::vector<Argv> spawned;
  // What the fake spawn returns: 0 for a started program, otherwise an errno value.
  int spawnResult = 0;
};

TEST_F(LocalLinkOpenerTest, OpensWebAddressesAsOneArgumentOfXdgOpen) {
  // The third address has an upper-case scheme, and the last is full of shell characters. Both
  // must arrive unchanged as one argument, which is harmless because no shell reads it.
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
  // Covers empty and foreign schemes, missing hosts, blanks, control characters, non-ASCII text
  // and excess length. The address with a zero byte is built with an explicit length of 22, 20 for
  // the prefix plus the zero and the x, since a plain literal would end at the zero.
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
  // Refusal has to come before spawning, so the recorder must have seen nothing from the whole
  // list.
  EXPECT_TRUE(spawned.empty());
}

TEST_F(LocalLinkOpenerTest, MissingXdgOpenIsReportedAsNotOpened) {
  spawnResult = ENOENT;
  EXPECT_FALSE(opener.OpenUrl("https://example.com"));
  // The start was tried once and not repeated after the error.
  EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(LocalLinkOpenerTest, EachFailureIsOneLineOnDiagnosticsAndASuccessNone) {
  struct Case {
    const char* address;
    int spawnResult;
    const char* said;  // empty: nothing
  };
  const Case cases[] = {
      {"https://example.com", 0, ""},
      {"javascript:alert(1)", 0, "not a plain http(s) address"},
      {"https://example.com/x", ENOENT, "xdg-open is not installed; cannot open https://example.com/x"},
      {"https://example.com", EACCES, "could not start xdg-open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Empties the stream so that each case sees only its own output.
    diagnostics.str({});
    spawnResult = c.spawnResult;
    opener.OpenUrl(c.address);
    const std::string said = diagnostics.str();
    if (*c.said == '\0') {
      EXPECT_EQ(said, "");
      continue;
    }
    // Exactly one newline means one line. The expected text is searched for within it, so the line
    // may hold more around it.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

TEST(ChildProcessesTest, StartsProgramsFromPathWithoutAShell) {
  ChildProcesses children;
  EXPECT_EQ(children.Spawn({"true"}), 0);
  EXPECT_EQ(children.Spawn({"zorvane-no-such-program-here"}), ENOENT);
  // A shell would split this at the semicolon and run both parts. Taken as a single program name
  // it does not exist, hence ENOENT.
  EXPECT_EQ(children.Spawn({"true; echo injected"}), ENOENT) << "the whole text names one program";
  // An empty list names no program, which is reported as a bad argument and not as a missing file.
  EXPECT_EQ(children.Spawn({}), EINVAL);
}

// The link opener's child once inherited the report file and the fonts.
TEST(ChildProcessesTest, AChildInheritsNoDescriptorAboveTheStandardThree) {
  TempFolder folder;
  const std::filesystem::path held = folder.Path() / "held.txt";
  const std::filesystem::path listing = folder.Path() / "fds.txt";
  const int inheritable = open(held.c_str(), O_WRONLY | O_CREAT, 0600);  // no O_CLOEXEC on purpose
  // A number below 3 would be one of the standard descriptors, which the child is meant to have,
  // and the last check would then prove nothing.
  ASSERT_GE(inheritable, 3);
  ChildProcesses children;
  // $$ is the shell's own process id, so the listing shows the descriptors of the process that
  // Spawn started and not those of a separate ls.
  const std::string script = "ls /proc/$$/fd > '" + listing.string() + "'";
  ASSERT_EQ(children.Spawn({"sh", "-c", script}), 0);
  // Waits at most 500 times 10 ms, about five seconds. Reap collects the finished child and lets
  // Running drop to zero; reading the listing before that could find it incomplete.
  for (int i = 0; i < 500 && children.Running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    children.Reap();
  }
  close(inheritable);
  std::ifstream in(listing);
  std::set<std::string> fds;
  for (std::string fd; in >> fd;) fds.insert(fd);
  // The shell's standard three (1 is the listing) and whatever the shell
  // opens for itself; not the test's file.
  EXPECT_TRUE(fds.contains("0") && fds.contains("1") && fds.contains("2"));
  EXPECT_FALSE(fds.contains(std::to_string(inheritable))) << "descriptor " << inheritable << " was inherited";
}

}  // namespace
}  // namespace zorvane
