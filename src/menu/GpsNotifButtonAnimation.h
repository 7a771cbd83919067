#pragma once
// The game-services buttons' badge: plays "AchievNotif" while the group of
// game-services buttons is shown (active with all its parents) and
// "NotifIdle" otherwise, asked every frame; asking for the state already
// playing leaves it running.
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class Animator;
class SceneObject;

class GpsNotifButtonAnimation : public Component {
 public:
  static constexpr std::string_view kNotifState = "AchievNotif";
  static constexpr std::string_view kIdleState = "NotifIdle";

  // Scene settings; a missing group counts as hidden.
  Animator* anim = nullptr;
  SceneObject* gpsButtons = nullptr;

  void OnFrame() override;
};

}  // namespace zorvane
