/*
 * Plays a stored input recording through the launcher and checks in the save that it bought a
 * level. The store is given its gems before the launch and opened again after it, so the result is
 * read from what the game saved. The report shows that a single run started and which scene was
 * active at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Launcher.h"
#include "app/MiniJson.h"
#include "game/SaveKeys.h"
#include "platform/services/TempFolder.h"
#include "platform/store/OpenPreferenceStore.h"
#include "support/GameGlobals.h"

namespace zorvane {
namespace {

// The replay of a purchase from the menu (see its header): it must keep
// landing on the controls it presses as the menu changes.
TEST(LevelPurchaseReplayTest, TheReplayBuysLevelOneInTheMenuAndTheRunTakesPlaceInItsScene) {
  const std::string replay = std::string(ZORVANE_TEST_REPLAYS) + "/buy-level-1.replay";
  ASSERT_TRUE(std::filesystem::exists(replay)) << replay;
  testing::TempFolder folder;
  const std::string dir = folder.Path().string();
  std::ostringstream diagnostics;
  // The store is a temporary and is gone at the end of this statement, before the game opens the
  // same folder.
  OpenPreferenceStore(folder.Path(), diagnostics)->SetInt(SaveKeys::kGems, 1200);

  testing::ResetGameGlobals();
  std::ostringstream out, err;
  // Holds views, so replay and dir must live until the launch returns.
  const std::vector<std::string_view> args = {"--headless", "--replay", replay, "--data-dir",
                                              dir,          "--report", "-"};
  ASSERT_EQ(Launch(args, out, err), 0) << err.str();
  testing::ResetGameGlobals();

  const auto report = testing::ParseJson(out.str());
  ASSERT_TRUE(report) << out.str();
  EXPECT_EQ(report->Find("scene")->number, 3);
  EXPECT_EQ(report->Find("runs_started")->number, 1);
  const auto store = OpenPreferenceStore(folder.Path(), diagnostics);
  EXPECT_EQ(store->GetInt(SaveKeys::LevelUnlocked(1)), 1);
  EXPECT_EQ(store->GetInt(SaveKeys::kCurrentLevel), 3);
  // The purchase took 1000 of the 1200 gems.
  EXPECT_EQ(store->GetInt(SaveKeys::kGems), 200);
}

}  // namespace
}  // namespace zorvane
