/*
 * Holds one surviving manager per process, which plays effects on request and keeps music that
 * suits the active scene. Events arrive through EventBroker while the component is enabled:
 * PlaySound acts at once, PlayMusic only sets a flag that OnFrame consumes. Each switch goes
 * through SwitchMusic, which alone changes current_.
 */
#include "menu/AudioManager.h"

#include "core/EventBroker.h"
#include "menu/AudioSettings.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"

namespace zorvane {

AudioManager::~AudioManager() {
  // The test keeps a discarded copy from clearing the pointer to the surviving manager.
  if (instance == this) instance = nullptr;
}

void AudioManager::OnCreated() {
  // An instance whose object is already destroyed does not count, so a new manager can take over
  // from it.
  if (instance != nullptr && instance != this && !instance->Object().IsDestroyed()) {
    Rt().Destroy(Object());
    return;
  }
  instance = this;
  Object().KeepAcrossSceneLoads();
  AudioSettings::ApplyStored(*Rt().Services().store, Rt().Services().audio->Mixer());
}

void AudioManager::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void AudioManager::OnEnabled() {
  EventBroker::playSound.Add(this, &AudioManager::PlaySound);
  EventBroker::playMusic.Add(this, &AudioManager::PlayMusic);
}

void AudioManager::OnDisabled() {
  EventBroker::playSound.Remove(this, &AudioManager::PlaySound);
  EventBroker::playMusic.Remove(this, &AudioManager::PlayMusic);
}

void AudioManager::OnFirstFrame() { SwitchMusic(); }

void AudioManager::OnFrame() {
  if (switchDue_) {
    switchDue_ = false;
    SwitchMusic();
    return;
  }
  const int scene = Rt().Scenes().ActiveScene();
  // A negative current_ must not reach the cast. Requiring a fitting track keeps a scene without
  // one from causing a new draw every frame.
  if (current_ >= 0 && !TrackScenes(static_cast<std::size_t>(current_)).Holds(scene) && HasTrackFor(scene))
    SwitchMusic();
}

void AudioManager::PlaySound(int soundID) {
  if (soundID < 0 || static_cast<std::size_t>(soundID) >= sounds.size()) return;
  if (AudioSource* sound = sounds[static_cast<std::size_t>(soundID)]) sound->Play();
}

void AudioManager::PlayMusic() { switchDue_ = true; }

void AudioManager::SwitchMusic() {
  // Switching all tracks off first leaves at most one enabled, and turns even a redrawn track off
  // and on again.
  for (AudioSource* track : music) {
    if (track != nullptr) track->SetEnabled(false);
  }
  current_ = -1;
  if (music.empty()) return;
  const int scene = Rt().Scenes().ActiveScene();
  const bool anyFits = HasTrackFor(scene);
  int fitting = 0;
  for (std::size_t k = 0; k < music.size(); ++k) fitting += !anyFits || TrackScenes(k).Holds(scene);
  // fitting is at least 1 here, and the draw must stay below it for the loop to find a track. With
  // tracks for scenes 0-1, 2-2 and 0-1 in scene 0, fitting is 2; a pick of 1 passes track 0, skips
  // track 1 and lands on track 2.
  int pick = Rt().GetRandom().Range(0, fitting);
  for (std::size_t k = 0; k < music.size(); ++k) {
    if (anyFits && !TrackScenes(k).Holds(scene)) continue;
    if (pick-- == 0) {
      current_ = static_cast<int>(k);
      break;
    }
  }
  if (AudioSource* track = music[static_cast<std::size_t>(current_)]) track->SetEnabled(true);
}

AudioManager::MusicFor AudioManager::TrackScenes(std::size_t track) const {
  return track < musicFor.size() ? musicFor[track] : kMenuScenes;
}

bool AudioManager::HasTrackFor(int scene) const {
  for (std::size_t k = 0; k < music.size(); ++k) {
    if (TrackScenes(k).Holds(scene)) return true;
  }
  return false;
}

}  // namespace zorvane
