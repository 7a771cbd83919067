/*
 * Keeps three on/off flags in step with the preference store, the mixer and the toggle widgets. At
 * start each flag is read from the store and shown but not written back; a tap flips the flag,
 * stores it and shows it. Music and sound go through ShowMixerSetting, which sets the mixer and
 * then paints, while vibration goes straight to Paint.
 */
#include "menu/AudioController.h"

#include "game/SaveKeys.h"
#include "menu/AudioSettings.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioMixer.h"
#include "platform/services/Vibrator.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zorvane {

void AudioController::OnFirstFrame() {
  SetMusicFromStart();
  SetSoundFromStart();
  SetVibrationFromStart();
}

void AudioController::SetMusicFromStart() {
  musicOn = AudioSettings::IsOn(*Rt().Services().store, SaveKeys::kMusic);
  ShowMixerSetting(kMusicButton, musicOn);
}

void AudioController::SetSoundFromStart() {
  soundOn = AudioSettings::IsOn(*Rt().Services().store, SaveKeys::kSound);
  ShowMixerSetting(kSoundButton, soundOn);
}

void AudioController::SetVibrationFromStart() {
  vibrationsOn = AudioSettings::IsOn(*Rt().Services().store, SaveKeys::kVibrations);
  Paint(kVibrationButton, vibrationsOn);
}

void AudioController::MusicOn() {
  // Flips the flag in memory without rereading the store, so the start-up read must come first for
  // a tap to reverse the stored setting.
  musicOn = !musicOn;
  ShowMixerSetting(kMusicButton, musicOn);
  Store(SaveKeys::kMusic, musicOn);
}

void AudioController::SoundOn() {
  soundOn = !soundOn;
  ShowMixerSetting(kSoundButton, soundOn);
  Store(SaveKeys::kSound, soundOn);
}

void AudioController::VibrationsOn() {
  vibrationsOn = !vibrationsOn;
  Store(SaveKeys::kVibrations, vibrationsOn);
  if (vibrationsOn) Rt().Services().vibrator->Vibrate();
  Paint(kVibrationButton, vibrationsOn);
}

void AudioController::ShowMixerSetting(int button, bool on) {
  if (m_Mixer != nullptr) {
    // Any button but kMusicButton selects the sound parameter, so vibration must not come through
    // here.
    const std::string_view parameter =
        button == kMusicButton ? AudioSettings::kMusicParameter : AudioSettings::kSoundParameter;
    m_Mixer->SetFloat(parameter, AudioSettings::Decibels(on));
  }
  Paint(button, on);
}

// The stored flag is inverted: on writes 0, off writes 1, as IsOn reads it.
void AudioController::Store(std::string_view key, bool on) { Rt().Services().store->SetInt(key, on ? 0 : 1); }

// button indexes both three-entry arrays, so it must be 0 to 2.
void AudioController::Paint(int button, bool on) {
  if (Image* image = btns[static_cast<std::size_t>(button)]) image->color = on ? kOnColor : kOffColor;
  if (Label* state = stateTexts[static_cast<std::size_t>(button)]) {
    state->SetText(on ? kOnText : kOffText);
    state->color = on ? kOnTextColor : kOffTextColor;
  }
}

}  // namespace zorvane
