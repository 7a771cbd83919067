#include "scenes/SceneCommon.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/LevelLoader.h"
#include "core/Tutorial.h"
#include "core/TutorialCaption.h"
#include "platform/Runtime.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/GameAudio.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

constexpr Color kCovered{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kOpen{0.0f, 0.0f, 0.0f, 0.0f};
// Stretched far past the canvas so the bars beside a canvas of another
// aspect than the screen are covered too.
constexpr UiPlace kBeyondScreen =
    UiPlace::Fill({Canvas::kReferenceResolution.x * 4.0f, Canvas::kReferenceResolution.y * 4.0f});

// The tutorial panel, in canvas units from its centre.
constexpr Color kPanelColor{0.06f, 0.07f, 0.12f, 0.94f};
constexpr UiPlace kTitlePlace = UiPlace::At(UiAnchor::kCentre, {0.0f, 312.0f}, {800.0f, 64.0f});
constexpr TextStyle kTitleStyle{48, {1.0f, 1.0f, 1.0f, 1.0f}};
constexpr UiPlace kPagePlace = UiPlace::At(UiAnchor::kCentre, {0.0f, 50.0f}, {800.0f, 450.0f});
// Between the page and the controls: what to press, on the device in use.
constexpr UiPlace kCaptionPlace = UiPlace::At(UiAnchor::kCentre, {0.0f, -208.0f}, {1180.0f, 52.0f});
constexpr TextStyle kCaptionStyle{30, {1.0f, 0.93f, 0.7f, 1.0f}};
// Per page (kTutorialPages), for a mouse or touch, a keyboard, a gamepad.
const std::vector<TutorialCaption::Captions>& TutorialCaptions() {
  static const std::vector<TutorialCaption::Captions> captions{
      {"Left click or tap the left half to jump, again in the air to jump twice",
       "Space to jump, again in the air to jump twice", "A to jump, again in the air to jump twice"},
      {"Right click or tap the right half for the next shape", "Right for the next shape",
       "X or B for the next shape"},
      {"A gate's icon is the shape it lets through: match it for a gem",
       "A gate's icon is the shape it lets through: Right to match it",
       "A gate's icon is the shape it lets through: X or B to match it"},
      {"A spring pad with your shape's icon launches you; in another shape it shows spikes",
       "A spring pad with your shape's icon launches you: Right to match it",
       "A spring pad with your shape's icon launches you: X or B to match it"},
  };
  return captions;
}
// Next and Play take turns on the right, Never show again sits on the left.
constexpr UiPlace kRightButtonPlace = UiPlace::At(UiAnchor::kCentre, {220.0f, -290.0f}, {340.0f, 90.0f});
constexpr UiPlace kLeftButtonPlace = UiPlace::At(UiAnchor::kCentre, {-220.0f, -290.0f}, {340.0f, 90.0f});
constexpr TextStyle kButtonText{36, {1.0f, 1.0f, 1.0f, 1.0f}};
constexpr ButtonStyle kGoStyle{{0.18f, 0.66f, 0.32f, 1.0f}, kButtonText};
// Smaller, so "Never show again" keeps a margin inside its button.
constexpr ButtonStyle kQuietStyle{{0.32f, 0.33f, 0.40f, 1.0f}, {28, {1.0f, 1.0f, 1.0f, 1.0f}}};

AnimatorState CurtainState(std::string_view name, Color from, Color to, std::function<void()> onEnd) {
  AnimatorState state;
  state.name = std::string(name);
  state.duration = kCurtainFadeSeconds;
  state.onEnd = std::move(onEnd);
  state.animates.color = ColorTrack{from, to};
  return state;
}

Animator& BuildCurtain(UiBuilder& ui, LevelLoader& loader, CurtainStart start) {
  SceneObject& canvas = ui.CanvasRoot("FadeCurtainCanvas", kCurtainSortingOrder);
  SceneObject& curtain = ui.Panel("FadeCurtain", canvas, kBeyondScreen, kCovered);
  Image& image = *curtain.GetComponent<Image>();

  auto& anim = curtain.AddComponent<Animator>();
  anim.clock = AnimatorClock::kRealSeconds;
  // Declared first, so it is the state the scene starts in.
  anim.AddState(
      CurtainState(LevelLoader::kFadeOut, kCovered, kOpen, [&image] { image.blocksInput = false; }));
  anim.AddState(CurtainState(LevelLoader::kFadeIn, kOpen, kCovered, [&image, &loader] {
    image.blocksInput = true;
    loader.FaderDone();
  }));
  anim.AddState(CurtainState(LevelLoader::kEndFade, kOpen, kCovered, [&image] { image.blocksInput = true; }));
  if (start == CurtainStart::kOpen) anim.Advance(kCurtainFadeSeconds);
  return anim;
}

Tutorial& BuildTutorialPanel(UiBuilder& ui, LevelLoader& loader) {
  SceneObject& panel = ui.CanvasRoot("TutorialPanel", kTutorialSortingOrder);
  auto& tutorial = panel.AddComponent<Tutorial>();
  tutorial.levelLoader = &loader;
  tutorial.androidImages.assign(kTutorialPages.begin(), kTutorialPages.end());

  ui.Panel("TutorialBackdrop", panel, kBeyondScreen, kPanelColor);
  ui.Text("TutorialTitle", panel, kTitlePlace, "How to play", kTitleStyle);
  tutorial.tutImage = &ui.Picture("TutorialPage", panel, kPagePlace, {});
  auto& caption = panel.AddComponent<TutorialCaption>();
  caption.tutorial = &tutorial;
  caption.caption = &ui.Text("TutorialCaption", panel, kCaptionPlace, {}, kCaptionStyle);
  caption.captions = TutorialCaptions();

  Button& next = ui.Control("TutorialNextBtn", panel, kRightButtonPlace, "Next", kGoStyle,
                            [&tutorial] { tutorial.NextBtn(); });
  Button& play = ui.Control("TutorialPlayBtn", panel, kRightButtonPlace, "Play", kGoStyle,
                            [&tutorial] { tutorial.PlayBtn(); });
  Button& never = ui.Control("TutorialNeverShowAgainBtn", panel, kLeftButtonPlace, "Never show again",
                             kQuietStyle, [&tutorial] { tutorial.NeverShowAgainBtn(); });
  // Enter, Space and A go on from the first press.
  next.defaultControl = true;
  play.defaultControl = true;
  play.Object().SetActive(false);
  never.Object().SetActive(false);
  tutorial.btns = {&next.Object(), &play.Object(), &never.Object()};
  caption.next = &next;
  caption.play = &play;

  panel.SetActive(false);
  return tutorial;
}

}  // namespace

LevelLoaderObjects BuildLevelLoader(Runtime& runtime, CurtainStart start) {
  // One batch, so every component sees its fields set when it is created,
  // also when a test builds this outside a scene load.
  runtime.BeginBuild();
  SceneObject& loaderObject = runtime.CreateObject("LevelLoader");
  auto& loader = loaderObject.AddComponent<LevelLoader>();
  UiBuilder ui(runtime);
  Animator& curtain = BuildCurtain(ui, loader, start);
  Tutorial& tutorial = BuildTutorialPanel(ui, loader);
  loader.anim = &curtain;
  loader.loadTutorialGO = &tutorial.Object();
  // Every scene brings the audio manager, so the game has sound whichever
  // scene it starts in; only the first one stays.
  BuildAudioManager(runtime);
  runtime.EndBuild();
  return {loader, curtain, tutorial, tutorial.Object()};
}

}  // namespace zorvane
