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

class EventBroker {
 public:
  EventBroker() = delete;

  static inline constinit GameEvent<> startGame;
  // pause: true when the game is paused, false when play resumes.
  static inline constinit GameEvent<bool> pauseGame;
  static inline constinit GameEvent<> askingToRevive;
  static inline constinit GameEvent<> revive;
  static inline constinit GameEvent<> saveStats;
  // soundNum: index into the audio manager's sound list.
  static inline constinit GameEvent<int> playSound;
  static inline constinit GameEvent<> playMusic;
  // level: a scene index (0 splash, 1 menu, 2 and up tracks).
  static inline constinit GameEvent<int> loadLevel;
  // fadeIn: true closes the curtain ("EndFade"), false opens it ("FadeOut").
  static inline constinit GameEvent<bool> fader;
  static inline constinit GameEvent<> changeShape;
  static inline constinit GameEvent<> collectCoin;
  static inline constinit GameEvent<> collectGem;
  // on: true when the power-up starts, false when it ends or is cancelled.
  static inline constinit GameEvent<bool> poweUp01Collected;
  static inline constinit GameEvent<bool> poweUp02Collected;
  static inline constinit GameEvent<bool> poweUp03Collected;
  // prefsName: a quest key; count: the progress to add.
  static inline constinit GameEvent<std::string_view, int> quest;
  static inline constinit GameEvent<> turnOnQuestUI;
  // message, wait (real seconds on screen), size (text size), colorNumber
  // (index of a colour), background (whether a backing plate is shown).
  static inline constinit GameEvent<std::string_view, float, int, int, bool> showMessage;
  // rewardID: "Coins" or "Gems"; rewardAmount: the amount to credit.
  static inline constinit GameEvent<std::string_view, int> addReward;
  // achievementID: an achievement id; increase: the progress to add.
  static inline constinit GameEvent<std::string_view, int> increaseAchievementCounter;
  // poolNumber: a pool ID; position: world units, (0, 0) meaning the last
  // tap position.
  static inline constinit GameEvent<int, Vec2> spawnEffect;
  // submenu: a menu panel's name; enabled: just shown (true) or hidden.
  static inline constinit GameEvent<std::string_view, bool> submenuEnabled;
  static inline constinit GameEvent<> vibrate;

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
