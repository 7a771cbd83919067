/*
 * Assembles the splash from a title canvas, a SplashScreen component and the shared level loader,
 * all inside one build.
 */
#include "scenes/SplashScene.h"

#include "core/SplashScreen.h"
#include "platform/Runtime.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneCommon.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

constexpr Color kBackdropColor{0.08f, 0.09f, 0.16f, 1.0f};
// Grown by a canvas each way, past the bars of another aspect.
constexpr UiPlace kBackdropPlace = UiPlace::Fill(Canvas::kReferenceResolution);
constexpr UiPlace kTitlePlace = UiPlace::At(UiAnchor::kCentre, {0.0f, 30.0f}, {1000.0f, 160.0f});
constexpr TextStyle kTitleStyle{128, {1.0f, 0.84f, 0.25f, 1.0f}};

void BuildTitle(Runtime& rt) {
  UiBuilder ui(rt);
  SceneObject& canvas = ui.CanvasRoot("SplashCanvas");
  ui.Picture("SplashBackdrop", canvas, kBackdropPlace, {}, kBackdropColor);
  ui.Text("SplashTitle", canvas, kTitlePlace, "Zorvane", kTitleStyle);
}

}  // namespace

void BuildSplashScene(Runtime& rt) {
  // BuildLevelLoader opens its own build inside this one, so the calls nest and each BeginBuild
  // needs its EndBuild.
  rt.BeginBuild();
  BuildTitle(rt);
  rt.CreateObject("SplashScreen").AddComponent<SplashScreen>();
  // kOpen runs the opening fade through during the build; the default would start the title under
  // black.
  BuildLevelLoader(rt, CurtainStart::kOpen);
  rt.EndBuild();
}

}  // namespace zorvane
