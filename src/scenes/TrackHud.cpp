#include "scenes/TrackHud.h"

#include <string>
#include <utility>

#include "hud/MessageSystem.h"
#include "hud/ScoreManager.h"
#include "hud/UIAddRewards.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/MessageLine.h"

namespace zorvane {
namespace {

// Canvas units of the 1280 x 720 reference canvas, from the top left or the
// top middle, y up. The coin icon sits where the camera's coin collection
// point is, one world unit in from the corner.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopMiddle{0.5f, 1.0f};
constexpr Vec2 kIconSize{56.0f, 56.0f};
constexpr float kIconX = 60.0f;
constexpr float kCounterX = 100.0f;  // left edge of the counter text
constexpr Vec2 kCounterSize{260.0f, 64.0f};
constexpr float kCoinsY = -60.0f;
constexpr float kGemsY = -130.0f;
constexpr Vec2 kScorePosition{0.0f, -60.0f};
constexpr Vec2 kScoreSize{420.0f, 84.0f};
// Larger than the menu's stats: read at a glance in the middle of a run.
constexpr int kCounterFont = 48;
constexpr int kScoreFont = 64;

constexpr Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* kCoinSprite = "coin";
constexpr const char* kGemSprite = "gem";

SceneObject& Element(Runtime& rt, std::string name, SceneObject& parent, Vec2 anchor, Vec2 pivot,
                     Vec2 position, Vec2 size) {
  SceneObject& o = rt.CreateObject(std::move(name), &parent);
  RectPlacement& place = o.AddComponent<RectPlacement>();
  place.anchorMin = place.anchorMax = anchor;
  place.pivot = pivot;
  place.anchoredPosition = position;
  place.size = size;
  return o;
}

Label& Counter(Runtime& rt, std::string name, SceneObject& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
               Vec2 size, int font, TextAlign alignment) {
  Label& label = Element(rt, std::move(name), parent, anchor, pivot, position, size).AddComponent<Label>();
  label.fontSize = font;
  label.color = kTextColor;
  label.alignment = alignment;
  return label;
}

// An icon and its number, on one row along the left edge.
Label& CurrencyRow(Runtime& rt, const char* name, SceneObject& hud, float y, const char* iconSprite) {
  const std::string base(name);
  Element(rt, base + "Icon", hud, kTopLeft, {0.5f, 0.5f}, {kIconX, y}, kIconSize)
      .AddComponent<Image>()
      .sprite = iconSprite;
  return Counter(rt, base + "Text", hud, kTopLeft, {0.0f, 0.5f}, {kCounterX, y}, kCounterSize, kCounterFont,
                 TextAlign::kLeft);
}

}  // namespace

TrackHud BuildTrackHud(Runtime& rt, SceneObject& gameplayHUD) {
  Label& coinsText = CurrencyRow(rt, "Coins", gameplayHUD, kCoinsY, kCoinSprite);
  Label& gemsText = CurrencyRow(rt, "Gems", gameplayHUD, kGemsY, kGemSprite);
  Label& scoreText = Counter(rt, "ScoreText", gameplayHUD, kTopMiddle, {0.5f, 1.0f}, kScorePosition,
                             kScoreSize, kScoreFont, TextAlign::kCenter);

  ScoreManager& score = rt.CreateObject("ScoreManager").AddComponent<ScoreManager>();
  score.collectibleText = &coinsText;
  score.gemsText = &gemsText;
  score.scoreText = &scoreText;

  MessageSystem& messages = BuildMessageLine(rt).system;

  UIAddRewards& rewards = rt.CreateObject("UIAddRewards").AddComponent<UIAddRewards>();

  return {score, messages, rewards, scoreText, coinsText, gemsText};
}

}  // namespace zorvane
