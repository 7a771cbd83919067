#pragma once
// Changes scenes behind the fade curtain. Every scene holds one; each raise
// of `loadLevel` starts a LoadScene sequence that closes the curtain
// ("FadeIn"), loads the target scene in the background and lets it replace
// this one once the curtain is closed and, for a track while the tutorial is
// on, once the player has closed the tutorial panel. It also serves the
// menu backdrop's `fader` raises.
//
// A load raises `playMusic` once, when it lets the new scene in. A load of a
// scene index that is not registered changes nothing: the curtain opens
// again once it has closed.
//
// Scene set-up: `anim` is the curtain's animator, with the states "FadeIn",
// "EndFade" and "FadeOut"; the end of "FadeIn" must call FaderDone, or no
// load from this scene ever completes. If its object has an Image, that
// image takes every press from the moment a load is asked for, so nothing
// under the curtain reacts while it closes; "FadeOut" lets presses through
// again. `loadTutorialGO` is the tutorial panel, switched off when the scene
// is built.
#include <string_view>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class Animator;
class SceneObject;

class LevelLoader : public Component {
 public:
  // Curtain states.
  static constexpr std::string_view kFadeIn = "FadeIn";
  static constexpr std::string_view kEndFade = "EndFade";
  static constexpr std::string_view kFadeOut = "FadeOut";

  Animator* anim = nullptr;
  // True once the curtain's "FadeIn" has ended in this scene; never cleared.
  bool canLoadScene = false;
  SceneObject* loadTutorialGO = nullptr;
  // Set by the tutorial panel's buttons; consumed by the load it releases.
  bool canCloseTutorial = false;

  // Handler of `loadLevel`: starts a LoadScene sequence for that scene index.
  void LoadLevel(int level);
  // Handler of `fader`: "EndFade" (closes the curtain) when fadeIn is true,
  // "FadeOut" (opens it) when false.
  void FadeScene(bool fadeIn);
  // Called by the curtain at the end of "FadeIn".
  void FaderDone();
  // The tutorial panel's play control: hides the panel and releases the load.
  void PlayBtn();
  // The same, and the tutorial stays off for every later track load.
  void NeverShowAgainBtn();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Sequence LoadScene(int sceneIndex);
  bool TutorialSwitchedOff() const;
  void HideTutorial();
  void CoverControls();
  void PlayCurtain(std::string_view state);
};

}  // namespace zorvane
