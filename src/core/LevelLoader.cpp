#include "core/LevelLoader.h"

#include <memory>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"

namespace zorvane {

void LevelLoader::OnEnabled() {
  EventBroker::loadLevel.Add(this, &LevelLoader::LoadLevel);
  EventBroker::fader.Add(this, &LevelLoader::FadeScene);
}

void LevelLoader::OnDisabled() {
  EventBroker::loadLevel.Remove(this, &LevelLoader::LoadLevel);
  EventBroker::fader.Remove(this, &LevelLoader::FadeScene);
}

void LevelLoader::LoadLevel(int level) {
  // The scene is on its way out from this request on: its controls must not
  // act again while the curtain is still clear (a second advert for a panel
  // that is going away, over the next run's count-in). The tutorial panel
  // lies in front of the curtain and keeps working.
  CoverControls();
  StartSequence(LoadScene(level));
}

void LevelLoader::FadeScene(bool fadeIn) { PlayCurtain(fadeIn ? kEndFade : kFadeOut); }

void LevelLoader::FaderDone() { canLoadScene = true; }

void LevelLoader::PlayBtn() {
  HideTutorial();
  canCloseTutorial = true;
}

void LevelLoader::NeverShowAgainBtn() {
  Rt().Services().store->SetInt(SaveKeys::kCantShowTutorial2, 1);
  HideTutorial();
  canCloseTutorial = true;
}

Sequence LevelLoader::LoadScene(int sceneIndex) {
  co_await NextFrame();
  PlayCurtain(kFadeIn);
  const std::shared_ptr<SceneLoad> load = Rt().Scenes().LoadInBackground(sceneIndex);
  // Music starts once per activation: the audio manager switches tracks at
  // every raise, and the rule below holds on every frame until the switch.
  bool released = false;
  while (!load->IsDone()) {
    // Loading the menu never shows the tutorial panel.
    if (TutorialSwitchedOff() || sceneIndex == SceneId::kMenu) {
      if (canLoadScene && !released) {
        load->AllowActivation(true);
        EventBroker::CallPlayMusic();
        released = true;
      }
    } else if (load->Progress() >= SceneLoad::kHeldProgress) {
      if (canLoadScene && loadTutorialGO != nullptr) loadTutorialGO->SetActive(true);
      if (canCloseTutorial && !released) {
        load->AllowActivation(true);
        EventBroker::CallPlayMusic();
        canCloseTutorial = false;
        released = true;
      }
    }
    co_await NextFrame();
  }
  if (load->Failed()) {
    // Nothing will replace this scene: open the curtain again once it has
    // closed, rather than leave the player in front of a blank screen.
    while (!canLoadScene) co_await NextFrame();
    PlayCurtain(kFadeOut);
  }
}

bool LevelLoader::TutorialSwitchedOff() const {
  const PreferenceStore& store = *Rt().Services().store;
  return store.HasKey(SaveKeys::kCantShowTutorial2) && store.GetInt(SaveKeys::kCantShowTutorial2) != 0;
}

void LevelLoader::HideTutorial() {
  if (loadTutorialGO != nullptr) loadTutorialGO->SetActive(false);
}

void LevelLoader::CoverControls() {
  if (anim == nullptr) return;
  if (Image* curtain = anim->Object().GetComponent<Image>()) curtain->blocksInput = true;
}

void LevelLoader::PlayCurtain(std::string_view state) {
  if (anim != nullptr) anim->Play(state);
}

}  // namespace zorvane
