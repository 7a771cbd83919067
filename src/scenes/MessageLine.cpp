#include "scenes/MessageLine.h"

#include "hud/MessageSystem.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/SceneCommon.h"

namespace zorvane {
namespace {

static_assert(kMessageLineSortingOrder < kCurtainSortingOrder);

// Canvas units: above the middle, clear of the counters along the top and of
// the controls along the bottom; tall enough for the countdown's size 70.
constexpr Vec2 kLineAnchor{0.5f, 0.5f};
constexpr Vec2 kLinePosition{0.0f, 100.0f};
constexpr Vec2 kLineSize{1100.0f, 120.0f};
constexpr Color kPlateColor{0.05f, 0.06f, 0.12f, 0.85f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.80f, 0.15f, 1.0f};

}  // namespace

MessageLineObjects BuildMessageLine(Runtime& rt) {
  SceneObject& canvas = rt.CreateObject("MessageCanvas");
  canvas.AddComponent<Canvas>().sortingOrder = kMessageLineSortingOrder;

  SceneObject& line = rt.CreateObject("MessageLine", &canvas);
  RectPlacement& place = line.AddComponent<RectPlacement>();
  place.anchorMin = place.anchorMax = kLineAnchor;
  place.anchoredPosition = kLinePosition;
  place.size = kLineSize;
  Image& plate = line.AddComponent<Image>();
  plate.color = kPlateColor;

  SceneObject& textObject = rt.CreateObject("MessageText", &line);
  RectPlacement& textPlace = textObject.AddComponent<RectPlacement>();
  textPlace.anchorMin = {0.0f, 0.0f};
  textPlace.anchorMax = {1.0f, 1.0f};
  textPlace.size = {0.0f, 0.0f};
  Label& text = textObject.AddComponent<Label>();
  text.color = kWhite;

  // On the canvas, not on the line, so hiding the line leaves it enabled.
  MessageSystem& system = canvas.AddComponent<MessageSystem>();
  system.messageGO = &line;
  system.messageText = &text;
  system.bg = &plate;
  system.colors = {kWhite, kWhite, kGold};
  return {system, line, text, plate};
}

}  // namespace zorvane
