#pragma once
// The menu's character display: the equipped character ("ChoosenPlayer")
// standing in the menu, one figure per character of which only the equipped
// one is switched on. A stored number outside the scene's figures (an
// edited store) shows figure 0.
//
// Lifecycle: OnCreated sets `instance` (cleared when this display goes
// away, so the shop finds nullptr outside the menu); OnFirstFrame shows the
// equipped figure. The shop calls RefreshPlayer through `instance` after
// every character it equips.
#include <vector>

#include "platform/Component.h"

namespace zorvane {

class SceneObject;

class MenuPlayers : public Component {
 public:
  static inline MenuPlayers* instance = nullptr;

  // Scene setting: one figure per character, by character number.
  std::vector<SceneObject*> players;

  // Switches every figure off, then the equipped one on.
  void RefreshPlayer();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
};

}  // namespace zorvane
