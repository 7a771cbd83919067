/*
 * Runs the level panel against an in-memory store and a headless runtime, and checks what it
 * draws, stores and announces. Build seeds the saved progress, wires a LevelSelector to labels,
 * images and a backdrop, and runs one frame. A test then redraws the panel, taps a confirm button
 * or announces a submenu, and compares the widgets, the stored keys and the events caught in
 * Raised. Levels count from 0 in the lists and unlock keys, while the stored selection and
 * ConfirmBtn use scene numbers, which are 2 higher.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "menu/IAmEnabled.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/LevelSelector.h"
#include "progression/MenuBackgroudSelector.h"
#include "support/StoreDouble.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevels = 4;  // scenes 2 to 5
// Indexed by level, like the panel's own lists: level 2 costs 250 and is scene 4.
constexpr std::array<int, kLevels> kPrices = {0, 100, 250, 1000};
constexpr std::string_view kLockedSprite = "btn_locked";
constexpr std::string_view kUnlockedSprite = "btn_unlocked";
constexpr std::string_view kSelectedSprite = "btn_selected";

// What the panel raises, as the test hears it.
struct Raised {
  std::vector<std::string> messages;
  std::vector<int> effects;
  std::vector<Vec2> effectPlaces;
  std::vector<bool> fades;

  // The look is checked here, on arrival, so the cases need to compare only the texts.
  void Message(std::string_view text, float wait, int size, int colour, bool background) {
    // The panel's two messages share one look.
    EXPECT_EQ(wait, 2.0f);
    EXPECT_EQ(size, 45);
    EXPECT_EQ(colour, 1);
    EXPECT_TRUE(background);
    messages.emplace_back(text);
  }
  void Effect(int pool, Vec2 place) {
    // Pool and place are pushed together, so the same index in both lists belongs to one effect.
    effects.push_back(pool);
    effectPlaces.push_back(place);
  }
  void Fade(bool fadeIn) { fades.push_back(fadeIn); }
};

// A level as the panel shows it: price label, the gem beside it, button
// background, caption.
struct Shown {
  std::string price;
  bool gem;
  std::string background;
  std::string caption;
  bool operator==(const Shown&) const = default;
};
// Lets a failed comparison print readable levels; Buy(100) comes out as {100 gems, btn_locked,
// Buy}.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "{" << s.price << (s.gem ? " gems, " : ", ") << s.background << ", " << s.caption << "}";
}
// An unlocked level shows a word in place of its price and hides the gem; background and caption
// alone tell the active level from one that can be chosen.
const Shown kActive{"Unlocked", false, std::string(kSelectedSprite), "Active"};
const Shown kChoose{"Unlocked", false, std::string(kUnlockedSprite), "Choose"};
Shown Buy(int price) { return {std::to_string(price), true, std::string(kLockedSprite), "Buy"}; }

// The stored progress a case starts from; nullopt leaves a key missing.
struct Progress {
  // The defaults let a case name just the keys it needs, in this order, and {} stands for a save
  // with no progress at all. A missing selection differs from a stored one: it is what makes a
  // first start.
  std::optional<int> gems = std::nullopt;
  std::vector<int> unlocked = {};  // levels whose unlock key holds 1
  std::optional<int> currentLevel = std::nullopt;
};

// The panel of kLevels levels with its backdrop and its own store, built as
// the menu scene builds it.
struct PanelScene {
  // Order matters: services keeps a pointer to store, and rt is built from services. Members are
  // destroyed in reverse, so the runtime goes first and the store last.
  testing::StoreDouble store;
  HeadlessServices services{&store};
  Runtime rt{services.Services()};
  // Not owned: the component lives in an object of rt, so this pointer is good only as long as the
  // scene is.
  LevelSelector* selector = nullptr;
  MenuBackgroudSelector* backdrop = nullptr;
};

class LevelSelectorTest : public ::testing::Test {
 protected:
  void SetUp() override { Listen(); }
  void TearDown() override { EventBroker::ResetForTests(); }

  void Listen() {
    // The broker is shared by the whole process. Without this reset, a test that calls Build in a
    // loop would register raised again each time and count each message more than once.
    EventBroker::ResetForTests();
    raised = {};
    EventBroker::showMessage.Add(&raised, &Raised::Message);
    EventBroker::spawnEffect.Add(&raised, &Raised::Effect);
    EventBroker::fader.Add(&raised, &Raised::Fade);
  }

  // A fresh scene holding progress p, run to its first frame; what that
  // wrote is forgotten.
  LevelSelector& Build(const Progress& p) {
    // Comes before the new scene, because a reset after the build would also drop the panel's own
    // subscription and it would miss the submenu announcement.
    Listen();
    scene = std::make_unique<PanelScene>();
    testing::StoreDouble& store = scene->store;
    // Seeding goes through values, which leaves no entry in writes, so writes holds just what the
    // panel itself stored.
    if (p.gems) store.values.SetInt(SaveKeys::kGems, *p.gems);
    for (int level : p.unlocked) store.values.SetInt(SaveKeys::LevelUnlocked(level), 1);
    if (p.currentLevel) store.values.SetInt(SaveKeys::kCurrentLevel, *p.currentLevel);

    Runtime& rt = scene->rt;
    // The lists and pointers below are filled while the build is open, so the panel is fully wired
    // when the first frame runs.
    rt.BeginBuild();
    LevelSelector& selector = rt.CreateObject("LevelSelector").AddComponent<LevelSelector>();
    selector.prices.assign(kPrices.begin(), kPrices.end());
    selector.spritesForButtons = {std::string(kLockedSprite), std::string(kUnlockedSprite),
                                  std::string(kSelectedSprite)};
    selector.gemsText = &rt.CreateObject("Gems").AddComponent<Label>();
    // One entry per level goes into each list, so index i means the same level in all four and in
    // prices.
    for (int i = 0; i < kLevels; ++i) {
      SceneObject& card = rt.CreateObject("Level" + std::to_string(i));
      selector.priceTexts.push_back(&rt.CreateObject("Price", &card).AddComponent<Label>());
      selector.priceIcons.push_back(&rt.CreateObject("Gem", &card));
      selector.confirmBtnImages.push_back(&rt.CreateObject("Button", &card).AddComponent<Image>());
      selector.btnTexts.push_back(&rt.CreateObject("Caption", &card).AddComponent<Label>());
    }
    MenuBackgroudSelector& backdrop = rt.CreateObject("Backdrop").AddComponent<MenuBackgroudSelector>();
    backdrop.lvlSprites = {"bd0", "bd1", "bd2", "bd3"};
    selector.menuBackgroudSelector = &backdrop;
    rt.EndBuild();
    rt.Frame(kFrame);
    // A first start stores its unlock and selection; clearing them here leaves a test with the
    // writes of its own action.
    store.writes.clear();
    scene->selector = &selector;
    scene->backdrop = &backdrop;
    return selector;
  }

  // Reads the widgets and not the store, so a panel that was never redrawn shows up as such.
  std::vector<Shown> Levels() const {
    std::vector<Shown> shown;
    const LevelSelector& s = *scene->selector;
    for (int i = 0; i < kLevels; ++i) {
      shown.push_back({s.priceTexts[i]->Text(), s.priceIcons[i]->ActiveSelf(), s.confirmBtnImages[i]->sprite,
                       s.btnTexts[i]->Text()});
    }
    return shown;
  }
  std::string GemsShown() const { return scene->selector->gemsText->Text(); }
  testing::StoreDouble& Store() { return scene->store; }
  int Stored(std::string_view key) const { return scene->store.values.GetInt(key); }
  bool Unlocked(int level) const { return Stored(SaveKeys::LevelUnlocked(level)) == 1; }
  // Lists unlock keys, not what can be played: level 0 without its key is missing here although
  // the panel shows it as unlocked.
  std::vector<int> UnlockedLevels() const {
    std::vector<int> unlocked;
    for (int level = 0; level < kLevels; ++level) {
      if (Unlocked(level)) unlocked.push_back(level);
    }
    return unlocked;
  }

  Raised raised;
  // Replaced by each Build, so a selector reference from an earlier Build dangles after the next
  // one.
  std::unique_ptr<PanelScene> scene;
};

TEST_F(LevelSelectorTest, AFirstStartUnlocksAndSelectsLevelZeroInOneStepAndALaterStartWritesNothing) {
  struct Case {
    const char* name;
    Progress before;
    std::vector<std::string> writes;  // all in one group
    int currentLevel;
  };
  const std::vector<Case> cases = {
      {"first start", {}, {"LevelUnlocked0", "CurrentLevel"}, 2},
      {"a level selected", {.unlocked = {2}, .currentLevel = 4}, {}, 4},
      // Only a missing selection counts as a first start.
      {"level 0 selected without its key", {.currentLevel = 2}, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built by hand because Build clears the writes this test is about. The component gets no
    // labels or prices, so its start must manage with the store alone.
    PanelScene fresh;
    if (c.before.currentLevel) fresh.store.values.SetInt(SaveKeys::kCurrentLevel, *c.before.currentLevel);
    for (int level : c.before.unlocked) fresh.store.values.SetInt(SaveKeys::LevelUnlocked(level), 1);
    fresh.rt.CreateObject("LevelSelector").AddComponent<LevelSelector>();
    // Group 0 collects writes made outside a group, group 1 is the first group. A first start must
    // store both keys in one group, so that a save can't hold the selection without the unlock.
    EXPECT_EQ(fresh.store.KeysOfGroup(c.writes.empty() ? 0 : 1), c.writes);
    // Catches writes that landed in some other group, which the check above would not see.
    EXPECT_EQ(fresh.store.writes.size(), c.writes.size());
    EXPECT_EQ(fresh.store.values.GetInt(SaveKeys::kCurrentLevel), c.currentLevel);
  }
}

TEST_F(LevelSelectorTest, RefreshShowsThePriceOfEachLockedLevelAndWhichUnlockedOneIsActive) {
  struct Case {
    const char* name;
    Progress progress;
    std::string gems;
    std::vector<Shown> levels;
  };
  const std::vector<Shown> onlyLevel0 = {kActive, Buy(100), Buy(250), Buy(1000)};
  // The active level is the stored selection minus 2 if that level exists and is unlocked,
  // otherwise level 0. So 4 gives level 2, while 9 gives 7 and 1 gives -1, both outside 0 to 3,
  // and 5 gives level 3, which counts only once bought.
  const std::vector<Case> cases = {
      {"first start", {}, "0", onlyLevel0},
      {"level 2 bought and selected",
       {.gems = 40, .unlocked = {0, 2}, .currentLevel = 4},
       "40",
       {kChoose, Buy(100), kActive, Buy(1000)}},
      {"every level bought, the last selected",
       {.gems = 7, .unlocked = {0, 1, 2, 3}, .currentLevel = 5},
       "7",
       {kChoose, kChoose, kChoose, kActive}},
      {"level 0 is unlocked without its key",
       {.unlocked = {1}, .currentLevel = 3},
       "0",
       {kChoose, kActive, Buy(250), Buy(1000)}},
      // Edited or damaged saves show what the menu's play button loads.
      {"a selected level never bought",
       {.unlocked = {0, 1}, .currentLevel = 5},
       "0",
       {kActive, kChoose, Buy(250), Buy(1000)}},
      {"a selection past the levels", {.unlocked = {0}, .currentLevel = 9}, "0", onlyLevel0},
      {"the menu scene selected", {.unlocked = {0}, .currentLevel = 1}, "0", onlyLevel0},
      {"a negative gem total", {.gems = -30, .unlocked = {0}, .currentLevel = 2}, "0", onlyLevel0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.progress).RefreshLevels();
    EXPECT_EQ(GemsShown(), c.gems);
    EXPECT_EQ(Levels(), c.levels);
  }
}

TEST_F(LevelSelectorTest, AnUnlockValueOtherThanOneLeavesTheLevelLocked) {
  LevelSelector& selector = Build({.gems = 0, .unlocked = {0}, .currentLevel = 2});
  // A test for nonzero or for positive would let 2 through, and nonzero would let -1 through as
  // well; only exactly 1 unlocks.
  Store().values.SetInt(SaveKeys::LevelUnlocked(1), 2);
  Store().values.SetInt(SaveKeys::LevelUnlocked(2), -1);
  selector.RefreshLevels();
  EXPECT_EQ(Levels(), (std::vector<Shown>{kActive, Buy(100), Buy(250), Buy(1000)}));
}

TEST_F(LevelSelectorTest, ThePanelRedrawsWhenTheLevelsPanelOpensAndOnNoOtherAnnouncement) {
  struct Case {
    std::string_view submenu;
    bool enabled;
    bool redrawn;
  };
  for (const Case c : {Case{IAmEnabled::kLevels, true, true}, Case{IAmEnabled::kLevels, false, false},
                       Case{IAmEnabled::kShopUI, true, false}, Case{IAmEnabled::kMenuUI, true, false},
                       Case{"levels", true, false}}) {
    SCOPED_TRACE(std::string(c.submenu) + (c.enabled ? " shown" : " hidden"));
    Build({.gems = 0, .unlocked = {0}, .currentLevel = 2});
    // Changed after the build, so "55" can come only from a redraw that read the store again.
    Store().values.SetInt(SaveKeys::kGems, 55);
    EventBroker::CallSubmenuEnabled(c.submenu, c.enabled);
    // The empty text also shows that the first frame draws nothing: the panel waits for the
    // announcement.
    EXPECT_EQ(GemsShown(), c.redrawn ? "55" : "");
  }
}

TEST_F(LevelSelectorTest, ThePanelStopsListeningWhenItIsSwitchedOff) {
  LevelSelector& selector = Build({.gems = 5, .unlocked = {0}, .currentLevel = 2});
  // Switching the object off must end the subscription; otherwise the announcement would fill the
  // label with "5".
  selector.Object().SetActive(false);
  EventBroker::CallSubmenuEnabled(IAmEnabled::kLevels, true);
  EXPECT_EQ(GemsShown(), "");
}

TEST_F(LevelSelectorTest, ConfirmSelectsBuysOrRefusesAndSaysWhy) {
  struct Case {
    const char* name;
    Progress before;
    // The scene number, not the level: 4 means level 2 at price 250, so 400 gems leave 150.
    // Numbers 1 and 6 give levels -1 and 4, just outside the lists, and must change nothing.
    int levelNum;
    // After the tap.
    int gems;
    int currentLevel;
    std::vector<int> unlocked;
    std::vector<std::string> messages;
    // A purchase also selects the level, so each case with bought set has backdropMoves set too.
    bool bought;                                // the gem effect, and the purchase's writes in one step
    bool backdropMoves;                         // the curtain closes for a new backdrop
    std::optional<std::vector<Shown>> redrawn;  // nullopt: the panel is left as it was
  };
  const std::vector<Shown> onlyLevel0 = {kActive, Buy(100), Buy(250), Buy(1000)};
  // A refusal for lack of gems still redraws the panel, while tapping the active level or a number
  // outside the range leaves it alone.
  const std::vector<Case> cases = {
      {"the active level",
       {.gems = 500, .unlocked = {0, 1}, .currentLevel = 3},
       3,
       500,
       3,
       {0, 1},
       {"Level is Active!"},
       false,
       false,
       std::nullopt},
      {"another unlocked level",
       {.gems = 500, .unlocked = {0, 1}, .currentLevel = 3},
       2,
       500,
       2,
       {0, 1},
       {},
       false,
       true,
       {{kActive, kChoose, Buy(250), Buy(1000)}}},
      {"a locked level with gems to spare",
       {.gems = 400, .unlocked = {0}, .currentLevel = 2},
       4,
       150,
       4,
       {0, 2},
       {},
       true,
       true,
       {{kChoose, Buy(100), kActive, Buy(1000)}}},
      {"a locked level with exactly its price",
       {.gems = 1000, .unlocked = {0, 1}, .currentLevel = 3},
       5,
       0,
       5,
       {0, 1, 3},
       {},
       true,
       true,
       {{kChoose, kChoose, Buy(250), kActive}}},
      {"a locked level with one gem too few",
       {.gems = 249, .unlocked = {0}, .currentLevel = 2},
       4,
       249,
       2,
       {0},
       {"You don't have enough Gems!"},
       false,
       false,
       onlyLevel0},
      {"a locked level with a negative gem total",
       {.gems = -5000, .unlocked = {0}, .currentLevel = 2},
       3,
       -5000,
       2,
       {0},
       {"You don't have enough Gems!"},
       false,
       false,
       onlyLevel0},
      // Level 0 is free and always unlocked, so it is only ever chosen.
      {"level 0 without a key of its own",
       {.gems = 0, .unlocked = {1}, .currentLevel = 3},
       2,
       0,
       2,
       {1},
       {},
       false,
       true,
       {{kActive, kChoose, Buy(250), Buy(1000)}}},
      // A stored selection of a level never bought shows and plays level 0.
      {"level 0 while a level never bought is stored",
       {.gems = 0, .unlocked = {0}, .currentLevel = 4},
       2,
       0,
       4,
       {0},
       {"Level is Active!"},
       false,
       false,
       std::nullopt},
      {"a number below the levels",
       {.gems = 900, .unlocked = {0}, .currentLevel = 2},
       1,
       900,
       2,
       {0},
       {},
       false,
       false,
       std::nullopt},
      {"a number past the levels",
       {.gems = 900, .unlocked = {0}, .currentLevel = 2},
       6,
       900,
       2,
       {0},
       {},
       false,
       false,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own scene and an emptied Raised, so no gems, messages or writes carry
    // over.
    LevelSelector& selector = Build(c.before);
    // Marks what a redraw would overwrite.
    for (int i = 0; i < kLevels; ++i) selector.btnTexts[i]->SetText("untouched");

    // No frame runs after the tap, so everything checked below must have happened inside this
    // call.
    selector.ConfirmBtn(c.levelNum);

    EXPECT_EQ(Stored(SaveKeys::kGems), c.gems);
    EXPECT_EQ(Stored(SaveKeys::kCurrentLevel), c.currentLevel);
    EXPECT_EQ(UnlockedLevels(), c.unlocked);
    EXPECT_EQ(raised.messages, c.messages);
    EXPECT_EQ(raised.effects, c.bought ? std::vector<int>{1} : std::vector<int>{});
    if (c.bought) {
      EXPECT_EQ(raised.effectPlaces.front(), (Vec2{0.0f, 0.0f}));
      // Copied into a string because the key object is a temporary that is gone after this
      // statement, and a view into it would dangle.
      const std::string unlockKey(SaveKeys::LevelUnlocked(c.levelNum - 2).View());
      // Payment, unlock and selection share one group, so the gems can't be stored as spent
      // without the level. Each case here stores a selection, so start wrote nothing and the
      // purchase is the first group.
      EXPECT_EQ(Store().KeysOfGroup(1), (std::vector<std::string>{"Gems", unlockKey, "CurrentLevel"}));
      EXPECT_TRUE(Store().KeysOfGroup(0).empty());
    } else if (c.backdropMoves) {
      // Choosing an unlocked level changes a single key and needs no group.
      EXPECT_EQ(Store().KeysOfGroup(0), std::vector<std::string>{"CurrentLevel"});
    } else {
      // Refusals and taps that change nothing must not touch the store, not even to write the same
      // values again.
      EXPECT_TRUE(Store().writes.empty());
    }
    EXPECT_EQ(raised.fades, c.backdropMoves ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(scene->backdrop->changeSequence, c.backdropMoves);
    if (c.redrawn) {
      EXPECT_EQ(Levels(), *c.redrawn);
      // The label stops at 0 while the store keeps the debt: -5000 stays stored and "0" is shown.
      EXPECT_EQ(GemsShown(), std::to_string(std::max(c.gems, 0)));
    } else {
      for (int i = 0; i < kLevels; ++i) EXPECT_EQ(selector.btnTexts[i]->Text(), "untouched");
    }
  }
}

TEST_F(LevelSelectorTest, ABoughtLevelStaysUnlockedWhenAnotherIsChosenAndCostsNothingTheSecondTime) {
  LevelSelector& selector = Build({.gems = 100, .unlocked = {0}, .currentLevel = 2});
  // Pays the full 100, so the third tap finds 0 gems and can succeed only because the unlock is
  // checked before the price.
  selector.ConfirmBtn(3);
  selector.ConfirmBtn(2);
  selector.ConfirmBtn(3);
  EXPECT_EQ(Stored(SaveKeys::kGems), 0);
  EXPECT_TRUE(Unlocked(1));
  EXPECT_EQ(Stored(SaveKeys::kCurrentLevel), 3);
  // One effect for three taps: choosing a level already owned doesn't play it.
  EXPECT_EQ(raised.effects, std::vector<int>{1});
  EXPECT_EQ(Levels(), (std::vector<Shown>{kChoose, kActive, Buy(250), Buy(1000)}));
}

TEST_F(LevelSelectorTest, APriceBelowZeroInTheSceneBuysTheLevelWithoutPayingGemsOut) {
  LevelSelector& selector = Build({.gems = 10, .unlocked = {0}, .currentLevel = 2});
  // Level 1, bought through scene 3. Subtracting the price as it stands would turn 10 gems into
  // 60; it must count as free instead.
  selector.prices[1] = -50;
  selector.ConfirmBtn(3);
  EXPECT_EQ(Stored(SaveKeys::kGems), 10);
  EXPECT_TRUE(Unlocked(1));
}

}  // namespace
}  // namespace zorvane
