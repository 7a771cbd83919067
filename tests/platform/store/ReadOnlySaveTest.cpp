#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "platform/store/OpenPreferenceStore.h"
#include "platform/store/TempFolder.h"

namespace zorvane {
namespace {

using std::filesystem::path;

constexpr uid_t kNobody = 65534;

// Runs body in a child that cannot write to what root owns: as nobody when
// the tests run as root (root writes through any file mode). Returns what
// the body wrote to its pipe.
std::string RunUnprivileged(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    const std::string text = body();
    if (write(fds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
    _exit(0);
  }
  close(fds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return output;
}

std::set<std::string> Listing(const path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// A save on a read-only folder once looked empty: the game started on a
// memory store and --dump-store printed {}.
TEST(ReadOnlySaveTest, ASaveThatCanBeReadButNotWrittenIsShownAndPlayedWithInMemory) {
  testing::TempFolder folder;
  const path dir = folder.Path() / "zorvane";
  {
    std::ostringstream quiet;
    auto store = OpenPreferenceStore(dir, quiet);
    store->SetInt("Coins", 120);
    store->SetInt("Highscore", 300);
  }
  chmod(folder.Path().c_str(), 0755);
  chmod(dir.c_str(), 0555);
  chmod((dir / kPreferenceFileName).c_str(), 0444);
  const std::set<std::string> before = Listing(dir);

  const std::string report = RunUnprivileged([&] {
    std::ostringstream diagnostics;
    auto store = OpenPreferenceStore(dir, diagnostics);
    std::ostringstream seen;
    seen << store->GetInt("Coins") << ' ' << store->GetInt("Highscore") << ' ' << store->CanSave() << ' ';
    store->AddInt("Coins", 5);
    seen << store->GetInt("Coins") << ' ' << store->HasUnsavedWrites() << '\n' << diagnostics.str();
    return seen.str();
  });

  std::istringstream lines(report);
  std::string values;
  std::getline(lines, values);
  EXPECT_EQ(values, "120 300 0 125 1");
  std::string said;
  std::getline(lines, said);
  EXPECT_NE(said.find("progress cannot be saved"), std::string::npos) << report;
  std::string more;
  EXPECT_FALSE(std::getline(lines, more)) << "one line: " << report;
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(Listing(dir), before) << "nothing made beside the save";
  std::ostringstream quiet;
  EXPECT_EQ(OpenPreferenceStore(dir, quiet)->GetInt("Coins"), 120);
}

}  // namespace
}  // namespace zorvane
