/*
 * Picks the badge's animator state each frame from the buttons' visibility, keeping no state of
 * its own.
 */
#include "menu/GpsNotifButtonAnimation.h"

#include "platform/SceneObject.h"
#include "platform/render/Animator.h"

namespace zorvane {

void GpsNotifButtonAnimation::OnFrame() {
  if (anim == nullptr) return;
  const bool shown = gpsButtons != nullptr && gpsButtons->ActiveInHierarchy();
  anim->Play(shown ? kNotifState : kIdleState);
}

}  // namespace zorvane
