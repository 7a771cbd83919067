#pragma once
// A track scene cut down to what the run controller touches: the
// GameManager, a pool whose ID 4 is a figure tagged "Player", the spawn
// position, the two HUD roots, the header and the four panel controls; and,
// enabled after the GameManager as the track and the camera are, a recorder
// that logs every raise the run controller makes or causes.
//
//   GameManagerTestScene s;
//   s.CountIn();
//   s.Back();
//   EXPECT_EQ(s.log.Count("pauseGame:1"), 1);
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/AchievementIds.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/QuestKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Label.h"

namespace zorvane::testing {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;
inline constexpr Vec3 kSpawnAt{-3.0f, 2.0f, 0.0f};

struct MessagePayload {
  std::string text;
  float wait = 0.0f;
  int size = 0;
  int colorNumber = 0;
  bool background = false;
};

// Logs each raise it hears as "event" or "event:payload". On startGame and
// revive it also notes whether the figure was already out.
class RaiseLog : public Component {
 public:
  std::vector<std::string> entries;
  std::vector<MessagePayload> messages;
  std::vector<bool> figureOutAtStart;
  // Where the figure stood, and where the spawn point was, as startGame ran.
  std::vector<std::pair<Vec3, Vec3>> figureAndSpawnAtStart;
  std::vector<bool> figureOutAtRevive;
  // Every quest key and achievement id raised must be in its table; off for
  // a test that raises names of its own.
  bool checksNames = true;

  int Count(std::string_view entry) const {
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
  }
  // The log entries that start with prefix, in order.
  std::vector<std::string> Only(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : entries) {
      if (std::string_view(e).substr(0, prefix.size()) == prefix) out.push_back(e);
    }
    return out;
  }
  void Clear() {
    entries.clear();
    messages.clear();
  }

  void OnEnabled() override {
    EventBroker::startGame.Add(this, &RaiseLog::StartGame);
    EventBroker::pauseGame.Add(this, &RaiseLog::PauseGame);
    EventBroker::revive.Add(this, &RaiseLog::Revive);
    EventBroker::saveStats.Add(this, &RaiseLog::SaveStats);
    EventBroker::loadLevel.Add(this, &RaiseLog::LoadLevel);
    EventBroker::poweUp01Collected.Add(this, &RaiseLog::PowerUp01);
    EventBroker::poweUp02Collected.Add(this, &RaiseLog::PowerUp02);
    EventBroker::poweUp03Collected.Add(this, &RaiseLog::PowerUp03);
    EventBroker::quest.Add(this, &RaiseLog::Quest);
    EventBroker::turnOnQuestUI.Add(this, &RaiseLog::TurnOnQuestUI);
    EventBroker::showMessage.Add(this, &RaiseLog::ShowMessage);
    EventBroker::addReward.Add(this, &RaiseLog::AddReward);
    EventBroker::increaseAchievementCounter.Add(this, &RaiseLog::Achievement);
  }
  void OnDisabled() override {
    EventBroker::startGame.Remove(this, &RaiseLog::StartGame);
    EventBroker::pauseGame.Remove(this, &RaiseLog::PauseGame);
    EventBroker::revive.Remove(this, &RaiseLog::Revive);
    EventBroker::saveStats.Remove(this, &RaiseLog::SaveStats);
    EventBroker::loadLevel.Remove(this, &RaiseLog::LoadLevel);
    EventBroker::poweUp01Collected.Remove(this, &RaiseLog::PowerUp01);
    EventBroker::poweUp02Collected.Remove(this, &RaiseLog::PowerUp02);
    EventBroker::poweUp03Collected.Remove(this, &RaiseLog::PowerUp03);
    EventBroker::quest.Remove(this, &RaiseLog::Quest);
    EventBroker::turnOnQuestUI.Remove(this, &RaiseLog::TurnOnQuestUI);
    EventBroker::showMessage.Remove(this, &RaiseLog::ShowMessage);
    EventBroker::addReward.Remove(this, &RaiseLog::AddReward);
    EventBroker::increaseAchievementCounter.Remove(this, &RaiseLog::Achievement);
  }

