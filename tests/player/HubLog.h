#pragma once
// Writes the hub events the figure raises into a shared log, in order:
// "playSound:3", "askingToRevive", "quest:Jumps:1", "poweUp01Collected:1",
// "achievement:Collect Power-Ups:1", ... Test pool stand-ins write into the
// same log, so one list shows the order of events and spawns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/QuestKeys.h"

namespace zorvane::testing {

using EventLog = std::vector<std::string>;

class HubLog {
 public:
  HubLog() {
    EventBroker::playSound.Add(this, &HubLog::PlaySound);
    EventBroker::askingToRevive.Add(this, &HubLog::AskingToRevive);
    EventBroker::vibrate.Add(this, &HubLog::Vibrate);
    EventBroker::changeShape.Add(this, &HubLog::ChangeShape);
    EventBroker::poweUp01Collected.Add(this, &HubLog::PowerUp01);
    EventBroker::poweUp02Collected.Add(this, &HubLog::PowerUp02);
    EventBroker::poweUp03Collected.Add(this, &HubLog::PowerUp03);
    EventBroker::quest.Add(this, &HubLog::Quest);
    EventBroker::increaseAchievementCounter.Add(this, &HubLog::Achievement);
  }
  ~HubLog() {
    EventBroker::playSound.Remove(this, &HubLog::PlaySound);
    EventBroker::askingToRevive.Remove(this, &HubLog::AskingToRevive);
    EventBroker::vibrate.Remove(this, &HubLog::Vibrate);
    EventBroker::changeShape.Remove(this, &HubLog::ChangeShape);
    EventBroker::poweUp01Collected.Remove(this, &HubLog::PowerUp01);
    EventBroker::poweUp02Collected.Remove(this, &HubLog::PowerUp02);
    EventBroker::poweUp03Collected.Remove(this, &HubLog::PowerUp03);
    EventBroker::quest.Remove(this, &HubLog::Quest);
    EventBroker::increaseAchievementCounter.Remove(this, &HubLog::Achievement);
  }
  HubLog(const HubLog&) = delete;
  HubLog& operator=(const HubLog&) = delete;

  void Note(std::string entry) {
    if (recording) entries.push_back(std::move(entry));
  }
  int Count(std::string_view entry) const {
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
  }
  // Position of the first such entry, or -1.
  int IndexOf(std::string_view entry) const {
    const auto found = std::find(entries.begin(), entries.end(), entry);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
  }
  void Clear() { entries.clear(); }

  EventLog entries;
  // Off for runs that must not touch the heap.
  bool recording = true;

 private:
  void PlaySound(int soundNum) { Note("playSound:" + std::to_string(soundNum)); }
  void AskingToRevive() { Note("askingToRevive"); }
  void Vibrate() { Note("vibrate"); }
  void ChangeShape() { Note("changeShape"); }
  void PowerUp01(bool on) { Note("poweUp01Collected:" + std::to_string(on)); }
  void PowerUp02(bool on) { Note("poweUp02Collected:" + std::to_string(on)); }
  void PowerUp03(bool on) { Note("poweUp03Collected:" + std::to_string(on)); }
  void Quest(std::string_view key, int count) {
    EXPECT_TRUE(QuestKey::Contains(key)) << "a quest key not in QuestKey::kAll: " << key;
    Note("quest:" + std::string(key) + ":" + std::to_string(count));
  }
  void Achievement(std::string_view id, int increase) {
    EXPECT_TRUE(AchievementId::Contains(id)) << "an achievement id not in AchievementId::kAll: " << id;
    Note("achievement:" + std::string(id) + ":" + std::to_string(increase));
  }
};

}  // namespace zorvane::testing
