/*
 * Watches changeShape for a rise in the shared shape count and announces the newest shape with a
 * banner and a sound.
 */
#include "hud/ShapeUnlockBanner.h"

#include <cstddef>

#include "core/EventBroker.h"
#include "game/SoundIds.h"
#include "hud/HudBanner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zorvane {

void ShapeUnlockBanner::OnEnabled() { EventBroker::changeShape.Add(this, &ShapeUnlockBanner::ShapeChanged); }

void ShapeUnlockBanner::OnDisabled() {
  EventBroker::changeShape.Remove(this, &ShapeUnlockBanner::ShapeChanged);
}

void ShapeUnlockBanner::ShapeChanged() {
  const int count = EventBroker::shapeCount;
  // A jump from 1 to 3 announces shape 3 alone. A count of 6 lies past the sprite and name arrays,
  // so it is recorded but not shown.
  const bool unlocked = seenCount_ >= 0 && count > seenCount_ && count < kShapeCount;
  seenCount_ = count;
  if (!unlocked) return;
  const auto shape = static_cast<std::size_t>(count);
  if (shapePicture != nullptr) shapePicture->sprite = shapeSprites[shape];
  if (shapeName != nullptr) shapeName->SetText(shapeNames[shape]);
  if (banner != nullptr) banner->Show();
  EventBroker::CallPlaySound(SoundId::kPowerUpOn);
}

}  // namespace zorvane
