/*
 * A press counts only at normal time scale, and strict comparisons keep one press from matching
 * both halves.
 */
#include "player/PlayerTaps.h"

namespace zorvane {

bool PlayerTaps::Tapped(Runtime& rt) {
  return rt.GetInput().PointerPressed() && rt.GetTime().TimeScale() == 1.0f;
}

bool PlayerTaps::JumpTap(Runtime& rt) { return Tapped(rt) && rt.GetInput().PointerViewport().x < kSplit; }

bool PlayerTaps::SwitchTap(Runtime& rt) { return Tapped(rt) && rt.GetInput().PointerViewport().x > kSplit; }

}  // namespace zorvane
