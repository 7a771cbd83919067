/*
 * Runs the launcher with --dump-store on a missing folder, a good save and a damaged one, and
 * compares the folder before and after. Each row prepares its folder and names the exit code and a
 * piece of the expected text. Success must print JSON and leave err empty; failure must give a
 * single line on err.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/MiniJson.h"
#include "platform/services/TempFolder.h"
#include "platform/store/OpenPreferenceStore.h"

namespace zorvane {
namespace {

using std::filesystem::path;

// With the error code passed in, a missing folder yields an empty set instead of an exception,
// which the row without a folder relies on.
std::set<std::string> Listing(const path& dir) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    names.insert(entry.path().filename());
  return names;
}

// A file that cannot be opened reads as an empty string, so the comparison also works where there
// is no save.
std::string Bytes(const path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct DumpCase {
  const char* name;
  std::function<void(const path& dir)> prepare;
  int exitCode;
  const char* printed;  // a part of the output, or of the one line on err when failing
};

// --dump-store looks and never touches: whatever it finds, the folder holds
// the same files with the same bytes afterwards.
TEST(LauncherDumpStoreTest, ReadsTheSaveOnlyAndTellsADamagedOneApart) {
  const DumpCase cases[] = {
      {"no folder", [](const path&) {}, 0, "{}"},
      {"a saved game",
       [](const path& dir) {
         // The store is closed when this lambda returns, before the folder is listed and the
         // launcher opens it.
         std::ostringstream quiet;
         auto store = OpenPreferenceStore(dir, quiet);
         store->SetInt("Coins", 120);
         store->SetInt("Highscore", 300);
       },
       0, "\"Coins\""},
      {"a damaged file",
       [](const path& dir) {
         std::filesystem::create_directories(dir);
         std::ofstream(dir / kPreferenceFileName) << std::string(8192, 'x');
       },
       1, "is damaged"},
  };
  for (const DumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    // A subfolder that the test does not create, so a row can leave it missing.
    const path dir = folder.Path() / "zorvane";
    c.prepare(dir);
    const std::set<std::string> before = Listing(dir);
    const std::string bytes = Bytes(dir / kPreferenceFileName);
    std::ostringstream out;
    std::ostringstream err;
    // Must outlive args, which holds only views of the text.
    const std::string dirText = dir.string();
    const std::vector<std::string_view> args{"--dump-store", "--data-dir", dirText};

    EXPECT_EQ(Launch(args, out, err), c.exitCode) << err.str();

    // Binding the temporary to a const reference keeps the string alive to the end of the loop
    // body.
    const std::string& said = c.exitCode == 0 ? out.str() : err.str();
    EXPECT_NE(said.find(c.printed), std::string::npos) << said;
    if (c.exitCode == 0) {
      EXPECT_TRUE(testing::ParseJson(out.str())) << out.str();
      EXPECT_EQ(err.str(), "");
    } else {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    EXPECT_EQ(Listing(dir), before) << "nothing made or moved";
    // Checked for the damaged file as well: its 8192 bytes must come back as they were.
    EXPECT_EQ(Bytes(dir / kPreferenceFileName), bytes) << "nothing repaired";
  }
}

}  // namespace
}  // namespace zorvane
