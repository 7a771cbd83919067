#pragma once
// The menu's backdrop: the selected level's picture and its cloud layer
// behind the home panel. A change of the selection is shown behind the
// curtain: it closes (fader true), one game second later the menu is back
// on its home panel and the new picture and clouds are in place, and the
// curtain opens (fader false). A second change during the first stops it
// and starts over with the newest selection.
//
// Lifecycle: OnFirstFrame shows the stored selection. The selection is read
// through SaveKeys::ReadCurrentLevel, so one outside the levels or never
// bought shows level 0. The levels are those of lvlSprites.
//
// Scene references are not owned and live with the scene; a missing
// renderer, cloud layer or menu manager is skipped.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class MenuManager;
class SceneObject;
class SpriteRenderer;

class MenuBackgroudSelector : public Component {
 public:
  // Game seconds the curtain stays shut before the backdrop is swapped.
  static constexpr float kSwapDelaySeconds = 1.0f;

  // Scene settings.
  SpriteRenderer* rend = nullptr;
  // Per level: the backdrop picture's sprite id.
  std::vector<std::string> lvlSprites;
  // Per level: its cloud layer; only the selected level's is switched on.
  std::vector<SceneObject*> clouds;
  MenuManager* menuManager = nullptr;

  // Set by the code: a backdrop change is under way, and the level index
  // shown (or about to be).
  bool changeSequence = false;
  int currentLevel = 0;

  void OnFirstFrame() override;

  // Called by the level selector after every change of the selected level.
  void ChangeBackground();

 private:
  // Switches every cloud layer off, then the current level's on.
  void ChangeClouds();
  // The backdrop change behind the curtain.
  Sequence RefreshLevels();
  void ShowCurrentLevel();
  void ReturnToHomePanel();
  int StoredLevel() const;
};

}  // namespace zorvane
