#pragma once
// The hub through which the game's components notify each other: 23 global
// events and the global `shapeCount`. Never instantiated.
//
// Discipline: a component adds its handlers in OnEnabled and removes exactly
// those in OnDisabled, so no raise that begins after it was disabled reaches
// it. Raising an event nobody listens to does nothing.
//
// The events live for the whole program, across scene loads; they are only
// emptied by their subscribers leaving (and by ResetForTests).
#include <string_view>

#include "core/GameEvent.h"
#include "platform/Math.h"

namespace zorvane {

// Every event of the hub, once: its name, then its payload types. The
// events below and ResetForTests are both made from this list, so a new
// event cannot be left out of either; tests walk it to hear every event.
#define ZORVANE_HUB_EVENTS(EVENT)                                                           \
  EVENT(startGame)                                                                          \
  /* pause: true when the game is paused, false when play resumes. */                       \
  EVENT(pauseGame, bool)                                                                    \
  EVENT(askingToRevive)                                                                     \
  EVENT(revive)                                                                             \
  EVENT(saveStats)                                                                          \
  /* soundNum: index into the audio manager's sound list. */                                \
  EVENT(playSound, int)                                                                     \
  EVENT(playMusic)                                                                          \
  /* level: a scene index (0 splash, 1 menu, 2 and up tracks). */                           \
  EVENT(loadLevel, int)                                                                     \
  /* fadeIn: true closes the curtain ("EndFade"), false opens it ("FadeOut"). */            \
  EVENT(fader, bool)                                                                        \
  EVENT(changeShape)                                                                        \
  EVENT(collectCoin)                                                                        \
  EVENT(collectGem)                                                                         \
  /* on: true when the power-up starts, false when it ends or is cancelled. */              \
  EVENT(poweUp01Collected, bool)                                                            \
  EVENT(poweUp02Collected, bool)                                                            \
  EVENT(poweUp03Collected, bool)                                                            \
  /* prefsName: a quest key; count: the progress to add. */                                 \
  EVENT(quest, std::string_view, int)                                                       \
  EVENT(turnOnQuestUI)                                                                      \
  /* message, wait (real seconds on screen), size (text size), colorNumber (index of a */   \
  /* colour), background (whether a backing plate is shown). */                             \
  EVENT(showMessage, std::string_view, float, int, int, bool)                               \
  /* rewardID: "Coins" or "Gems"; rewardAmount: the amount to credit. */                    \
  EVENT(addReward, std::string_view, int)                                                   \
  /* achievementID: an achievement id; increase: the progress to add. */                    \
  EVENT(increaseAchievementCounter, std::string_view, int)                                  \
  /* poolNumber: a pool ID; position: world units, (0, 0) meaning the last tap position. */ \
  EVENT(spawnEffect, int, Vec2)                                                             \
  /* submenu: a menu panel's name; enabled: just shown (true) or hidden. */                 \
  EVENT(submenuEnabled, std::string_view, bool)                                             \
  EVENT(vibrate)

class EventBroker {
 public:
  EventBroker() = delete;

#define ZORVANE_DECLARE_HUB_EVENT(name, ...) static inline constinit GameEvent<__VA_ARGS__> name;
  ZORVANE_HUB_EVENTS(ZORVANE_DECLARE_HUB_EVENT)
#undef ZORVANE_DECLARE_HUB_EVENT

  // The highest unlocked shape number of the current run (not a count):
  // shapes 0..shapeCount are in play. 0 at program start; kept across scene
  // loads until the next difficulty controller sets it.
  static inline constinit int shapeCount = 0;

  static void CallStartGame();
  static void CallPauseGame(bool pause);
  static void CallAskingToRevive();
  static void CallRevive();
  static void CallSaveStats();
  static void CallPlaySound(int soundNum);
  static void CallPlayMusic();
  static void CallLoadLevel(int level);
  static void CallFader(bool fadeIn);
  static void CallChangeShape();
  static void CallCollectCoin();
  static void CallCollectGem();
  static void CallPowerUp01Collected(bool on);
  static void CallPowerUp02Collected(bool on);
  static void CallPowerUp03Collected(bool on);
  static void CallQuest(std::string_view prefsName, int count);
  static void CallTurnOnQuestUI();
  static void CallMessage(std::string_view message, float wait, int size, int colorNumber, bool background);
  static void CallAddReward(std::string_view rewardID, int rewardAmount);
  static void CallIncreaseAchievementCounter(std::string_view achievementID, int increase);
  static void CallSpawnEffect(int poolNumber, Vec2 position);
  static void CallSubmenuEnabled(std::string_view submenu, bool enabled);
  static void CallVibration();

  // Tests only: empties every event and sets shapeCount back to 0, since the
  // hub is global and would otherwise carry state from one case to the next.
  static void ResetForTests();
};

}  // namespace zorvane
