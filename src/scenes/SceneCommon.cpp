#include "scenes/SceneCommon.h"

#include <functional>
#include <string>
#include <utility>

#include "core/LevelLoader.h"
#include "core/Tutorial.h"
#include "platform/Runtime.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/GameAudio.h"

namespace zorvane {
namespace {

constexpr Color kCovered{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kOpen{0.0f, 0.0f, 0.0f, 0.0f};
// Stretched far past the canvas so the bars beside a canvas of another
// aspect than the screen are covered too.
constexpr Vec2 kBeyondScreen{Canvas::kReferenceResolution.x * 4.0f, Canvas::kReferenceResolution.y * 4.0f};

// The tutorial panel, in canvas units from its centre.
constexpr Color kPanelColor{0.06f, 0.07f, 0.12f, 0.94f};
constexpr Vec2 kTitlePosition{0.0f, 312.0f};
constexpr Vec2 kTitleSize{800.0f, 64.0f};
constexpr int kTitleFontSize = 48;
constexpr Vec2 kPagePosition{0.0f, 28.0f};
constexpr Vec2 kPageSize{880.0f, 495.0f};
constexpr Vec2 kButtonSize{340.0f, 90.0f};
constexpr float kButtonRow = -290.0f;
constexpr Vec2 kNextPosition{220.0f, kButtonRow};
constexpr Vec2 kPlayPosition{220.0f, kButtonRow};
constexpr Vec2 kNeverShowAgainPosition{-220.0f, kButtonRow};
constexpr Color kGoColor{0.18f, 0.66f, 0.32f, 1.0f};
constexpr Color kQuietColor{0.32f, 0.33f, 0.40f, 1.0f};
constexpr Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kButtonFontSize = 36;

void Place(SceneObject& object, Vec2 position, Vec2 size) {
  auto& placement = object.AddComponent<RectPlacement>();
  placement.anchoredPosition = position;
  placement.size = size;
}

void FillBeyondScreen(SceneObject& object) {
  auto& placement = object.AddComponent<RectPlacement>();
  placement.anchorMin = {0.0f, 0.0f};
  placement.anchorMax = {1.0f, 1.0f};
  placement.size = kBeyondScreen;
}

Label& AddText(Runtime& rt, SceneObject& parent, std::string_view text, int fontSize) {
  SceneObject& object = rt.CreateObject(std::string(parent.Name()) + "Text", &parent);
  auto& label = object.AddComponent<Label>(text);
  label.fontSize = fontSize;
  label.color = kTextColor;
  return label;
}

AnimatorState CurtainState(std::string_view name, Color from, Color to, std::function<void()> onEnd) {
  AnimatorState state;
  state.name = std::string(name);
  state.duration = kCurtainFadeSeconds;
  state.onEnd = std::move(onEnd);
  state.animates.color = ColorTrack{from, to};
  return state;
}

Animator& BuildCurtain(Runtime& rt, LevelLoader& loader, CurtainStart start) {
  SceneObject& canvasObject = rt.CreateObject("FadeCurtainCanvas");
  canvasObject.AddComponent<Canvas>().sortingOrder = kCurtainSortingOrder;

  SceneObject& curtain = rt.CreateObject("FadeCurtain", &canvasObject);
  FillBeyondScreen(curtain);
  auto& image = curtain.AddComponent<Image>();
  image.color = kCovered;
  image.blocksInput = true;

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

SceneObject& AddButton(Runtime& rt, SceneObject& panel, std::string name, std::string_view text,
                       Vec2 position, Color color, std::function<void()> onClick) {
  SceneObject& object = rt.CreateObject(std::move(name), &panel);
  Place(object, position, kButtonSize);
  object.AddComponent<Image>().color = color;
  object.AddComponent<Button>().onClick = std::move(onClick);
  AddText(rt, object, text, kButtonFontSize);
  return object;
}

Tutorial& BuildTutorialPanel(Runtime& rt, LevelLoader& loader) {
  SceneObject& panel = rt.CreateObject("TutorialPanel");
  panel.AddComponent<Canvas>().sortingOrder = kTutorialSortingOrder;
  auto& tutorial = panel.AddComponent<Tutorial>();
  tutorial.levelLoader = &loader;
  tutorial.androidImages.assign(kTutorialPages.begin(), kTutorialPages.end());

  SceneObject& backdrop = rt.CreateObject("TutorialBackdrop", &panel);
  FillBeyondScreen(backdrop);
  auto& backdropImage = backdrop.AddComponent<Image>();
  backdropImage.color = kPanelColor;
  backdropImage.blocksInput = true;

  SceneObject& title = rt.CreateObject("TutorialTitle", &panel);
  Place(title, kTitlePosition, kTitleSize);
  auto& titleText = title.AddComponent<Label>("How to play");
  titleText.fontSize = kTitleFontSize;
  titleText.color = kTextColor;

  SceneObject& page = rt.CreateObject("TutorialPage", &panel);
  Place(page, kPagePosition, kPageSize);
  tutorial.tutImage = &page.AddComponent<Image>();

  SceneObject& next = AddButton(rt, panel, "TutorialNextBtn", "Next", kNextPosition, kGoColor,
                                [&tutorial] { tutorial.NextBtn(); });
  SceneObject& play = AddButton(rt, panel, "TutorialPlayBtn", "Play", kPlayPosition, kGoColor,
                                [&tutorial] { tutorial.PlayBtn(); });
  SceneObject& never =
      AddButton(rt, panel, "TutorialNeverShowAgainBtn", "Never show again", kNeverShowAgainPosition,
                kQuietColor, [&tutorial] { tutorial.NeverShowAgainBtn(); });
  play.SetActive(false);
  never.SetActive(false);
  tutorial.btns = {&next, &play, &never};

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
  Animator& curtain = BuildCurtain(runtime, loader, start);
  Tutorial& tutorial = BuildTutorialPanel(runtime, loader);
  loader.anim = &curtain;
  loader.loadTutorialGO = &tutorial.Object();
  // Every scene brings the audio manager, so the game has sound whichever
  // scene it starts in; only the first one stays.
  BuildAudioManager(runtime);
  runtime.EndBuild();
  return {loader, curtain, tutorial, tutorial.Object()};
}

}  // namespace zorvane
