#pragma once
// An orthographic camera looking at the world from its object's position
// (x and y; the object's z, rotation and scale are not used). It shows
// 2 × orthographicSize world units from bottom to top of the screen and as
// many across as the screen's aspect gives, over the whole screen.
//
// Screen positions are pixels with the origin at the top left, as Input
// reports them, against Input's screen size. Viewport positions are 0 at the
// left and bottom edges, 1 at the right and top.
#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class Runtime;

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // half the visible height, world units
  Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

  // The first active and enabled camera in creation order, or nullptr.
  static Camera* Main(const Runtime& runtime);

  // World units from the centre of the view to its right and top edges.
  Vec2 HalfExtents() const;

  Vec2 ScreenToViewport(Vec2 screenPixels) const;
  Vec2 ViewportToScreen(Vec2 viewport) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screenPixels) const;
  Vec2 WorldToScreen(Vec2 world) const;

 private:
  Vec2 Screen() const;
};

}  // namespace zorvane
