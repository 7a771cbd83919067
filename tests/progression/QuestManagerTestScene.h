#pragma once
// A quest manager as a scene holds it: a hidden panel with the three rows'
// labels, fills and tick marks, a recorder of what it raises, and the store
// its quests live in.
//
//   TEST_F(QuestManagerTest, ...) {
//     Store({kJump, kGems, kMagnet}, {9, 0, 0});
//     QuestManager& manager = Build();
//     EventBroker::CallQuest("Jumps", 1);
//   }
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManagerTestScene.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/QuestManager.h"
#include "support/StoreDouble.h"

namespace zorvane::testing {

class QuestManagerScene : public ::testing::Test {
 protected:
  using Slots = std::array<int, QuestManager::kSlotCount>;
  using Strings = std::vector<std::string>;

  static constexpr float kFrame = 1.0f / 60.0f;
  // Quest numbers of the table, by key.
  static constexpr int kJump = 0;
  static constexpr int kGems = 1;
  static constexpr int kMagnet = 2;
  static constexpr int kRevive = 5;
  static constexpr int kCoins = 6;
  static constexpr int kSpikeball = 7;

  void SetUp() override { log = &rt.CreateObject("RaiseLog").AddComponent<RaiseLog>(); }

  // A quest manager with a hidden panel holding its three rows, built and
  // run to its first frame as a scene does.
  QuestManager& Build() {
    rt.BeginBuild();
    panel = &rt.CreateObject("QuestPanel");
    QuestManager& manager = rt.CreateObject("QuestManager").AddComponent<QuestManager>();
    manager.questUI = panel;
    for (int i = 0; i < QuestManager::kSlotCount; ++i) {
      manager.questsDescriptionText[i] = &rt.CreateObject("Description", panel).AddComponent<Label>();
      manager.counterText[i] = &rt.CreateObject("Counter", panel).AddComponent<Label>();
      manager.fills[i] = &rt.CreateObject("Fill", panel).AddComponent<Image>();
      manager.checkers[i] = &rt.CreateObject("Tick", panel);
    }
    panel->SetActive(false);
    rt.EndBuild();
    rt.Frame(kFrame);
    return manager;
  }

  void Store(Slots quests, Slots counts) {
    for (int i = 0; i < QuestManager::kSlotCount; ++i) {
      store().SetInt(SaveKeys::CurrentQuest(i), quests[i]);
      store().SetInt(SaveKeys::QuestCounter(i), counts[i]);
    }
  }
  Slots StoredQuests() {
    Slots out{};
    for (int i = 0; i < QuestManager::kSlotCount; ++i) out[i] = store().GetInt(SaveKeys::CurrentQuest(i));
    return out;
  }
  Slots StoredCounts() {
    Slots out{};
    for (int i = 0; i < QuestManager::kSlotCount; ++i) out[i] = store().GetInt(SaveKeys::QuestCounter(i));
    return out;
  }
  static bool Distinct(Slots quests) {
    return std::set<int>(quests.begin(), quests.end()).size() == quests.size();
  }

  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) rt.Frame(kFrame);
  }
  static void Reenable(QuestManager& manager) {
    manager.Object().SetActive(false);
    manager.Object().SetActive(true);
  }
  PreferenceStore& store() { return services.Store(); }

  // Keeps what it is given unless told to refuse writes.
  StoreDouble storeDouble;
  HeadlessServices services{&storeDouble};
  Runtime rt{services.Services()};
  RaiseLog* log = nullptr;
  SceneObject* panel = nullptr;
};

}  // namespace zorvane::testing
