#include "scenes/MessageLine.h"

#include "hud/MessageSystem.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/SceneCommon.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

static_assert(kMessageLineSortingOrder < kCurtainSortingOrder);

constexpr Color kPlateColor{0.05f, 0.06f, 0.12f, 0.85f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.80f, 0.15f, 1.0f};
// The message system sets the size of each message.
constexpr TextStyle kTextStyle{36, kWhite};

}  // namespace

MessageLineObjects BuildMessageLine(Runtime& rt, const UiPlace& place) {
  UiBuilder ui(rt);
  SceneObject& canvas = ui.CanvasRoot("MessageCanvas", kMessageLineSortingOrder);
  Image& plate = ui.Picture("MessageLine", canvas, place, {}, kPlateColor);
  SceneObject& line = plate.Object();
  Label& text = ui.Text("MessageText", line, UiPlace::Fill(), {}, kTextStyle);

  // On the canvas, not on the line, so hiding the line leaves it enabled.
  MessageSystem& system = canvas.AddComponent<MessageSystem>();
  system.messageGO = &line;
  system.messageText = &text;
  system.bg = &plate;
  system.colors = {kWhite, kWhite, kGold};
  return {system, line, text, plate};
}

}  // namespace zorvane
