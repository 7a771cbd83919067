#pragma once
// Makes the UI elements of a scene: each call creates one object (named
// `name`, under `parent`, laid out at `place`) with the components of one
// kind of element, and returns the component the scene wires up. Objects
// are created in call order, which is also their draw order among their
// siblings: build backings first, what lies on them after.
//
//   UiBuilder ui(rt);
//   SceneObject& panel = ui.Panel("ShopPanel", canvas, UiPlace::Fill(), kPanelColor);
//   ui.Text("ShopPanelTitle", panel, kTitlePlace, "Shop", kTitleStyle);
//   ui.Control("ShopPanelBack", panel, kBackPlace, "Back", kButtonStyle, [&menu] { ... });
//
// Call between the runtime's BeginBuild and EndBuild. The builder holds only
// the runtime; the objects are the runtime's and live as long as the scene.
#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "scenes/ui/UiPlace.h"
#include "scenes/ui/UiStyle.h"

namespace zorvane {

class Button;
class Image;
class Label;
class Runtime;
class SceneObject;

class UiBuilder {
 public:
  explicit UiBuilder(Runtime& runtime) : rt_(runtime) {}

  Runtime& Rt() const { return rt_; }

  // A root object with a Canvas of this sorting order: everything built
  // under it lays out on the reference canvas.
  SceneObject& CanvasRoot(std::string name, int sortingOrder = 0);
  // An empty element: a group that places what is built under it.
  SceneObject& Element(std::string name, SceneObject& parent, const UiPlace& place);
  // A plain backing of color that takes the presses landing on it, so they
  // do not reach what lies behind (gameplay, other panels).
  SceneObject& Panel(std::string name, SceneObject& parent, const UiPlace& place, Color color);
  // A line of text.
  Label& Text(std::string name, SceneObject& parent, const UiPlace& place, std::string_view text,
              const TextStyle& style);
  // A sprite (or, with an empty sprite id, a plain rectangle) tinted with
  // tint, white by default (the sprite's own colours); it lets presses
  // through.
  Image& Picture(std::string name, SceneObject& parent, const UiPlace& place, std::string_view sprite,
                 Color tint = {});
  // A button with its caption across it (a child "<name>Caption"); onClick
  // runs when it is pressed (see Button).
  Button& Control(std::string name, SceneObject& parent, const UiPlace& place, std::string_view caption,
                  const ButtonStyle& style, std::function<void()> onClick);
  // A bar (the track) with its fill (a child "<fillName>") filling from the
  // left; returns the fill, empty at the start.
  Image& FillBar(std::string name, std::string fillName, SceneObject& parent, const UiPlace& place,
                 const BarStyle& style);

 private:
  Runtime& rt_;
};

}  // namespace zorvane
