#pragma once
// The HUD strip of shape icons (one per shape number, 0 Square .. 5 Empty
// Octagon): the unlocked shapes 0..EventBroker::shapeCount are shown, in
// the order a right-half tap cycles through them, and a highlight glides to
// the icon of the figure's current shape at up to kGlideSpeed world units
// per game second (seen through the main camera), arriving exactly. It
// stands still while the time scale is 0.
//
// changeShape (a switch or an unlock) heads the highlight for
// PlayerController::shapeNumber, or for icon 0 while no figure is in play,
// and shows newly unlocked icons; icons are never hidden again here. revive
// heads it for icon 0, the shape a revived figure starts in.
//
// Icons, their placements and the highlight are scene objects (not owned);
// shapesGO and shapesTransforms need kShapeCount entries, all in one canvas.
#include <array>

#include "platform/Component.h"

namespace zorvane {

class Camera;
class RectPlacement;
class SceneObject;

class ShapeCycleInfo : public Component {
 public:
  static constexpr int kShapeCount = 6;
  static constexpr float kGlideSpeed = 20.0f;  // world units per game second

  // Scene settings, indexed by shape number.
  std::array<SceneObject*, kShapeCount> shapesGO{};
  std::array<RectPlacement*, kShapeCount> shapesTransforms{};
  RectPlacement* shapeHighlight = nullptr;
  // The shape number the highlight heads for.
  int shapeNum = 0;

  void OnEnabled() override;
  void OnDisabled() override;
  // Finds the main camera that measures the glide.
  void OnFirstFrame() override;
  // Moves the highlight.
  void OnFrame() override;

  // Handler of changeShape.
  void ChangeShape();
  // Handler of revive.
  void ResetAfterRevive();

 private:
  // Screen pixels per world unit; per canvas unit without a camera.
  float PixelsPerWorldUnit() const;

  const Camera* camera_ = nullptr;
};

}  // namespace zorvane
