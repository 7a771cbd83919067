#pragma once
// Keeps the game camera at the offset it had from the player's figure when
// the run started (or was revived), following it with critically damped
// smoothing (kSmoothTime game seconds, no speed limit) after all frame work,
// so it sees the figure's final position of the frame. The camera's z goes
// to kDepth.
//
// Height: the camera never goes below y = 0. While `doubleJump` is set it
// may rise to wantedVerticalClamp; once the flag clears, the ceiling falls
// from wantedVerticalClamp to 0 evenly over one game second and stays at 0,
// pulling the camera down with it. At the start of a run the ceiling makes
// the same fall.
//
// Follows from startGame / revive until askingToRevive; the figure must be
// out of the pool when StartReviveGame runs (GameManager::SpawnPlayer comes
// first among the handlers of startGame). Without a figure it stays put.
// The figure is not owned; it lives in the scene's pool.
#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class SceneObject;

class CameraFollow : public Component {
 public:
  static constexpr float kSmoothTime = 0.3f;  // game seconds
  static constexpr float kDepth = -10.0f;     // the camera's z while following
  static constexpr float kFloor = 0.0f;       // lowest camera y, world units

  // True while the player's figure is higher than 2 world units; written by
  // the player controller every frame and cleared when the figure starts
  // running. Lets the camera rise for high jumps.
  static inline bool doubleJump = false;

  SceneObject* target = nullptr;
  // Figure minus camera in x and y when following began; z is 0.
  Vec3 offset{};
  // The smoothing's running velocity, world units per game second.
  Vec3 velocity{};
  // The camera position worked out this frame.
  Vec3 movement{};
  bool gameIsRunning = false;
  // Progress of the ceiling's fall, game seconds since the flag cleared.
  float lerp = 0.0f;
  // The ceiling while the figure is low, world units.
  float maxClamp = 0.0f;
  // Scene setting: the ceiling while the figure is high, world units.
  float wantedVerticalClamp = 0.0f;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  // Handler of startGame and revive: takes the active figure and the offset.
  void StartReviveGame();
  // Handler of askingToRevive: the camera stays where it is.
  void AskingToRevive();

  // Where the camera heads for: the figure's position less the offset, at
  // the camera's depth.
  Vec3 Goal() const;

 private:
  // The highest y the camera may take this frame.
  float Ceiling(float dt);
};

}  // namespace zorvane
