/*
 * Runs the real menu and track scenes on headless services and checks the three quest rows they
 * list, and how quest progress and rewards reach the store. A test writes quest numbers and
 * counters to the store, loads a scene, steps it by frames and reads labels and rectangles of
 * objects found by name. The store has to be filled before the load, so that the scene finds the
 * values while it is built. Store and runtime belong to the fixture, so what the track saves is
 * still there when the menu is entered later in the same test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "progression/QuestManager.h"
#include "scenes/MenuScene.h"
#include "scenes/QuestList.h"
#include "scenes/TrackScene.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTrack = 2;

// Quest numbers that nothing in a run without taps can advance: a jump
// needs a tap, a revive an advert, and the magnet quest is stored done.
constexpr int kJump = 0;
constexpr int kMagnet = 2;
constexpr int kRevive = 5;

// What a quest row displays, read from the scene's own objects, so that a label wired to the wrong
// value fails the test too.
struct Row {
  std::string description;
  std::string counter;
  bool ticked;
};

class QuestListTest : public ::testing::Test {
 protected:
  QuestListTest() {
    // The tutorial would hold every track load until it is closed.
    services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
    rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
    rt.Scenes().Register(kTrack, "Track", [](Runtime& r) { BuildTrackScene(r, kTrack); });
  }

  // Slot i is the row's place in the list and quests[i] the quest shown there: {kJump, kRevive,
  // kMagnet} with {4, 0, 3} puts quest 5 into slot 1 with no progress.
  void StoreQuests(std::array<int, 3> quests, std::array<int, 3> counts) {
    for (int i = 0; i < 3; ++i) {
      services.Store().SetInt(SaveKeys::CurrentQuest(i), quests[i]);
      services.Store().SetInt(SaveKeys::QuestCounter(i), counts[i]);
    }
  }
  void Frames(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number loses none: 3.1 s gives 186 frames, 0.2 s gives 12.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) rt.Frame(kFrame);
  }
  SceneObject& Named(std::string_view name) {
    SceneObject* object = rt.FindByName(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  // Asks the whole hierarchy, so an object that is active itself but sits in a closed panel counts
  // as not shown.
  bool Shown(std::string_view name) { return Named(name).ActiveInHierarchy(); }
  // Ticks are read through the hierarchy, so rows in a closed panel would come back unticked;
  // callers assert that the panel is up first.
  std::vector<Row> ListedRows() {
    std::vector<Row> rows;
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      rows.push_back({Named("QuestDescription" + n).GetComponent<Label>()->Text(),
                      Named("QuestCounter" + n).GetComponent<Label>()->Text(), Shown("QuestTick" + n)});
    }
    return rows;
  }
  Rect ScreenRect(std::string_view name) { return RectPlacement::FrameOf(Named(name)).rect; }
  // Stands in for a crash: the revive question is raised first, then the figure goes back to its
  // pool. A failed ASSERT leaves only this helper, not the calling test.
  void Die() {
    SceneObject* figure = rt.FindWithTag("Player");
    ASSERT_NE(figure, nullptr);
    EventBroker::CallAskingToRevive();
    Pool::instance->ReturnPooledObjectToQueue(PoolId::kPlayer, figure);
  }

  // Must stay above rt: members are built in this order and destroyed in reverse, and rt is built
  // from these services.
  HeadlessServices services;
  Runtime rt{services.Services()};
};

// EXPECT_EQ on two vectors of rows compares them element by element through this operator.
bool operator==(const Row& a, const Row& b) {
  return a.description == b.description && a.counter == b.counter && a.ticked == b.ticked;
}
// GoogleTest finds this by argument type and uses it in failure messages, where a Row would
// otherwise appear as raw bytes. A done quest prints as {PickUp Magnet, 3 / 3, ticked}.
void PrintTo(const Row& row, std::ostream* out) {
  *out << "{" << row.description << ", " << row.counter << (row.ticked ? ", ticked}" : "}");
}

// Shared edges are allowed, so a row exactly as wide as the list is still inside it.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}
// Strict comparisons let neighbours touch: a row that ends at y 40 and one that starts at 40 do
// not overlap, since 40 < 40 is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

TEST_F(QuestListTest, ThePausePanelAndTheEndPanelShowTheQuestList) {
  StoreQuests({kJump, kRevive, kMagnet}, {4, 0, 3});
  const std::vector<Row> expected = {
      {"Jump", "4 / 10", false}, {"Revive", "0 / 3", false}, {"PickUp Magnet", "3 / 3", true}};
  ASSERT_TRUE(rt.Scenes().LoadNow(kTrack));
  // Just past the three-second count-in, so back is pressed in a run that is under way.
  Frames(3.1f);
  EXPECT_FALSE(Shown("RunPanel"));

  rt.GetInput().QueueBack();
  rt.Frame(kFrame);
  ASSERT_TRUE(Shown("RunPanel"));
  EXPECT_EQ(Named("Header").GetComponent<Label>()->Text(), "Pause");
  EXPECT_EQ(ListedRows(), expected);

  rt.GetInput().QueueBack();  // the resume countdown closes the panel
  rt.Frame(kFrame);
  EXPECT_FALSE(Shown("RunPanel"));
  Frames(3.1f);
  ASSERT_EQ(rt.GetTime().TimeScale(), 1.0f);

  Die();
  // 1.9 s and then 2.1 s after the death bracket the two-second delay before the end panel.
  Frames(1.9f);
  EXPECT_FALSE(Shown("RunPanel"));
  Frames(0.2f);
  ASSERT_TRUE(Shown("RunPanel"));
  EXPECT_EQ(Named("Header").GetComponent<Label>()->Text(), "Resume");
  EXPECT_TRUE(Shown("RestartBtn"));
  EXPECT_EQ(ListedRows(), expected);
}

TEST_F(QuestListTest, ProgressOfARunIsSavedWhenTheTrackIsLeftAndListedInTheMenu) {
  StoreQuests({kJump, kRevive, kMagnet}, {4, 0, 1});
  ASSERT_TRUE(rt.Scenes().LoadNow(kTrack));
  Frames(3.1f);
  // The event's key "Jumps" is not the row's text "Jump". Two calls of 1 on a stored 4 give the 6
  // expected below.
  EventBroker::CallQuest("Jumps", 1);
  EventBroker::CallQuest("Jumps", 1);

  GameManager::CallsToRestartLevel(SceneId::kMenu);
  Frames(1.5f);
  ASSERT_EQ(rt.Scenes().ActiveScene(), SceneId::kMenu);
  // Checks the saving by itself; the rows read further down check that the menu picks the value up
  // again.
  EXPECT_EQ(services.Store().GetInt(SaveKeys::QuestCounter(0)), 6);

  ASSERT_TRUE(testing::Tap(rt, *Named("QuestsBtn").GetComponent<Button>()));
  ASSERT_TRUE(Shown("QuestsPanel"));
  EXPECT_EQ(ListedRows(),
            (std::vector<Row>{
                {"Jump", "6 / 10", false}, {"Revive", "0 / 3", false}, {"PickUp Magnet", "1 / 3", false}}));
}

TEST_F(QuestListTest, EnteringTheMenuCreditsAPendingQuestReward) {
  services.Store().SetInt(SaveKeys::kGems, 5);
  services.Store().SetInt(SaveKeys::kPendingReward, 1);

  ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
  Frames(4.0f);

  // One pending reward adds 30 gems to the stored 5, and the pending mark must drop to 0 so that
  // it is used up.
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kGems), 35);
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kPendingReward), 0);
}

TEST_F(QuestListTest, TheListSitsBetweenItsPanelsTitleAndControlsWithoutOverlaps) {
  struct Case {
    int scene;
    const char* panel;
    const char* title;
    const char* control;  // one of the panel's controls
    bool controlBelow;    // under the list; otherwise in the header above it
  };
  for (const Case& c : {Case{kTrack, "RunPanel", "Header", "RestartBtn", true},
                        Case{SceneId::kMenu, "QuestsPanel", "QuestsPanelTitle", "QuestsPanelClose", false}}) {
    SCOPED_TRACE(c.panel);
    // The broker is static and outlives a scene, so it is reset before each pass loads the next
    // one.
    EventBroker::ResetForTests();
    ASSERT_TRUE(rt.Scenes().LoadNow(c.scene));
    const Rect list = ScreenRect("QuestList");
    EXPECT_TRUE(Inside(list, ScreenRect(c.panel)));
    EXPECT_LE(ScreenRect(c.title).Bottom(), list.y);
    if (c.controlBelow) {
      EXPECT_LE(list.Bottom(), ScreenRect(c.control).y);
    } else {
      EXPECT_LE(ScreenRect(c.control).Bottom(), list.y);
    }

    std::vector<Rect> rows;
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const std::string n = std::to_string(i);
      const Rect row = ScreenRect("QuestRow" + n);
      EXPECT_TRUE(Inside(row, list));
      for (const Rect& earlier : rows) EXPECT_FALSE(Overlap(row, earlier));
      rows.push_back(row);
      const std::array<Rect, 4> parts = {ScreenRect("QuestDescription" + n), ScreenRect("QuestCounter" + n),
                                         ScreenRect("QuestBar" + n), ScreenRect("QuestTick" + n)};
      for (std::size_t a = 0; a < parts.size(); ++a) {
        EXPECT_TRUE(Inside(parts[a], row)) << "part " << a;
        // Starting at a + 1 compares each pair once and no part with itself: four parts make six
        // pairs.
        for (std::size_t b = a + 1; b < parts.size(); ++b)
          EXPECT_FALSE(Overlap(parts[a], parts[b])) << a << b;
      }
    }
  }
}

}  // namespace
}  // namespace zorvane
