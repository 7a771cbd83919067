/*
 * Drives a shop of characters and power-ups in a headless menu scene and checks coins, ownership,
 * labels, raised messages and what reaches the store. ShopScene wires the shop; a test fills the
 * store, calls OpenShop so that the shop draws itself from it, then buys and compares. Opening
 * also clears the log, so what is heard afterwards comes from the purchase. One test buys on a
 * real save file in a child process that is then killed, to see that the purchase is kept as a
 * whole.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "menu/IAmEnabled.h"
#include "menu/MenuManager.h"
#include "menu/MenuPlayers.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/ShopManager.h"
#include "support/KilledChild.h"
#include "support/StoreDouble.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Indexed by character; character 0 costs nothing because the shop gives it to the player on
// opening.
const std::vector<int> kPrices = {0, 100, 250, 400};
// Indexed by the current level: entry i is the price of going from level i to i + 1. Ten entries
// make level 10 the top, bought from level 9 for 140.
const std::vector<int> kUpgradePrices = {50, 60, 70, 80, 90, 100, 110, 120, 130, 140};

// What the shop raised: messages, sounds and effects, in order.
struct ShopLog {
  std::vector<std::string> heard;
  // Packs a raise into one string, so that a single list comparison covers text, wait, size,
  // colour, background and the order of events. The wait is cut to whole seconds.
  void Message(std::string_view text, float wait, int size, int color, bool background) {
    heard.push_back("message " + std::string(text) + " " + std::to_string(static_cast<int>(wait)) + " " +
                    std::to_string(size) + " " + std::to_string(color) + (background ? " bg" : ""));
  }
  void Sound(int number) { heard.push_back("sound " + std::to_string(number)); }
  // The coordinates are cut to whole numbers, so an effect at the origin reads "effect 0 0,0".
  void Effect(int id, Vec2 at) {
    heard.push_back("effect " + std::to_string(id) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                    std::to_string(static_cast<int>(at.y)));
  }
};

// A shop of four characters and three power-up rows, with the menu's coin
// label and a figure per character, the way the menu scene wires it.
class ShopScene {
 public:
  // Without a store the services supply their own. A store passed in is held by pointer and must
  // outlive the scene.
  explicit ShopScene(bool withMenu = true, PreferenceStore* store = nullptr) : services(store) {
    // Subscribed before the build, so raises made while the scene is built are heard too; OpenShop
    // throws them away.
    EventBroker::showMessage.Add(&log, &ShopLog::Message);
    EventBroker::playSound.Add(&log, &ShopLog::Sound);
    EventBroker::spawnEffect.Add(&log, &ShopLog::Effect);
    rt.BeginBuild();
    // Without the menu, menu and figures stay null, so such a scene must not use FiguresShown or
    // the menu's coin label.
    if (withMenu) {
      menu = &rt.CreateObject("menu").AddComponent<MenuManager>();
      menu->coinsText = &rt.CreateObject("menuCoins").AddComponent<Label>();
      figures = &rt.CreateObject("figures").AddComponent<MenuPlayers>();
    }
    shop = &rt.CreateObject("shop").AddComponent<ShopManager>();
    shop->coinText = &rt.CreateObject("coins").AddComponent<Label>();
    // The order matters, since the shop picks by position: for sale, owned, equipped.
    shop->btnSprites = {"buy", "owned", "equipped"};
    shop->playerPrices = kPrices;
    // The lists grow together, so index i is the same character in each of them and in
    // playerPrices.
    for (std::size_t i = 0; i < kPrices.size(); ++i) {
      const std::string n = std::to_string(i);
      shop->playersShopBtns.push_back(&rt.CreateObject("btn" + n).AddComponent<Button>());
      shop->playersPriceText.push_back(&rt.CreateObject("price" + n).AddComponent<Label>());
      shop->btnImages.push_back(&rt.CreateObject("back" + n).AddComponent<Image>());
      shop->playersImages.push_back(&rt.CreateObject("picture" + n).AddComponent<Image>());
      shop->playersCoinIcons.push_back(&rt.CreateObject("coin" + n).AddComponent<Image>());
      shop->playersEquippedMarks.push_back(&rt.CreateObject("mark" + n).AddComponent<Image>());
      shop->playerSprites.push_back("char" + n);
      if (withMenu) figures->players.push_back(&rt.CreateObject("figure" + n));
    }
    shop->puPrices = kUpgradePrices;
    // Rows are numbered from 0 in these lists but from 1 in BuyPowerUp and the save keys, so
    // BuyPowerUp(2) changes row 1.
    for (int r = 0; r < ShopManager::kPowerUpCount; ++r) {
      const std::string n = std::to_string(r);
      shop->priceTexts.push_back(&rt.CreateObject("puPrice" + n).AddComponent<Label>());
      shop->durationTexts.push_back(&rt.CreateObject("puDuration" + n).AddComponent<Label>());
      shop->fills.push_back(&rt.CreateObject("puFill" + n).AddComponent<Image>());
      shop->puCoinIcons.push_back(&rt.CreateObject("puCoin" + n).AddComponent<Image>());
      shop->puBuyBtns.push_back(&rt.CreateObject("puBuy" + n));
      shop->puFullMarks.push_back(&rt.CreateObject("puFull" + n));
    }
    panel = &rt.CreateObject("ShopPanel");
    // The panel announces this name when it is enabled, and that announcement makes the shop draw
    // itself.
    panel->AddComponent<IAmEnabled>().submenuName = IAmEnabled::kShopUI;
    // Hidden before EndBuild, so the shop stays undrawn until OpenShop.
    panel->SetActive(false);
    rt.EndBuild();
    rt.Frame(kFrame);
  }
  // The broker is static and would keep pointers to a dead log. The handlers are removed here
  // because log is destroyed before rt, and a raise during the runtime's teardown would otherwise
  // reach it. Tests that build a scene per case also rely on this, as they do not reset the broker
  // in between.
  ~ShopScene() {
    EventBroker::showMessage.Remove(&log, &ShopLog::Message);
    EventBroker::playSound.Remove(&log, &ShopLog::Sound);
    EventBroker::spawnEffect.Remove(&log, &ShopLog::Effect);
  }

  void OpenShop() {
    // Activation seeds character 0 and draws the shop; the log is cleared after it, not before, so
    // nothing from opening remains.
    panel->SetActive(true);
    log.heard.clear();
  }

  PreferenceStore& Store() { return services.Store(); }
  int Coins() { return Store().GetInt(SaveKeys::kCoins); }

  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    for (const Label* label : shop->playersPriceText) texts.push_back(label->Text());
    return texts;
  }
  std::vector<std::string> Backgrounds() const {
    std::vector<std::string> sprites;
    for (const Image* image : shop->btnImages) sprites.push_back(image->sprite);
    return sprites;
  }
  // The characters whose tile shows the equipped mark.
  std::vector<int> Marked() const {
    std::vector<int> marked;
    for (std::size_t i = 0; i < shop->playersEquippedMarks.size(); ++i) {
      // The mark is judged by its image's visible flag; its object is not switched on or off for
      // this.
      if (shop->playersEquippedMarks[i]->visible) marked.push_back(static_cast<int>(i));
    }
    return marked;
  }
  // A row past its top level offers no purchase: its buy button gives way to the full mark.
  void ExpectRowFull(int row, bool full) const {
    EXPECT_EQ(shop->puBuyBtns[static_cast<std::size_t>(row)]->ActiveSelf(), !full) << "row " << row;
    EXPECT_EQ(shop->puFullMarks[static_cast<std::size_t>(row)]->ActiveSelf(), full) << "row " << row;
  }
  // Needs a scene built with the menu, since figures is null otherwise.
  std::vector<int> FiguresShown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < figures->players.size(); ++i) {
      if (figures->players[i]->ActiveInHierarchy()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }

  // Must stay above rt, which is initialised from it and has to be destroyed before it.
  HeadlessServices services;
  Runtime rt{services.Services()};
  ShopLog log;
  MenuManager* menu = nullptr;
  MenuPlayers* figures = nullptr;
  ShopManager* shop = nullptr;
  SceneObject* panel = nullptr;
};

class ShopManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { EventBroker::ResetForTests(); }
  void TearDown() override { EventBroker::ResetForTests(); }
};

using Texts = std::vector<std::string>;

TEST_F(ShopManagerTest, AFreshShopOwnsCharacterZeroEquippedAndPricesTheRest) {
  ShopScene s;
  // Building and running a frame writes nothing; the ownership of character 0 is stored on
  // opening.
  EXPECT_FALSE(s.Store().HasKey("OwnPlayer00"));
  s.OpenShop();
  EXPECT_EQ(s.Store().GetInt("OwnPlayer00"), 1);
  EXPECT_EQ(s.Labels(), (Texts{"Equipped", "100", "250", "400"}));
  EXPECT_EQ(s.Backgrounds(), (Texts{"equipped", "buy", "buy", "buy"}));
  for (std::size_t i = 0; i < kPrices.size(); ++i) {
    EXPECT_EQ(s.shop->playersImages[i]->sprite, "char" + std::to_string(i))
        << "every character shows its picture";
    // An owned character shows a word where the price was, so its coin icon is hidden.
    EXPECT_EQ(s.shop->playersCoinIcons[i]->visible, i != 0);
  }
  EXPECT_EQ(s.shop->coinText->Text(), "0");
}

TEST_F(ShopManagerTest, AnyAnnouncementSeedsCharacterZeroButOnlyShopUIRedraws) {
  ShopScene s;
  EventBroker::CallSubmenuEnabled("Levels", false);
  EXPECT_EQ(s.Store().GetInt("OwnPlayer00"), 1);
  // The labels are still empty because the shop has never been drawn.
  EXPECT_EQ(s.Labels(), (Texts{"", "", "", ""}));
  // With false as the second argument even the shop's own name does not redraw it, so both
  // arguments have to match.
  EventBroker::CallSubmenuEnabled(IAmEnabled::kShopUI, false);
  EXPECT_EQ(s.Labels(), (Texts{"", "", "", ""}));
}

TEST_F(ShopManagerTest, BuyPlayerBranches) {
  struct Case {
    const char* name;
    int coins;
    std::vector<int> owned;  // besides character 0
    int equipped;
    int buy;
    int coinsAfter;
    Texts labels;
    int equippedAfter;
    Texts heard;
  };
  // A purchase raises the effect before the sound, and the comparison of whole lists keeps that
  // order.
  const Texts bought = {"effect 0 0,0", "sound 5"};
  const Texts refused = {"message You don't have enough Coins! 2 45 1 bg"};
  // At 300 coins character 2 costs 250 and leaves 50; at 249 nothing changes but a message.
  // Equipping an owned character costs nothing and raises nothing, as with character 3 at 10
  // coins. Character 0 goes from "Equipped" to "Equip" when another takes its place, because it
  // stays owned.
  const Case cases[] = {
      {"enough coins buys and equips", 300, {}, 0, 2, 50, {"Equip", "100", "Equipped", "400"}, 2, bought},
      {"exactly the price leaves 0", 250, {}, 0, 2, 0, {"Equip", "100", "Equipped", "400"}, 2, bought},
      {"one coin short is refused", 249, {}, 0, 2, 249, {"Equipped", "100", "250", "400"}, 0, refused},
      {"an owned one is equipped for free", 10, {3}, 0, 3, 10, {"Equip", "100", "250", "Equipped"}, 3, {}},
      {"the equipped one changes nothing", 10, {3}, 3, 3, 10, {"Equip", "100", "250", "Equipped"}, 3, {}},
      {"a negative total buys nothing", -500, {}, 0, 1, -500, {"Equipped", "100", "250", "400"}, 0, refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopScene s;
    // The store is filled before OpenShop, which reads it for the labels. Character 0 needs no
    // entry in owned, as opening seeds it.
    s.Store().SetInt(SaveKeys::kCoins, c.coins);
    for (int i : c.owned) s.Store().SetInt(SaveKeys::OwnPlayer(i), 1);
    s.Store().SetInt(SaveKeys::kChoosenPlayer, c.equipped);
    s.OpenShop();
    s.shop->BuyPlayer(c.buy);
    EXPECT_EQ(s.Coins(), c.coinsAfter);
    EXPECT_EQ(s.Labels(), c.labels);
    EXPECT_EQ(s.Store().GetInt(SaveKeys::kChoosenPlayer), c.equippedAfter);
    // Comparing the whole list shows that the old figure was hidden as well as the new one shown.
    EXPECT_EQ(s.FiguresShown(), (std::vector<int>{c.equippedAfter}));
    EXPECT_EQ(s.Marked(), (std::vector<int>{c.equippedAfter})) << "the mark moves with the equipping";
    EXPECT_EQ(s.log.heard, c.heard);
    // A negative total is displayed as 0 but stays as it is in the store: the -500 case shows "0"
    // and keeps -500.
    EXPECT_EQ(s.menu->coinsText->Text(), std::to_string(std::max(c.coinsAfter, 0)));
    EXPECT_EQ(s.shop->coinText->Text(), std::to_string(std::max(c.coinsAfter, 0)));
  }
}

TEST_F(ShopManagerTest, BuyPowerUpBranches) {
  struct Case {
    const char* name;
    // An absent key is a case of its own here, apart from a stored 0.
    std::optional<int> stored;  // nullopt: never upgraded
    int coins;
    int levelAfter;
    int coinsAfter;
    float fill;
    // An empty duration marks a case in which nothing is bought; the row's fill, duration and
    // price are then not compared with the table.
    std::string duration;
    std::string price;
    Texts heard;
  };
  const Texts refused = {"message You don't have enough Coins! 2 45 1 bg"};
  // A fresh row pays entry 0, 50 of 100 coins, and reaches level 1: fill 1 / 10, duration 10 + 5 *
  // 1 = 15 s, next price 60. From level 9 the last entry, 140, leads to level 10 with 60 s and
  // "Full". A stored -2 counts as level 0, so the purchase costs 50 and stores 1.
  const Case cases[] = {
      {"a fresh row buys level 1", std::nullopt, 100, 1, 50, 0.1f, "15s", "60", {"effect 0 0,0"}},
      {"exactly the price leaves 0", 4, 90, 5, 0, 0.5f, "35s", "100", {"effect 0 0,0"}},
      {"level 9 buys the top level", 9, 140, 10, 0, 1.0f, "60s", "Full", {"effect 0 0,0"}},
      {"the top level buys nothing, says nothing", 10, 500, 10, 500, 0.0f, "", "", {}},
      {"one coin short is refused", 3, 79, 3, 79, 0.0f, "", "", refused},
      {"a level stored above 10 reads as full", 14, 500, 14, 500, 0.0f, "", "", {}},
      {"a negative level reads as 0", -2, 60, 1, 10, 0.1f, "15s", "60", {"effect 0 0,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopScene s;
    s.Store().SetInt(SaveKeys::kCoins, c.coins);
    if (c.stored) s.Store().SetInt(SaveKeys::PowerUpDuration(2), *c.stored);
    s.OpenShop();
    // Kept from the opening draw, so a refused purchase can be shown to leave the row's text
    // alone. Row 1 belongs to power-up 2.
    const std::string openedPrice = s.shop->priceTexts[1]->Text();
    s.shop->BuyPowerUp(2);
    // A level too high is read as full but not repaired: 14 stays 14 and the 500 coins stay too.
    EXPECT_EQ(s.Store().GetInt(SaveKeys::PowerUpDuration(2)), c.levelAfter);
    EXPECT_EQ(s.Coins(), c.coinsAfter);
    EXPECT_EQ(s.log.heard, c.heard);
    EXPECT_EQ(s.menu->coinsText->Text(), std::to_string(c.coinsAfter));
    if (!c.duration.empty()) {
      EXPECT_FLOAT_EQ(s.shop->fills[1]->FillAmount(), c.fill);
      EXPECT_EQ(s.shop->durationTexts[1]->Text(), c.duration);
      EXPECT_EQ(s.shop->priceTexts[1]->Text(), c.price);
      EXPECT_EQ(s.shop->puCoinIcons[1]->visible, c.price != "Full");
      s.ExpectRowFull(1, c.price == "Full");
    } else {
      EXPECT_EQ(s.shop->priceTexts[1]->Text(), openedPrice) << "not redrawn";
    }
    // Power-up 1 was never bought, so its absent key must still read as 0.
    EXPECT_EQ(s.Store().GetInt(SaveKeys::PowerUpDuration(1)), 0) << "the other rows stay";
  }
}

TEST_F(ShopManagerTest, RefreshShopPUShowsEachRowsLevelFromTheOnePriceList) {
  struct Row {
    std::optional<int> stored;
    float fill;
    const char* duration;
    const char* price;
    bool coinIcon;
  };
  // Level 7 gives fill 0.7, 10 + 5 * 7 = 45 s and entry 7, 120. Level 10 has no entry in the list,
  // so "Full" replaces the price and the coin icon goes.
  const Row rows[] = {
      {std::nullopt, 0.0f, "10s", "50", true},
      {7, 0.7f, "45s", "120", true},
      {10, 1.0f, "60s", "Full", false},
  };
  ShopScene s;
  for (int r = 0; r < 3; ++r) {
    // The keys count from 1, the rows here from 0.
    if (rows[r].stored) s.Store().SetInt(SaveKeys::PowerUpDuration(r + 1), *rows[r].stored);
  }
  s.OpenShop();
  for (std::size_t r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_FLOAT_EQ(s.shop->fills[r]->FillAmount(), rows[r].fill);
    EXPECT_EQ(s.shop->durationTexts[r]->Text(), rows[r].duration);
    EXPECT_EQ(s.shop->priceTexts[r]->Text(), rows[r].price);
    EXPECT_EQ(s.shop->puCoinIcons[r]->visible, rows[r].coinIcon);
    s.ExpectRowFull(static_cast<int>(r), !rows[r].coinIcon);
  }
}

TEST_F(ShopManagerTest, RefreshPlayersFollowsTheStoreAndShowsAStrayEquippedNumberAsCharacterZero) {
  struct Case {
    const char* name;
    std::vector<int> owned;
    std::optional<int> strayOwnership;  // a value other than 1 under OwnPlayer01
    std::optional<int> equipped;
    Texts labels;
    Texts backgrounds;
  };
  // A number past the list, such as 9, falls back to character 0. Character 1 with ownership 2 is
  // within the list but not owned, so no tile is equipped: character 0 reads "Equip" and character
  // 1 still shows its price.
  const Case cases[] = {
      {"two owned, one equipped",
       {0, 1, 3},
       std::nullopt,
       3,
       {"Equip", "Equip", "250", "Equipped"},
       {"owned", "owned", "buy", "equipped"}},
      {"equipped number past the list",
       {0, 2},
       std::nullopt,
       9,
       {"Equipped", "100", "Equip", "400"},
       {"equipped", "buy", "owned", "buy"}},
      {"ownership stored as 2 does not count",
       {0},
       2,
       1,
       {"Equip", "100", "250", "400"},
       {"owned", "buy", "buy", "buy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopScene s;
    for (int i : c.owned) s.Store().SetInt(SaveKeys::OwnPlayer(i), 1);
    if (c.strayOwnership) s.Store().SetInt(SaveKeys::OwnPlayer(1), *c.strayOwnership);
    if (c.equipped) s.Store().SetInt(SaveKeys::kChoosenPlayer, *c.equipped);
    s.OpenShop();
    EXPECT_EQ(s.Labels(), c.labels);
    EXPECT_EQ(s.Backgrounds(), c.backgrounds);
    // Derived from the expected backgrounds, so mark and background cannot drift apart. In the
    // last case the list is empty and no mark may show.
    std::vector<int> equippedTiles;
    for (std::size_t i = 0; i < c.backgrounds.size(); ++i) {
      if (c.backgrounds[i] == "equipped") equippedTiles.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(s.Marked(), equippedTiles) << "the mark is on the equipped tile alone";
  }
}

TEST_F(ShopManagerTest, APurchaseIsOneGroupOfThePriceAndWhatItBuys) {
  testing::StoreDouble store;
  ShopScene s(true, &store);
  // Written to the values behind the double, so this setup does not appear among the writes it
  // records.
  store.values.SetInt(SaveKeys::kCoins, 1000);
  s.OpenShop();
  // The purchases are counted from here, whatever groups opening the shop may have made.
  const int before = store.Groups();

  s.shop->BuyPlayer(3);
  ASSERT_EQ(store.Groups(), before + 1);
  // Price, ownership and equipping share one group. Split up, an interruption could leave the
  // coins spent without the character, or the character owned without being paid for.
  EXPECT_EQ(store.KeysOfGroup(before + 1), (Texts{"Coins", "OwnPlayer03", "ChoosenPlayer"}));
  s.shop->BuyPowerUp(1);
  ASSERT_EQ(store.Groups(), before + 2);
  EXPECT_EQ(store.KeysOfGroup(before + 2), (Texts{"Coins", "PowerUp01Duration"}));
  // Group 0 gathers the writes made outside a group.
  EXPECT_EQ(store.KeysOfGroup(0), Texts{"OwnPlayer00"}) << "only the seed is written outside a purchase";
  EXPECT_EQ(store.values.GetInt(SaveKeys::kCoins), 1000 - 400 - 50);
}

// Buys character 3 from 2000 coins in a shop on the save file, reports it,
// and waits to be killed.
[[noreturn]] void BuyAndWait(const std::filesystem::path& file, testing::KilledChild::Reporter& report) {
  auto opened = SqliteStore::Open(file, std::cerr);
  // _exit leaves at once, without the exit handlers and static destructors a normal exit would
  // run. The child then ends without a kill, so the parent's check on Killed fails and shows how
  // it ended.
  if (!opened.store) _exit(2);
  opened.store->SetInt(SaveKeys::kCoins, 2000);
  // Declared after opened, so the store outlives the scene that uses it.
  ShopScene s(true, opened.store.get());
  s.OpenShop();
  s.shop->BuyPlayer(3);
  // Reported after BuyPlayer has returned and before anything is closed, so the kill finds a
  // finished purchase in a store that is still open.
  report.Returned(0);
  report.AwaitKill();
}

TEST_F(ShopManagerTest, AKillRightAfterAPurchaseKeepsThePriceSpentAndTheCharacterOwned) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "prefs.sqlite3";
  const auto child =
      testing::KilledChild::Run([&](testing::KilledChild::Reporter& report) { BuyAndWait(file, report); }, 0);
  // Had the child ended in some other way, the file would prove nothing about a kill, so the test
  // stops here.
  ASSERT_TRUE(child.Killed()) << child.Ending();

  std::ostringstream diagnostics;
  // The parent opens the file afresh and so sees what reached it, not what the child held in
  // memory.
  auto reopened = SqliteStore::Open(file, diagnostics);
  ASSERT_NE(reopened.store, nullptr) << reopened.reason;
  // 2000 - 400 = 1600; a lost purchase would still read 2000.
  EXPECT_EQ(reopened.store->GetInt(SaveKeys::kCoins), 2000 - kPrices[3]);
  EXPECT_EQ(reopened.store->GetInt("OwnPlayer03"), 1);
  EXPECT_EQ(reopened.store->GetInt(SaveKeys::kChoosenPlayer), 3);
}

TEST_F(ShopManagerTest, WithoutMenuOrFigureDisplayAPurchaseStillHoldsAndNothingIsReached) {
  ShopScene s(/*withMenu=*/false);
  // Makes sure that no menu from elsewhere stands in for the missing one, which would leave the
  // null paths untested.
  ASSERT_EQ(MenuManager::instance, nullptr);
  ASSERT_EQ(MenuPlayers::instance, nullptr);
  s.Store().SetInt(SaveKeys::kCoins, 500);
  s.OpenShop();
  s.shop->BuyPlayer(1);
  s.shop->BuyPowerUp(3);
  // Character 0 is owned, so choosing it again is free and just moves the equipping back from
  // character 1.
  s.shop->BuyPlayer(0);
  EXPECT_EQ(s.Store().GetInt("OwnPlayer01"), 1);
  EXPECT_EQ(s.Store().GetInt("PowerUp03Duration"), 1);
  EXPECT_EQ(s.Store().GetInt(SaveKeys::kChoosenPlayer), 0);
  // 500 - 100 for character 1 - 50 for the first level of power-up 3.
  EXPECT_EQ(s.Coins(), 350);
}

TEST_F(ShopManagerTest, NumbersOutsideTheBindingsAreIgnored) {
  ShopScene s;
  // Enough for anything in the shop, so a refusal cannot come from the price.
  s.Store().SetInt(SaveKeys::kCoins, 5000);
  s.OpenShop();
  // Characters run from 0 to 3 and power-ups from 1 to 3, so the numbers tried here include the
  // first one beyond each end.
  for (int id : {-1, 4, 16}) s.shop->BuyPlayer(id);
  for (int n : {0, 4}) s.shop->BuyPowerUp(n);
  EXPECT_EQ(s.Coins(), 5000);
  // Not even the message about missing coins is raised for a number that does not exist.
  EXPECT_EQ(s.log.heard, Texts{});
}

}  // namespace
}  // namespace zorvane
