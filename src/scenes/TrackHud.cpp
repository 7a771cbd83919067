#include "scenes/TrackHud.h"

#include <string>

#include "hud/MessageSystem.h"
#include "hud/ScoreManager.h"
#include "hud/UIAddRewards.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "scenes/MessageLine.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

using namespace UiAnchor;

// Canvas units of the 1280 x 720 reference canvas, from the top left or the
// top middle, y up. The coin icon sits where the camera's coin collection
// point is, one world unit in from the corner; each counter's left edge
// follows its icon.
constexpr Vec2 kIconSize{56.0f, 56.0f};
constexpr float kIconX = 60.0f;
constexpr float kCounterX = 100.0f;
constexpr Vec2 kCounterSize{260.0f, 64.0f};
constexpr Vec2 kCounterPivot{0.0f, 0.5f};
constexpr float kCoinsY = -60.0f;
constexpr float kGemsY = -130.0f;
constexpr UiPlace kScorePlace = UiPlace::Pinned(kTop, kTop, {0.0f, -60.0f}, {420.0f, 84.0f});
// Larger than the menu's stats: read at a glance in the middle of a run.
constexpr TextStyle kCounterStyle{48, {1.0f, 1.0f, 1.0f, 1.0f}, TextAlign::kLeft};
constexpr TextStyle kScoreStyle{64, {1.0f, 1.0f, 1.0f, 1.0f}};
constexpr const char* kCoinSprite = "coin";
constexpr const char* kGemSprite = "gem";

// An icon and its number, on one row along the left edge.
Label& CurrencyRow(UiBuilder& ui, const char* name, SceneObject& hud, float y, const char* iconSprite) {
  const std::string base(name);
  ui.Picture(base + "Icon", hud, UiPlace::At(kTopLeft, {kIconX, y}, kIconSize), iconSprite);
  return ui.Text(base + "Text", hud, UiPlace::Pinned(kTopLeft, kCounterPivot, {kCounterX, y}, kCounterSize),
                 {}, kCounterStyle);
}

}  // namespace

TrackHud BuildTrackHud(Runtime& rt, SceneObject& gameplayHUD) {
  UiBuilder ui(rt);
  Label& coinsText = CurrencyRow(ui, "Coins", gameplayHUD, kCoinsY, kCoinSprite);
  Label& gemsText = CurrencyRow(ui, "Gems", gameplayHUD, kGemsY, kGemSprite);
  Label& scoreText = ui.Text("ScoreText", gameplayHUD, kScorePlace, {}, kScoreStyle);

  ScoreManager& score = rt.CreateObject("ScoreManager").AddComponent<ScoreManager>();
  score.collectibleText = &coinsText;
  score.gemsText = &gemsText;
  score.scoreText = &scoreText;

  MessageSystem& messages = BuildMessageLine(rt).system;

  UIAddRewards& rewards = rt.CreateObject("UIAddRewards").AddComponent<UIAddRewards>();

  return {score, messages, rewards, scoreText, coinsText, gemsText};
}

}  // namespace zorvane
