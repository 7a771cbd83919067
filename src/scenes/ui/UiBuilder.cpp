/*
 * Creates the scene's UI objects and attaches their components. Apart from canvas roots and button
 * captions, each object comes from Element, which parents it and copies its place into a
 * RectPlacement; the other calls then add images, labels or buttons on top. The references
 * returned point at objects the runtime owns, so callers can keep setting sprites, texts and
 * visibility through them after the build.
 */
#include "scenes/ui/UiBuilder.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

Label& AddText(SceneObject& object, std::string_view text, const TextStyle& style) {
  Label& label = object.AddComponent<Label>(text);
  label.fontSize = style.fontSize;
  label.color = style.color;
  label.alignment = style.alignment;
  return label;
}

}  // namespace

// Has no parent and no RectPlacement, unlike what Element makes: the Canvas itself marks the root
// for layout.
SceneObject& UiBuilder::CanvasRoot(std::string name, int sortingOrder) {
  SceneObject& root = rt_.CreateObject(std::move(name));
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return root;
}

SceneObject& UiBuilder::Element(std::string name, SceneObject& parent, const UiPlace& place) {
  SceneObject& object = rt_.CreateObject(std::move(name), &parent);
  place.ApplyTo(object.AddComponent<RectPlacement>());
  return object;
}

SceneObject& UiBuilder::Panel(std::string name, SceneObject& parent, const UiPlace& place, Color color) {
  SceneObject& panel = Element(std::move(name), parent, place);
  Image& backing = panel.AddComponent<Image>();
  backing.color = color;
  // Set here only; the images made by Picture, Control and FillBar keep the default.
  backing.blocksInput = true;
  return panel;
}

Label& UiBuilder::Text(std::string name, SceneObject& parent, const UiPlace& place, std::string_view text,
                       const TextStyle& style) {
  return AddText(Element(std::move(name), parent, place), text, style);
}

Image& UiBuilder::Picture(std::string name, SceneObject& parent, const UiPlace& place,
                          std::string_view sprite, Color tint) {
  Image& image = Element(std::move(name), parent, place).AddComponent<Image>();
  image.sprite = sprite;
  image.color = tint;
  return image;
}

Button& UiBuilder::Control(std::string name, SceneObject& parent, const UiPlace& place,
                           std::string_view caption, const ButtonStyle& style,
                           std::function<void()> onClick) {
  // Passes a copy of name, because the caption below still needs it; moving it here would leave
  // the caption with an unreliable name.
  SceneObject& object = Element(name, parent, place);
  object.AddComponent<Image>().color = style.color;
  Button& button = object.AddComponent<Button>();
  button.onClick = std::move(onClick);
  // No placement of its own: the caption fills the button, also when the
  // button is moved or scaled.
  AddText(rt_.CreateObject(std::move(name) + "Caption", &object), caption, style.caption);
  return button;
}

Image& UiBuilder::FillBar(std::string name, std::string fillName, SceneObject& parent, const UiPlace& place,
                          const BarStyle& style) {
  SceneObject& bar = Element(std::move(name), parent, place);
  bar.AddComponent<Image>().color = style.track;
  // The fill's rectangle always covers the full track. Progress shows through the fill amount, not
  // the size, so a bar at 0.3 draws the left 30 percent and the layout stays as it is.
  SceneObject& fillObject = Element(std::move(fillName), bar, UiPlace::Fill());
  Image& fill = fillObject.AddComponent<Image>();
  fill.color = style.fill;
  fill.fillDirection = FillDirection::kLeftToRight;
  fill.SetFillAmount(0.0f);
  return fill;
}

}  // namespace zorvane
