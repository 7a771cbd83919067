#include "progression/MenuCloudsRepeat.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace zorvane {

void MenuCloudsRepeat::OnFrame() {
  Vec3 local = Object().LocalPosition();
  local.x = OffsetAt(Rt().GetTime().GameTime(), multiplier, spriteWidth);
  Object().SetLocalPosition(local);
}

float MenuCloudsRepeat::OffsetAt(double t, float multiplier, float spriteWidth) {
  // fmod by 0 is not a number; a layer that does not repeat stands still.
  if (!(spriteWidth > 0.0f)) return 0.0f;
  const double width = spriteWidth;
  double travelled = std::fmod(t * multiplier, width);
  // fmod keeps the sign of the travel; the layer's place is in [0, width).
  if (travelled < 0.0) travelled += width;
  if (!(travelled < width)) travelled = 0.0;
  return -static_cast<float>(travelled);
}

}  // namespace zorvane
