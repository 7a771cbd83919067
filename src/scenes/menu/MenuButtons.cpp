/*
 * Builds the menu's icon buttons and currency pills by adding pictures and moved captions to what
 * UiBuilder makes. Sizes come from the place passed in, so that place needs a fixed size: a
 * stretched one holds only a difference from its parent's size, and the icon would come out wrong.
 * The click handler is moved on into UiBuilder::Control.
 */
#include "scenes/menu/MenuButtons.h"

#include <utility>

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

// Shares of the button: the icon's band above, the caption's below.
constexpr float kCaptionShare = 0.34f;
constexpr float kIconTopInset = 0.10f;

// Relies on the caption being the button's first child, so the button must already have one.
void PlaceCaption(Button& button, const UiPlace& place) {
  SceneObject& caption = *button.Object().Children().front();
  place.ApplyTo(caption.AddComponent<RectPlacement>());
}

}  // namespace

Button& MenuButtons::IconButton(UiBuilder& ui, const std::string& name, SceneObject& parent,
                                const UiPlace& place, std::string_view icon, std::string_view caption,
                                Color color, int captionSize, std::function<void()> onClick) {
  const ButtonStyle style{color, {captionSize, {1.0f, 1.0f, 1.0f, 1.0f}}};
  Button& button = ui.Control(name, parent, place, caption, style, std::move(onClick));
  PlaceCaption(button, UiPlace::Span({0.0f, 0.04f}, {1.0f, kCaptionShare + 0.04f}));
  // Square, centred in the band above the caption.
  const float band = place.size.y * (1.0f - kCaptionShare - kIconTopInset);
  // The icon's lower edge meets the caption's top. On a button 200 high the band is 112 and starts
  // 12 below the top, so it ends at 124; the caption spans 8 to 76 from the bottom, which is also
  // 124 from the top. Change the shares together.
  const UiPlace iconPlace = UiPlace::Pinned(UiAnchor::kTop, UiAnchor::kTop,
                                            {0.0f, -place.size.y * kIconTopInset * 0.6f}, {band, band});
  ui.Picture(name + "Icon", button.Object(), iconPlace, icon);
  return button;
}

Button& MenuButtons::WideIconButton(UiBuilder& ui, const std::string& name, SceneObject& parent,
                                    const UiPlace& place, std::string_view icon, std::string_view caption,
                                    const ButtonStyle& style, std::function<void()> onClick) {
  Button& button = ui.Control(name, parent, place, caption, style, std::move(onClick));
  const float side = place.size.y * 0.62f;
  // The caption's box keeps the button's full size and shifts right to balance the icon: by 27.9
  // units on a button 100 high, whose icon is 62.
  PlaceCaption(button, UiPlace::Span({0.0f, 0.0f}, {1.0f, 1.0f}).MovedBy({side * 0.45f, 0.0f}));
  ui.Picture(name + "Icon", button.Object(),
             UiPlace::Pinned(UiAnchor::kLeft, UiAnchor::kLeft, {place.size.x * 0.12f, 0.0f}, {side, side}),
             icon);
  return button;
}

Label& MenuButtons::Counter(UiBuilder& ui, const std::string& name, SceneObject& parent, const UiPlace& place,
                            std::string_view picture, const std::string& pictureName,
                            const std::string& textName, Color color, const TextStyle& text) {
  SceneObject& pill = ui.Element(name, parent, place);
  ui.Picture(name + "Back", pill, UiPlace::Fill(), "", color);
  const float side = place.size.y * 0.78f;
  const float inset = (place.size.y - side) / 2.0f;
  ui.Picture(pictureName, pill,
             UiPlace::Pinned(UiAnchor::kLeft, UiAnchor::kLeft, {inset, 0.0f}, {side, side}), picture);
  TextStyle left = text;
  left.alignment = TextAlign::kLeft;
  // Equal margins on both sides of the picture make this the pill's height: for a 250 x 76 pill
  // the text starts at 76 and is about 166 wide.
  const float textLeft = inset + side + inset;
  return ui.Text(textName, pill,
                 UiPlace::Pinned(UiAnchor::kLeft, UiAnchor::kLeft, {textLeft, 0.0f},
                                 {place.size.x - textLeft - inset, place.size.y}),
                 "0", left);
}

}  // namespace zorvane
