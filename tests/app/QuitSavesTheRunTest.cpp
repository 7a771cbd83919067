#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "app/App.h"
#include "app/MiniJson.h"
#include "game/SaveKeys.h"
#include "platform/services/TempFolder.h"
#include "platform/store/OpenPreferenceStore.h"

namespace zorvane {
namespace {

constexpr int kTrack = 2;
constexpr int kMenu = 1;
// With this seed the unplayed figure picks up coins and a gem before it
// dies at about 14 s.
constexpr std::uint64_t kSeed = 1;

double Number(const testing::JsonValue& doc, std::string_view key) {
  const testing::JsonValue* field = doc.Find(key);
  EXPECT_NE(field, nullptr) << key;
  return field != nullptr ? field->number : std::nan("");
}

// The end of --seconds is an orderly quit: the run in play, or waiting at
// its end panel, is saved once, as leaving it to the menu would save it,
// and the components' disabling writes what they keep (the quest counts).
TEST(QuitSavesTheRun, TheRunsTotalsAreStoredOnceWhenTheLaunchEnds) {
  struct Case {
    const char* when;
    int scene;
    double seconds;
    int runsSaved;
  };
  const Case cases[] = {
      {"in the middle of the run", kTrack, 13.0, 1},
      {"at the end panel", kTrack, 20.0, 1},
      {"during the count-in: nothing earned yet", kTrack, 2.0, 0},
      {"in the menu", kMenu, 3.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    testing::TempFolder folder;
    AppOptions options;
    options.headless = true;
    options.scene = c.scene;
    options.seconds = c.seconds;
    options.seed = kSeed;
    options.dataDir = folder.Path().string();
    options.reportPath = "-";
    std::ostringstream out, err;
    {
      App app(options, out, err);
      ASSERT_EQ(app.Run(), 0) << err.str();
    }
    const auto report = testing::ParseJson(out.str());
    ASSERT_TRUE(report) << out.str();
    std::ostringstream diagnostics;
    const auto store = OpenPreferenceStore(folder.Path(), diagnostics);

    EXPECT_EQ(Number(*report, "runs_saved"), c.runsSaved);
    if (c.runsSaved == 0) {
      EXPECT_FALSE(store->HasKey(SaveKeys::kHighscore));
      continue;
    }
    EXPECT_GT(Number(*report, "coins_collected"), 0) << "the seed no longer picks coins up";
    EXPECT_EQ(store->GetInt(SaveKeys::kCoins), Number(*report, "coins_collected"));
    EXPECT_EQ(store->GetInt(SaveKeys::kGems), Number(*report, "gems_collected"));
    EXPECT_EQ(store->GetInt(SaveKeys::kHighscore), Number(*report, "best_distance_m"));
    EXPECT_TRUE(store->HasKey("QuestCounter00")) << "the quest manager saved on its disabling";
  }
}

}  // namespace
}  // namespace zorvane