  void StartGame() {
    entries.emplace_back("startGame");
    figureOutAtStart.push_back(FigureOut());
    const SceneObject* figure = Rt().FindWithTag("Player");
    const SceneObject* spawn = Rt().FindByName("SpawnPosition");
    if (figure != nullptr && spawn != nullptr)
      figureAndSpawnAtStart.emplace_back(figure->Position(), spawn->Position());
  }
  void PauseGame(bool pause) { entries.push_back(std::string("pauseGame:") + (pause ? "1" : "0")); }
  void Revive() {
    entries.emplace_back("revive");
    figureOutAtRevive.push_back(FigureOut());
  }
  void SaveStats() { entries.emplace_back("saveStats"); }
  void LoadLevel(int level) { entries.push_back("loadLevel:" + std::to_string(level)); }
  void PowerUp01(bool on) { entries.push_back(std::string("poweUp01Collected:") + (on ? "1" : "0")); }
  void PowerUp02(bool on) { entries.push_back(std::string("poweUp02Collected:") + (on ? "1" : "0")); }
  void PowerUp03(bool on) { entries.push_back(std::string("poweUp03Collected:") + (on ? "1" : "0")); }
  void Quest(std::string_view key, int count) {
    EXPECT_TRUE(!checksNames || QuestKey::Contains(key)) << "a quest key not in QuestKey::kAll: " << key;
    entries.push_back("quest:" + std::string(key) + ":" + std::to_string(count));
  }
  void TurnOnQuestUI() { entries.emplace_back("turnOnQuestUI"); }
  void ShowMessage(std::string_view text, float wait, int size, int colorNumber, bool background) {
    entries.push_back("showMessage:" + std::string(text));
    messages.push_back({std::string(text), wait, size, colorNumber, background});
  }
  void AddReward(std::string_view id, int amount) {
    entries.push_back("addReward:" + std::string(id) + ":" + std::to_string(amount));
  }
  void Achievement(std::string_view id, int increase) {
    EXPECT_TRUE(!checksNames || AchievementId::Contains(id))
        << "an achievement id not in AchievementId::kAll: " << id;
    entries.push_back("increaseAchievementCounter:" + std::string(id) + ":" + std::to_string(increase));
  }

 private:
  bool FigureOut() const { return Rt().FindWithTag("Player") != nullptr; }
};

inline Template MarkerTemplate(std::string tag = {}) {
  return [tag](Runtime& rt) -> SceneObject& {
    SceneObject& o = rt.CreateObject(tag.empty() ? "marker" : tag);
    o.SetTag(tag);
    return o;
  };
}

class GameManagerTestScene {
 public:
  // Builds the scene as scene kSceneIndex, the way a scene load does.
  explicit GameManagerTestScene(PreferenceStore* store = nullptr) : services(store), rt(services.Services()) {
    rt.Scenes().Register(kSceneIndex, "Track", [this](Runtime&) { Build(); });
    rt.Scenes().LoadNow(kSceneIndex);
  }

  void Frames(float realSeconds) {
    const int frames = static_cast<int>(realSeconds / kFrameSeconds + 0.5f);
    for (int i = 0; i < frames; ++i) rt.Frame(kFrameSeconds);
  }
  // Through the opening countdown into the run.
  void CountIn() { Frames(3.1f); }
  // The back key goes down for one frame.
  void Back() {
    rt.GetInput().QueueBack();
    rt.Frame(kFrameSeconds);
  }
  // What a hazard does: askingToRevive, then the figure goes back to the pool.
  void Die() {
    SceneObject* figure = Figure();
    ASSERT_NE(figure, nullptr) << "no figure out to die";
    EventBroker::CallAskingToRevive();
    Pool::instance->ReturnPooledObjectToQueue(PoolId::kPlayer, figure);
  }
  // A death and the 2 game seconds until the end panel.
  void DieToEndPanel() {
    Die();
    Frames(2.1f);
  }
  // The active figure, or nullptr.
  SceneObject* Figure() const { return rt.FindWithTag("Player"); }
  int FiguresOut() const {
    int out = 0;
    for (const auto& o : rt.Objects()) out += o->CompareTag("Player") && o->ActiveInHierarchy() ? 1 : 0;
    return out;
  }
  float TimeScale() const { return rt.GetTime().TimeScale(); }

  static constexpr int kSceneIndex = 2;

  HeadlessServices services;
  Runtime rt;
  GameManager* run = nullptr;
  Pool* pool = nullptr;
  SceneObject* spawn = nullptr;
  SceneObject* hud = nullptr;
  SceneObject* powerUpHud = nullptr;
  Label* header = nullptr;
  std::vector<SceneObject*> btns;
  RaiseLog* log = nullptr;

 private:
  void Build() {
    SceneObject& runObject = rt.CreateObject("GameManager");
    run = &runObject.AddComponent<GameManager>();

    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    pool->templates.assign(PoolId::kPlayer, MarkerTemplate());
    pool->templates.push_back(MarkerTemplate("Player"));

    spawn = &rt.CreateObject("SpawnPosition");
    spawn->SetPosition(kSpawnAt);
    hud = &rt.CreateObject("GameplayHUD");
    powerUpHud = &rt.CreateObject("PowerUpHUD");
    header = &rt.CreateObject("Header").AddComponent<Label>();
    for (const char* name : {"Resume", "Restart", "Leave", "Revive"}) btns.push_back(&rt.CreateObject(name));

    run->spawnPosition = spawn;
    run->gameplayHUD = hud;
    run->powerUpHUD = powerUpHud;
    run->headerText = header;
    run->btns = btns;

    log = &rt.CreateObject("RaiseLog").AddComponent<RaiseLog>();
  }
};

}  // namespace zorvane::testing
