#include "scenes/QuestList.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "progression/QuestManager.h"

namespace zorvane {
namespace {

// Within a row, as fractions of its width and height: the texts share the
// upper half, the bar lies below them, the tick mark sits at the far right.
constexpr float kTextsRight = 0.86f;
constexpr float kDescriptionRight = 0.60f;
constexpr float kCounterLeft = 0.62f;
constexpr float kTextsBottom = 0.5f;
constexpr float kBarBottom = 0.12f;
constexpr float kBarTop = 0.40f;
constexpr float kTickCentre = 0.94f;
constexpr float kTickShare = 0.6f;  // of the row height
// Rows leave a little air between them.
constexpr float kRowFill = 0.9f;

// Canvas units; 28 is the smallest size that stays legible on a phone.
constexpr int kDescriptionFont = 30;
constexpr int kCounterFont = 28;

constexpr Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCounterColor{0.85f, 0.88f, 0.95f, 1.0f};
constexpr Color kBarColor{0.20f, 0.22f, 0.32f, 1.0f};
constexpr Color kFillColor{0.98f, 0.78f, 0.20f, 1.0f};
constexpr Color kTickColor{0.25f, 0.80f, 0.40f, 1.0f};

SceneObject& Spanning(Runtime& rt, std::string name, SceneObject& parent, Vec2 from, Vec2 to) {
  SceneObject& object = rt.CreateObject(std::move(name), &parent);
  RectPlacement& placement = object.AddComponent<RectPlacement>();
  placement.anchorMin = from;
  placement.anchorMax = to;
  placement.size = {0.0f, 0.0f};
  return object;
}

Label& Text(SceneObject& object, int font, Color color, TextAlign alignment) {
  Label& label = object.AddComponent<Label>();
  label.fontSize = font;
  label.color = color;
  label.alignment = alignment;
  return label;
}

std::string Numbered(std::string_view name, int slot) { return std::string(name) + std::to_string(slot); }

void BuildRow(Runtime& rt, SceneObject& list, QuestManager& quests, int slot, Vec2 rowSize) {
  const float rowTop = 1.0f - static_cast<float>(slot) / QuestManager::kSlotCount;
  const float rowBottom = rowTop - kRowFill / QuestManager::kSlotCount;
  SceneObject& row = Spanning(rt, Numbered("QuestRow", slot), list, {0.0f, rowBottom}, {1.0f, rowTop});

  SceneObject& description =
      Spanning(rt, Numbered("QuestDescription", slot), row, {0.0f, kTextsBottom}, {kDescriptionRight, 1.0f});
  quests.questsDescriptionText[slot] = &Text(description, kDescriptionFont, kTextColor, TextAlign::kLeft);

  SceneObject& counter =
      Spanning(rt, Numbered("QuestCounter", slot), row, {kCounterLeft, kTextsBottom}, {kTextsRight, 1.0f});
  quests.counterText[slot] = &Text(counter, kCounterFont, kCounterColor, TextAlign::kRight);

  SceneObject& bar =
      Spanning(rt, Numbered("QuestBar", slot), row, {0.0f, kBarBottom}, {kTextsRight, kBarTop});
  bar.AddComponent<Image>().color = kBarColor;
  Image& fill =
      Spanning(rt, Numbered("QuestFill", slot), bar, {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<Image>();
  fill.color = kFillColor;
  fill.fillDirection = FillDirection::kLeftToRight;
  fill.SetFillAmount(0.0f);
  quests.fills[slot] = &fill;

  SceneObject& tick = rt.CreateObject(Numbered("QuestTick", slot), &row);
  RectPlacement& tickPlace = tick.AddComponent<RectPlacement>();
  tickPlace.anchorMin = tickPlace.anchorMax = {kTickCentre, 0.5f};
  const float tickSide = rowSize.y * kTickShare;
  tickPlace.size = {tickSide, tickSide};
  tick.AddComponent<Image>().color = kTickColor;
  tick.SetActive(false);
  quests.checkers[slot] = &tick;
}

}  // namespace

SceneObject& BuildQuestList(Runtime& rt, SceneObject& parent, QuestManager& quests, Vec2 offset, Vec2 size) {
  SceneObject& list = rt.CreateObject("QuestList", &parent);
  RectPlacement& placement = list.AddComponent<RectPlacement>();
  placement.anchoredPosition = offset;
  placement.size = size;
  const Vec2 rowSize{size.x, size.y * kRowFill / QuestManager::kSlotCount};
  for (int slot = 0; slot < QuestManager::kSlotCount; ++slot) BuildRow(rt, list, quests, slot, rowSize);
  return list;
}

}  // namespace zorvane
