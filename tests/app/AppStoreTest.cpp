/*
 * Covers what a launch does with its data folder: crediting a run left unended, holding the
 * folder's lock, refusing outputs that would overwrite the save, and keeping its files from child
 * processes. Tests open the preference store themselves to plant values before a launch and to
 * read the result after it. A store used for planting is closed before the app starts, so the app
 * finds the values as an earlier launch would have left them. Messages from these stores go to a
 * separate stream, which leaves err to the app.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "app/AppFixture.h"
#include "game/SaveKeys.h"
#include "hud/RunSave.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/OpenPreferenceStore.h"

namespace zorvane {
namespace {

// Counts the descriptors open on files under folder, and those of them a
// child would inherit (no close-on-exec), into metrics.
class CountingInheritableFiles final : public Component {
 public:
  std::string folder;

  // Counts in the first frame because folder is assigned only after AddComponent has returned; an
  // empty folder would match every descriptor.
  void OnFirstFrame() override {
    int open = 0;
    int inheritable = 0;
    // On Linux each entry here is a link named after a descriptor number and pointing at the open
    // file.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
      // An entry that can no longer be read is skipped. So is the descriptor of this directory
      // listing, whose target lies under /proc.
      if (error || !target.starts_with(folder)) continue;
      ++open;
      const int fd = std::stoi(entry.path().filename().string());
      if ((fcntl(fd, F_GETFD) & FD_CLOEXEC) == 0) ++inheritable;
    }
    Rt().GetMetrics().Get("files_open").Set(open);
    Rt().GetMetrics().Get("files_inheritable").Set(inheritable);
  }
};

// Must differ from the fixture's own indexes, 0 to 7, as it is registered alongside them.
constexpr int kFileCounter = 40;

class AppStore : public testing::AppRunTest {
 protected:
  std::set<std::filesystem::path> Files() const {
    // A set, so that two listings compare equal whatever order the directory gives.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.insert(entry.path());
    return files;
  }
};

std::size_t Lines(const std::string& text) {
  // Counts line ends, so an unfinished last line is left out: "a\nb" gives 1.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(AppStore, ARunLeftUnendedIsCreditedOnceAtTheNextLaunchWithOneLine) {
  {
    std::ostringstream quiet;
    auto store = OpenPreferenceStore(folder.Path(), quiet);
    store->SetInt(SaveKeys::kCoins, 20);
    // In the order coins, gems, metres, as the message checked below shows.
    RunSave::Checkpoint(*store, {6, 2, 45});
  }
  RunForReport(Headless(0.1));
  EXPECT_EQ(Lines(err.str()), 1u) << err.str();
  EXPECT_NE(err.str().find("45 m, 6 coins, 2 gems"), std::string::npos) << err.str();

  err.str("");
  out.str("");
  RunForReport(Headless(0.1));
  EXPECT_EQ(err.str(), "") << "credited once";
  std::ostringstream quiet;
  auto store = OpenPreferenceStore(folder.Path(), quiet);
  // 20 saved plus 6 from the unended run. Had the second launch credited it again, this would be
  // 32.
  EXPECT_EQ(store->GetInt(SaveKeys::kCoins), 26);
  EXPECT_EQ(store->GetInt(SaveKeys::kGems), 2);
  EXPECT_EQ(store->GetInt(SaveKeys::kHighscore), 45);
}

TEST_F(AppStore, ASecondLaunchOnTheSameDataFolderSaysSoAndExitsOne) {
  // Held by this same process, so the lock must also refuse a second holder within one process.
  DataFolderLock first;
  ASSERT_EQ(first.Take(folder.Path()), DataFolderLock::Result::kTaken);
  App second(Headless(1.0), out, err, testing::RegisterFixtureScenes);
  EXPECT_EQ(second.Run(), 1);
  EXPECT_EQ(Lines(err.str()), 1u) << err.str();
  EXPECT_NE(err.str().find("already running"), std::string::npos) << err.str();
  EXPECT_EQ(second.Summary().frames, 0u);
  // Shows the order of the launch: the lock is tried before the store is opened, and a refused
  // launch makes no save.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / kPreferenceFileName)) << "the save was not opened";
}

TEST_F(AppStore, TheLockGoesWithTheLaunchThatHeldIt) {
  RunForReport(Headless(0.1));
  DataFolderLock next;
  // The app was local to RunForReport and is gone by now, its lock with it.
  EXPECT_EQ(next.Take(folder.Path()), DataFolderLock::Result::kTaken);
}

// One refused command line: set changes the options, given the data folder, and option is the flag
// the error line has to name.
struct OptionCase {
  const char* name;
  std::function<void(AppOptions&, const std::filesystem::path& dir)> set;
  const char* option;
};

// Checked before any file is opened or made: the save and a file named for
// the report keep their bytes.
TEST_F(AppStore, OutputsThatWouldDestroyTheSaveAndMissingScenesAreRefusedBeforeAnyFileIsTouched) {
  const OptionCase cases[] = {
      {"report on the save",
       [](AppOptions& o, const auto& d) { o.reportPath = (d / kPreferenceFileName).string(); }, "--report"},
      {"report on its -wal",
       [](AppOptions& o, const auto& d) { o.reportPath = (d / "prefs.sqlite3-wal").string(); }, "--report"},
      {"report on the save spelt another way",
       [](AppOptions& o, const auto& d) {
         // Names the same file through "." and a folder "x" that the test does not create, so
         // comparing the paths as plain text would miss it.
         o.reportPath = (d / "." / "x" / ".." / kPreferenceFileName).string();
       },
       "--report"},
      {"screenshot on its -shm",
       [](AppOptions& o, const auto& d) {
         o.screenshots = {{(d / "prefs.sqlite3-shm").string(), 0.5}};
       },
       "--screenshot"},
      {"missing scene with a report",
       [](AppOptions& o, const auto& d) {
         o.scene = 99;
         // This file already exists with content; opening it for the report before checking the
         // scene would empty it.
         o.reportPath = (d / "keep.json").string();
       },
       "--scene"},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::ostringstream quiet;
      OpenPreferenceStore(folder.Path(), quiet)->SetInt(SaveKeys::kCoins, 77);
    }
    std::ofstream(folder.Path() / "keep.json") << "kept";
    const std::set<std::filesystem::path> before = Files();
    AppOptions options = Headless(1.0);
    // Drops the fixture's "-" so that only the setting of the case is under test.
    options.reportPath.reset();
    c.set(options, folder.Path());
    err.str("");
    App app(options, out, err, testing::RegisterFixtureScenes);

    EXPECT_EQ(app.Run(), kUsageExitCode);

    EXPECT_EQ(Lines(err.str()), 1u) << err.str();
    EXPECT_NE(err.str().find(c.option), std::string::npos) << err.str();
    // Compared before the store is opened again below, since opening it may itself create files.
    EXPECT_EQ(Files(), before);
    std::ifstream keep(folder.Path() / "keep.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(keep), {}), "kept");
    std::ostringstream quiet;
    EXPECT_EQ(OpenPreferenceStore(folder.Path(), quiet)->GetInt(SaveKeys::kCoins), 77);
  }
}

TEST_F(AppStore, EveryFileTheLaunchHoldsOpenIsCloseOnExec) {
  AppOptions options = Headless(0.1, kFileCounter);
  options.reportPath = (folder.Path() / "run.json").string();
  // Captured by value in the builder, which runs later, inside Run.
  const std::string watched = folder.Path().string();
  App app(options, out, err, [&](SceneManager& scenes) {
    testing::RegisterFixtureScenes(scenes);
    scenes.Register(kFileCounter, "FileCounter", [watched](Runtime& rt) {
      rt.CreateObject("Counter").AddComponent<CountingInheritableFiles>().folder = watched;
    });
  });
  ASSERT_EQ(app.Run(), 0) << err.str();
  std::ifstream in(folder.Path() / "run.json");
  const auto report = testing::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(report);
  // Also guards the next check: if no path matched the folder, the inheritable count would be 0
  // without proving anything.
  EXPECT_GE(Number(*report, "files_open"), 3) << "the report, the lock and the save";
  EXPECT_EQ(Number(*report, "files_inheritable"), 0);
}

}  // namespace
}  // namespace zorvane
