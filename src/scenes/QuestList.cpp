#include "scenes/QuestList.h"

#include <string>
#include <string_view>

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/QuestManager.h"
#include "scenes/ui/UiBands.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

using namespace UiAnchor;

// Within a row, as fractions of its width and height: the texts share the
// upper half, the bar lies below them, the tick mark sits at the far right.
constexpr UiPlace kDescriptionPlace = UiPlace::Span({0.0f, 0.5f}, {0.60f, 1.0f});
constexpr UiPlace kCounterPlace = UiPlace::Span({0.62f, 0.5f}, {0.86f, 1.0f});
constexpr UiPlace kBarPlace = UiPlace::Span({0.0f, 0.12f}, {0.86f, 0.40f});
constexpr Vec2 kTickAnchor{0.94f, 0.5f};
constexpr float kTickShare = 0.6f;  // of the row height
// Rows leave a little air between them.
constexpr float kRowFill = 0.9f;

// Canvas units; 28 is the smallest size that stays legible on a phone.
constexpr TextStyle kDescriptionStyle{30, {1.0f, 1.0f, 1.0f, 1.0f}, TextAlign::kLeft};
constexpr TextStyle kCounterStyle{28, {0.85f, 0.88f, 0.95f, 1.0f}, TextAlign::kRight};
constexpr BarStyle kBarStyle{{0.20f, 0.22f, 0.32f, 1.0f}, {0.98f, 0.78f, 0.20f, 1.0f}};
constexpr const char* kTickSprite = "ui_tick_badge";  // in its own colours

std::string Numbered(std::string_view name, int slot) { return std::string(name) + std::to_string(slot); }

void BuildRow(UiBuilder& ui, SceneObject& list, QuestManager& quests, int slot, float rowHeight) {
  SceneObject& row =
      ui.Element(Numbered("QuestRow", slot), list, UiBands::Row(slot, QuestManager::kSlotCount, kRowFill));
  quests.questsDescriptionText[slot] =
      &ui.Text(Numbered("QuestDescription", slot), row, kDescriptionPlace, {}, kDescriptionStyle);
  quests.counterText[slot] = &ui.Text(Numbered("QuestCounter", slot), row, kCounterPlace, {}, kCounterStyle);
  quests.fills[slot] =
      &ui.FillBar(Numbered("QuestBar", slot), Numbered("QuestFill", slot), row, kBarPlace, kBarStyle);

  const float tickSide = rowHeight * kTickShare;
  SceneObject& tick = ui.Picture(Numbered("QuestTick", slot), row,
                                 UiPlace::At(kTickAnchor, {}, {tickSide, tickSide}), kTickSprite)
                          .Object();
  tick.SetActive(false);
  quests.checkers[slot] = &tick;
}

}  // namespace

SceneObject& BuildQuestList(Runtime& rt, SceneObject& parent, QuestManager& quests, Vec2 offset, Vec2 size) {
  UiBuilder ui(rt);
  SceneObject& list = ui.Element("QuestList", parent, UiPlace::At(kCentre, offset, size));
  const float rowHeight = size.y * kRowFill / QuestManager::kSlotCount;
  for (int slot = 0; slot < QuestManager::kSlotCount; ++slot) BuildRow(ui, list, quests, slot, rowHeight);
  return list;
}

}  // namespace zorvane
