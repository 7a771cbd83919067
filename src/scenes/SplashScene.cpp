#include "scenes/SplashScene.h"

#include "core/SplashScreen.h"
#include "platform/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/SceneCommon.h"

namespace zorvane {
namespace {

constexpr Color kBackdropColor{0.08f, 0.09f, 0.16f, 1.0f};
constexpr Color kTitleColor{1.0f, 0.84f, 0.25f, 1.0f};
constexpr Vec2 kTitlePosition{0.0f, 30.0f};
constexpr Vec2 kTitleSize{1000.0f, 160.0f};
constexpr int kTitleFontSize = 128;

void BuildTitle(Runtime& rt) {
  SceneObject& canvas = rt.CreateObject("SplashCanvas");
  canvas.AddComponent<Canvas>();

  SceneObject& backdrop = rt.CreateObject("SplashBackdrop", &canvas);
  auto& fill = backdrop.AddComponent<RectPlacement>();
  fill.anchorMin = {0.0f, 0.0f};
  fill.anchorMax = {1.0f, 1.0f};
  fill.size = Canvas::kReferenceResolution;  // past the bars of another aspect
  backdrop.AddComponent<Image>().color = kBackdropColor;

  SceneObject& title = rt.CreateObject("SplashTitle", &canvas);
  auto& place = title.AddComponent<RectPlacement>();
  place.anchoredPosition = kTitlePosition;
  place.size = kTitleSize;
  auto& label = title.AddComponent<Label>("Zorvane");
  label.fontSize = kTitleFontSize;
  label.color = kTitleColor;
}

}  // namespace

void BuildSplashScene(Runtime& rt) {
  rt.BeginBuild();
  BuildTitle(rt);
  rt.CreateObject("SplashScreen").AddComponent<SplashScreen>();
  BuildLevelLoader(rt, CurtainStart::kOpen);
  rt.EndBuild();
}

}  // namespace zorvane
