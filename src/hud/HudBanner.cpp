/*
 * Show() resets one clock, and OnFrame derives both the scale and the switch-off from it.
 */
#include "hud/HudBanner.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace zorvane {

void HudBanner::Show() {
  shownFor_ = 0.0f;
  SetPop(kPopScale);
  Object().SetActive(true);
}

void HudBanner::OnFrame() {
  shownFor_ += Rt().GetTime().RealDeltaTime();
  // At 0.09 s the scale is 1.175; min then holds it at 1.
  SetPop(kPopScale + (1.0f - kPopScale) * std::min(1.0f, shownFor_ / kPopSeconds));
  if (shownFor_ >= seconds) Object().SetActive(false);
}

void HudBanner::SetPop(float scale) { Object().SetLocalScale(Vec2{scale, scale}); }

}  // namespace zorvane
