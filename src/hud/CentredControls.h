#pragma once
// Keeps the shown controls of a row centred: each late frame the active ones
// among `controls` are laid out `step` canvas units apart, their middle at
// `middle`, in list order; hidden ones leave no gap. The run controller
// shows and hides the end panel's controls, so the row follows it here.
// Scene set-up: `controls` the row's elements (null entries are skipped).
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class RectPlacement;

class CentredControls : public Component {
 public:
  std::vector<RectPlacement*> controls;
  Vec2 middle{};
  Vec2 step{};

  void OnLateFrame() override;
};

}  // namespace zorvane
