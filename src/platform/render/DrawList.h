#pragma once
// What one frame shows, gathered from the runtime's objects so that every
// backend draws the same things in the same order:
//   world: drawn sprites, trails, lines and particle systems of active,
//          enabled components, in ascending sorting order (equal orders in
//          object order), to be seen through MainCamera();
//   ui:    the UI elements of each active canvas, canvases bottom first,
//          elements in draw order (UiTree), each with its screen rectangle.
// Collect reuses the lists' storage, so steady frames do not allocate. The
// pointers are good until the runtime's next frame; collect every frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Rect.h"

namespace zorvane {

class Camera;
class Canvas;
class Component;
class Image;
class Label;
class LineRenderer;
class ParticleSystem;
class Runtime;
class SceneObject;
class SpriteRenderer;
class Trail;

enum class WorldDrawKind : std::uint8_t { kSprite, kTrail, kLine, kParticles };

struct WorldDrawItem {
  WorldDrawKind kind = WorldDrawKind::kSprite;
  int sortingOrder = 0;
  std::size_t sequence = 0;  // object order, for ties
  const Component* component = nullptr;

  const SpriteRenderer& Sprite() const;
  const Trail& TrailRenderer() const;
  const LineRenderer& Line() const;
  const ParticleSystem& Particles() const;
};

struct UiDrawItem {
  const SceneObject* object = nullptr;
  const Canvas* canvas = nullptr;
  Rect rect;
  const Image* image = nullptr;  // drawn first, if set
  const Label* label = nullptr;  // drawn over the image, if set
  Color tint{};                  // multiplies the image: a button's look
};

class DrawList {
 public:
  static constexpr std::size_t kReservedItems = 1024;
  static constexpr std::size_t kReservedCanvases = 64;

  DrawList();

  void Collect(Runtime& runtime);

  const Camera* MainCamera() const { return camera_; }
  Color Background() const;
  const std::vector<WorldDrawItem>& World() const { return world_; }
  const std::vector<UiDrawItem>& Ui() const { return ui_; }

 private:
  void CollectWorld(const Runtime& runtime);
  void CollectUi(Runtime& runtime);

  const Camera* camera_ = nullptr;
  std::vector<WorldDrawItem> world_;
  std::vector<UiDrawItem> ui_;
  std::vector<Canvas*> canvases_;
};

}  // namespace zorvane
