#include "core/GameManager.h"

#include <array>
#include <chrono>

#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/QuestKeys.h"
#include "game/Reminder.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/NotificationService.h"
#include "platform/services/Vibrator.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Label.h"
#include "services/AdsManager.h"

namespace zorvane {
namespace {

constexpr std::array<std::string_view, 3> kCountdownDigits = {"3", "2", "1"};
constexpr float kCountdownMessageWait = 0.7f;  // real seconds on screen
constexpr int kCountdownMessageSize = 70;
constexpr int kCountdownMessageColor = 1;

constexpr std::string_view kPauseHeader = "Pause";
constexpr std::string_view kReviveHeader = "Resume";
constexpr std::string_view kGameOverHeader = "Game Over!";

// One, two and three days from the moment focus is lost.
constexpr std::array<std::chrono::seconds, 3> kReminderDelays = {
    std::chrono::seconds{86400}, std::chrono::seconds{172800}, std::chrono::seconds{259200}};

void Show(SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void GameManager::OnEnabled() {
  EventBroker::startGame.Add(this, &GameManager::SpawnPlayer);
  EventBroker::pauseGame.Add(this, &GameManager::PauseGame);
  EventBroker::askingToRevive.Add(this, &GameManager::AskToRevive);
  EventBroker::vibrate.Add(this, &GameManager::Vibration);
}

void GameManager::OnDisabled() {
  EventBroker::startGame.Remove(this, &GameManager::SpawnPlayer);
  EventBroker::pauseGame.Remove(this, &GameManager::PauseGame);
  EventBroker::askingToRevive.Remove(this, &GameManager::AskToRevive);
  EventBroker::vibrate.Remove(this, &GameManager::Vibration);
}

void GameManager::OnFirstFrame() {
  death = true;
  // A track left from a paused run must not start frozen.
  Rt().GetTime().SetTimeScale(1.0f);
  StartSequence(StartGame());
  ++startSequence;
}

void GameManager::OnFrame() {
  if (Rt().GetInput().BackPressed() && !death) PauseBtn();
}

Sequence GameManager::StartGame() {
  for (std::string_view digit : kCountdownDigits) {
    ShowCountdownDigit(digit);
    co_await WaitRealSeconds(kCountdownStepSeconds);
  }
  EventBroker::CallStartGame();
}

void GameManager::SpawnPlayer() {
  death = false;
  runBegun = true;
  if (Pool::instance == nullptr) return;
  const Vec3 at = spawnPosition != nullptr ? spawnPosition->Position() : Vec3{};
  Pool::instance->SpawnPooledObject(PoolId::kPlayer, at);
}

void GameManager::PauseBtn() {
  if (death) return;
  Time& time = Rt().GetTime();
  if (time.TimeScale() == 1.0f) {
    time.SetTimeScale(0.0f);
    EventBroker::CallPauseGame(true);
    return;
  }
  if (unpauseSequence > 0) StopAllSequences();
  StartSequence(Unpause());
  ++unpauseSequence;
}

void GameManager::PauseGame(bool pause) {
  ChangeHeaderText(kPauseHeader);
  if (!pause) return;
  ShowQuestPanel(true);
  ShowRunHUD(false);
  ShowBtn(kResumeBtn, true);
  ShowBtn(kReviveBtn, false);
}

Sequence GameManager::Unpause() {
  // A countdown started afresh finds the panel already hidden.
  ShowQuestPanel(false);
  ShowRunHUD(true);
  for (std::string_view digit : kCountdownDigits) {
    ShowCountdownDigit(digit);
    co_await WaitRealSeconds(kCountdownStepSeconds);
  }
  Rt().GetTime().SetTimeScale(1.0f);
  EventBroker::CallPauseGame(false);
}

void GameManager::AskToRevive() { StartSequence(EndHUDDelay()); }

Sequence GameManager::EndHUDDelay() {
  death = true;
  co_await WaitGameSeconds(kEndPanelDelaySeconds);
  ++collisionCounter;
  ChangeHeaderText(collisionCounter > 1 ? kGameOverHeader : kReviveHeader);
  ShowQuestPanel(true);
  ShowRunHUD(false);
  ShowBtn(kResumeBtn, false);
  ShowBtn(kReviveBtn, collisionCounter == 1);
}

void GameManager::ReviveBtn() {
  if (AdsManager::instance == nullptr) return;
  AdsManager::instance->ShowRewarded(AdsManager::kReviveReward);
}

void GameManager::ReviveMethod() {
  // The offer stands from the first end panel until the figure is back. A
  // completion arriving at any other moment (a second advert finishing after
  // the countdown, or one finishing after a restart) would put a second
  // figure on the track, so it is ignored.
  if (!death || collisionCounter != 1) return;
  if (reviveSequence > 0) StopAllSequences();
  StartSequence(Revive());
  ++reviveSequence;
  EventBroker::CallIncreaseAchievementCounter(AchievementId::kReviveYourself, 1);
}

Sequence GameManager::Revive() {
  EventBroker::CallQuest(QuestKey::kRevive, 1);
  ShowQuestPanel(false);
  ShowRunHUD(true);
  for (std::string_view digit : kCountdownDigits) {
    ShowCountdownDigit(digit);
    co_await WaitRealSeconds(kCountdownStepSeconds);
  }
  // The track and the camera look the figure up in their revive handlers.
  SpawnPlayer();
  death = false;
  EventBroker::CallRevive();
}

void GameManager::RestartLvl(int level) { CallsToRestartLevel(level); }

void GameManager::LoadLevel(int level) { CallsToRestartLevel(level); }

void GameManager::CallsToRestartLevel(int level) {
  CallsToEndRun();
  EventBroker::CallLoadLevel(level);
}

void GameManager::CallsToEndRun() {
  EventBroker::CallSaveStats();
  EventBroker::CallPowerUp01Collected(false);
  EventBroker::CallPowerUp02Collected(false);
  EventBroker::CallPowerUp03Collected(false);
}

void GameManager::QuitRun() {
  // Before the first spawn nothing was earned; a run already left (restart
  // or menu pressed, the next scene still loading) saves nothing twice.
  if (runBegun) CallsToEndRun();
}

void GameManager::ChangeHeaderText(std::string_view header) {
  if (headerText != nullptr) headerText->SetText(header);
}

void GameManager::Vibration() {
  const PlatformServices& services = Rt().Services();
  if (services.store->GetInt(SaveKeys::kVibrations) == 0) services.vibrator->Vibrate();
}

void GameManager::OnFocusChanged(bool focused) {
  if (!focused) PauseWhileAway();
  if (focused) {
    Rt().Services().notifications->Initialize(true);
    return;
  }
  ScheduleReminders();
}

void GameManager::OnPauseChanged(bool paused) {
  if (paused) PauseWhileAway();
}

void GameManager::PauseWhileAway() {
  // At a time scale other than 1 the game is paused or counting down to
  // resume: PauseBtn would restart that countdown instead.
  if (!death && Rt().GetTime().TimeScale() == 1.0f) PauseBtn();
}

void GameManager::ShowQuestPanel(bool shown) {
  if (questPanelShown_ == shown) return;
  questPanelShown_ = shown;
  EventBroker::CallTurnOnQuestUI();
}

void GameManager::ScheduleReminders() const {
  NotificationService& notifications = *Rt().Services().notifications;
  for (std::chrono::seconds delay : kReminderDelays) notifications.Schedule(Reminder::Request(delay));
}

void GameManager::ShowCountdownDigit(std::string_view digit) {
  EventBroker::CallMessage(digit, kCountdownMessageWait, kCountdownMessageSize, kCountdownMessageColor,
                           false);
}

void GameManager::ShowRunHUD(bool shown) const {
  Show(gameplayHUD, shown);
  Show(powerUpHUD, shown);
}

void GameManager::ShowBtn(int entry, bool shown) const {
  if (entry < static_cast<int>(btns.size())) Show(btns[static_cast<std::size_t>(entry)], shown);
}

}  // namespace zorvane
