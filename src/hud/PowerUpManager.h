#pragma once
// The timers of the three power-ups (1 magnet, 2 coin doubler, 3 multiform)
// and the pacing of their pickups, on the power-up HUD's own canvas.
//
// A power-up's event with true (the figure touched its pickup) starts it
// for its full duration, 10 + 5 × its upgrade level game seconds (levels
// 0..10 under "PowerUp0NDuration", read on the first frame; a missing or
// damaged value counts as level 0); a pickup while it runs starts the full
// time again. Its timer widget is shown, its fill counting down in tenths,
// and the running widgets stand in slots 0, 1, 2 in the order magnet,
// doubler, multiform without gaps. On the first frame with kEndsAt game
// seconds or less left it raises its event with false, then vibrate. Any
// false event (the timer, a death, a restart) stops it and hides the widget.
// askingToRevive stops all three. Sounds: 6 on every start, 7 on every stop.
//
// Flags written: Coin::magnetCollecting (magnet on), ShapeObstacle::
// powerUp03Activated (multiform on), and canSpawnPU, set after more than
// kPickupPacing game seconds without a placed pickup and cleared by the
// collectible spawner when it places one.
//
// LagPrevent: on the first frame the three widgets are shown once on the
// canvas set behind the rest of the UI for kLagPreventSeconds, so their
// first real appearance does not cost a hitch mid-run. Meanwhile the ones
// not running stand at lagPreventSpot (when the scene gives one), out of the
// player's sight, since nothing opaque lies behind the slots.
//
// Widgets, fills, slots and the canvas are scene objects (not owned); a
// missing one is skipped.
#include <array>
#include <cstddef>

#include "game/SaveKeys.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class Canvas;
class Image;
class RectPlacement;
class SceneObject;

class PowerUpManager : public Component {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr float kEndsAt = 0.1f;         // game seconds left
  static constexpr float kPickupPacing = 10.0f;  // game seconds
  static constexpr float kFillStep = 0.1f;       // the bar empties in tenths
  static constexpr float kBaseDuration = 10.0f;  // game seconds at level 0
  static constexpr float kDurationPerLevel = 5.0f;
  static constexpr float kLagPreventSeconds = 2.0f;  // game seconds
  static constexpr int kLagPreventOrder = -200;
  static constexpr int kShownOrder = 300;

  // Scene settings: each power-up's widget placement, the widget (shown
  // while it runs) and its fill image.
  RectPlacement* timer01Transform = nullptr;
  SceneObject* powerUp01TimerGO = nullptr;
  Image* powerUp01TimerFill = nullptr;
  RectPlacement* timer02Transform = nullptr;
  SceneObject* powerUp02TimerGO = nullptr;
  Image* powerUp02TimerFill = nullptr;
  RectPlacement* timer03Transform = nullptr;
  SceneObject* powerUp03TimerGO = nullptr;
  Image* powerUp03TimerFill = nullptr;
  // Scene setting: the three slots, slot 0 first.
  std::array<RectPlacement*, kSlotCount> positions{};
  // Scene setting: where LagPrevent draws the widgets, off the canvas.
  RectPlacement* lagPreventSpot = nullptr;
  // The slots are reassigned at the end of this frame.
  bool canCheckPos = false;
  // Game seconds per upgrade level 0..10.
  const std::array<float, SaveKeys::kPowerUpLevelCount> durationLevels = DurationLevels();

  // Running, full duration and time left (game seconds) of each power-up.
  bool powerUp01IsActive = false;
  float pu01Time = 0.0f;
  float pu01Timer = 0.0f;
  bool powerUp02IsActive = false;
  float pu02Time = 0.0f;
  float pu02Timer = 0.0f;
  bool powerUp03IsActive = false;
  float pu03Time = 0.0f;
  float pu03Timer = 0.0f;
  // Game seconds since a pickup was last placed (held at 0 while allowed).
  float spawnTimer = 0.0f;
  // A pickup may be placed now. Kept across scene loads.
  static inline bool canSpawnPU = false;

  void OnEnabled() override;
  void OnDisabled() override;
  // Reads the durations and starts LagPrevent.
  void OnFirstFrame() override;
  // Pacing, the three countdowns, then the slot layout.
  void OnFrame() override;

  // Handlers of poweUp0NCollected.
  void PowerUp01(bool on);
  void PowerUp02(bool on);
  void PowerUp03(bool on);
  // Handler of askingToRevive: all three events with false.
  void PowerUpsOff();

  void PowerUpSpawning();
  void PowerUp01Timer();
  void PowerUp02Timer();
  void PowerUp03Timer();
  void CheckFreePosition();

  // The fill for this share (0..1) of the time left: rounded up to the next
  // tenth.
  static float FillFor(float share);
  static constexpr std::array<float, SaveKeys::kPowerUpLevelCount> DurationLevels() {
    std::array<float, SaveKeys::kPowerUpLevelCount> levels{};
    for (int level = 0; level < SaveKeys::kPowerUpLevelCount; ++level) {
      levels[static_cast<std::size_t>(level)] = kBaseDuration + kDurationPerLevel * static_cast<float>(level);
    }
    return levels;
  }

 private:
  static constexpr int kPowerUpCount = 3;
  // One power-up's fields and events, walked instead of writing each branch
  // three times (PowerUpManager.cpp).
  struct PowerUp;
  static const PowerUp kPowerUps[kPowerUpCount];

  Sequence LagPrevent();
  void EndLagPrevent();
  Canvas* OwnCanvas() const;
  float StoredDuration(int powerUp) const;
  void Switch(const PowerUp& powerUp, bool on);
  void CountDown(const PowerUp& powerUp);
  void ShowWidgets(bool shown);

  bool lagPreventRunning_ = false;
};

}  // namespace zorvane
