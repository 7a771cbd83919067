/*
 * Checks two things laid over the menu: rewards that count into their counter, and the message
 * line. The store is filled before the scene loads, then the tests switch panels through the menu
 * manager and send rewards and messages through the broker. Game time moves only when a test runs
 * frames, so each wait is an exact number of frames.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/MenuHud.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneCommon.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 45;  // the curtain opens

class MenuHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.Store().SetInt(SaveKeys::kCoins, 200);
    services.Store().SetInt(SaveKeys::kGems, 9);
    rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
    rt.Scenes().Register(SceneId::kFirstTrack, "Track", [](Runtime&) {});
  }

  MenuManager& Enter() {
    EXPECT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
    Frames(kSettleFrames);
    return *MenuManager::instance;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not lose
  // one: 1.25 s gives 75 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  SceneObject& Named(std::string_view name) {
    SceneObject* o = rt.FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // Counts instead of finding one object, because several objects can share a name and some of
  // them may be inactive.
  int ActiveCopies(std::string_view name) const {
    int count = 0;
    for (const auto& o : rt.Objects()) count += o->Name() == name && o->ActiveInHierarchy() ? 1 : 0;
    return count;
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(MenuHudTest, ARewardWaitsWhileAnotherPanelCoversTheHomePanelThenCountsIntoItsCounter) {
  MenuManager& menu = Enter();
  // Choosing the panel that is already open closes it again, which is how the same call further
  // down leads back home.
  menu.ChooseBigMenu(MenuPanel::kDailyRewards);
  EventBroker::CallAddReward("Coins", 100);
  Seconds(3.0f);
  // Three seconds are longer than the 2.75 s in which the reward is paid out below, so an
  // unchanged store shows that it is waiting and not just slow.
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kCoins), 200);

  menu.ChooseBigMenu(MenuPanel::kDailyRewards);  // back home
  Seconds(1.25f);
  EXPECT_GT(ActiveCopies("CoinEffect"), 0) << "sparkles at the counter";
  const Vec2 counter = menu.coinsText->Object().GetComponent<RectPlacement>()->WorldPosition();
  EXPECT_EQ(rt.FindByName("CoinEffect")->Position().XY(), counter);

  Seconds(1.5f);
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kCoins), 300);
  EXPECT_EQ(menu.coinsText->Text(), "300");
}

TEST_F(MenuHudTest, ShopAndLevelNoticesShowOverTheFullScreenPanels) {
  MenuManager& menu = Enter();
  menu.ChooseBigMenu(MenuPanel::kShop);
  EventBroker::CallMessage("You don't have enough Coins!", 2.0f, 45, 1, true);
  EXPECT_TRUE(Named("MessageLine").ActiveInHierarchy());
  EXPECT_EQ(Named("MessageText").GetComponent<Label>()->Text(), "You don't have enough Coins!");
  EXPECT_GT(Named("MessageCanvas").GetComponent<Canvas>()->sortingOrder,
            Named("MenuCanvas").GetComponent<Canvas>()->sortingOrder);
  // The notice has to sort between the two: above the menu canvas, yet below the curtain, so that
  // a closing curtain covers it too.
  EXPECT_LT(Named("MessageCanvas").GetComponent<Canvas>()->sortingOrder, kCurtainSortingOrder);
  // 126 frames, just past the 2 seconds given to the message.
  Seconds(2.1f);
  EXPECT_FALSE(Named("MessageLine").ActiveInHierarchy());
}

}  // namespace
}  // namespace zorvane
