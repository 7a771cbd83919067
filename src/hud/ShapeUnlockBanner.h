#pragma once
// Announces a shape unlocked during a run: on every changeShape that raises
// EventBroker::shapeCount above the count it last saw, the banner shows the
// new shape's picture and name, and the unlock chimes (sound kPowerUpOn).
// The first changeShape of a track only tells the starting count.
//
// Event handlers (added in OnEnabled, removed in OnDisabled): changeShape.
// The banner, picture and name are scene objects (not owned); a missing one
// is skipped.
#include <array>
#include <string>

#include "platform/Component.h"

namespace zorvane {

class HudBanner;
class Image;
class Label;

class ShapeUnlockBanner : public Component {
 public:
  static constexpr int kShapeCount = 6;

  // Scene settings.
  HudBanner* banner = nullptr;
  Image* shapePicture = nullptr;
  Label* shapeName = nullptr;
  // Per shape number: its picture's sprite and its name.
  std::array<std::string, kShapeCount> shapeSprites;
  std::array<std::string, kShapeCount> shapeNames;

  void OnEnabled() override;
  void OnDisabled() override;

  // Handler of changeShape.
  void ShapeChanged();

 private:
  int seenCount_ = -1;
};

}  // namespace zorvane
