#pragma once
// The menu's game-like buttons, built on UiBuilder::Control: a coloured
// button with its icon above its caption, and a pill with an icon beside a
// number (the currency counters). The objects are "<name>" (the button),
// "<name>Icon" and "<name>Caption".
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
class SceneObject;
class UiBuilder;

class MenuButtons {
 public:
  MenuButtons() = delete;

  // The icon fills the upper part of the button, the caption (captionSize
  // canvas units) runs along the bottom.
  static Button& IconButton(UiBuilder& ui, const std::string& name, SceneObject& parent, const UiPlace& place,
                            std::string_view icon, std::string_view caption, Color color, int captionSize,
                            std::function<void()> onClick);
  // The icon on the left, the caption beside it: for wide buttons (Play).
  static Button& WideIconButton(UiBuilder& ui, const std::string& name, SceneObject& parent,
                                const UiPlace& place, std::string_view icon, std::string_view caption,
                                const ButtonStyle& style, std::function<void()> onClick);
  // A rounded pill of color with a picture at its left end and a number
  // (the returned label, left-aligned right beside the picture).
  static Label& Counter(UiBuilder& ui, const std::string& name, SceneObject& parent, const UiPlace& place,
                        std::string_view picture, const std::string& pictureName, const std::string& textName,
                        Color color, const TextStyle& text);
};

}  // namespace zorvane
