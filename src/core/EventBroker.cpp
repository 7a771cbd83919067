/*
 * Gives each event of the hub a named function that raises it with the caller's arguments
 * unchanged. The functions hold no state and make no checks: ranges, ids and amounts are left to
 * the callers and the handlers. Text is handed on as a string_view without a copy being made here,
 * so the characters must outlive their use.
 */
#include "core/EventBroker.h"

namespace zorvane {

void EventBroker::CallStartGame() { startGame.Raise(); }
void EventBroker::CallPauseGame(bool pause) { pauseGame.Raise(pause); }
void EventBroker::CallAskingToRevive() { askingToRevive.Raise(); }
void EventBroker::CallRevive() { revive.Raise(); }
void EventBroker::CallSaveStats() { saveStats.Raise(); }
void EventBroker::CallPlaySound(int soundNum) { playSound.Raise(soundNum); }
void EventBroker::CallPlayMusic() { playMusic.Raise(); }
void EventBroker::CallLoadLevel(int level) { loadLevel.Raise(level); }
void EventBroker::CallFader(bool fadeIn) { fader.Raise(fadeIn); }
void EventBroker::CallChangeShape() { changeShape.Raise(); }
void EventBroker::CallCollectCoin() { collectCoin.Raise(); }
void EventBroker::CallCollectGem() { collectGem.Raise(); }
void EventBroker::CallPowerUp01Collected(bool on) { poweUp01Collected.Raise(on); }
void EventBroker::CallPowerUp02Collected(bool on) { poweUp02Collected.Raise(on); }
void EventBroker::CallPowerUp03Collected(bool on) { poweUp03Collected.Raise(on); }
void EventBroker::CallQuest(std::string_view prefsName, int count) { quest.Raise(prefsName, count); }
void EventBroker::CallTurnOnQuestUI() { turnOnQuestUI.Raise(); }

void EventBroker::CallMessage(std::string_view message, float wait, int size, int colorNumber,
                              bool background) {
  showMessage.Raise(message, wait, size, colorNumber, background);
}

void EventBroker::CallAddReward(std::string_view rewardID, int rewardAmount) {
  addReward.Raise(rewardID, rewardAmount);
}

void EventBroker::CallIncreaseAchievementCounter(std::string_view achievementID, int increase) {
  increaseAchievementCounter.Raise(achievementID, increase);
}

void EventBroker::CallSpawnEffect(int poolNumber, Vec2 position) { spawnEffect.Raise(poolNumber, position); }
void EventBroker::CallSubmenuEnabled(std::string_view submenu, bool enabled) {
  submenuEnabled.Raise(submenu, enabled);
}
void EventBroker::CallVibration() { vibrate.Raise(); }

void EventBroker::ResetForTests() {
// Each entry of the event list expands to one Clear call. The variadic part takes in the payload
// types, which are not needed here, so events with and without a payload fit the same macro.
// shapeCount is not in the list and has to be reset by hand.
#define ZORVANE_CLEAR_HUB_EVENT(name, ...) name.Clear();
  ZORVANE_HUB_EVENTS(ZORVANE_CLEAR_HUB_EVENT)
#undef ZORVANE_CLEAR_HUB_EVENT
  shapeCount = 0;
}

}  // namespace zorvane
