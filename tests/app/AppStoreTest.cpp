#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/AppFixture.h"
#include "game/SaveKeys.h"
#include "hud/RunSave.h"
#include "platform/store/OpenPreferenceStore.h"

namespace zorvane {
namespace {

using AppStore = testing::AppRunTest;

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(AppStore, ARunLeftUnendedIsCreditedOnceAtTheNextLaunchWithOneLine) {
  {
    std::ostringstream quiet;
    auto store = OpenPreferenceStore(folder.Path(), quiet);
    store->SetInt(SaveKeys::kCoins, 20);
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
  EXPECT_EQ(store->GetInt(SaveKeys::kCoins), 26);
  EXPECT_EQ(store->GetInt(SaveKeys::kGems), 2);
  EXPECT_EQ(store->GetInt(SaveKeys::kHighscore), 45);
}

}  // namespace
}  // namespace zorvane
