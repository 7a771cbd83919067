#pragma once
// The three stored settings ("Music", "Sound", "Vibrations": 1 switched
// off, 0 or missing on) and what they mean for the mixer. Shared by the
// settings panel, which changes them, and the audio manager, which applies
// the stored ones as soon as the process has sound, before any panel exists.
#include <string_view>

namespace zorvane {

class AudioMixer;
class PreferenceStore;

class AudioSettings {
 public:
  AudioSettings() = delete;

  static constexpr float kMutedDecibels = -80.0f;
  static constexpr float kOnDecibels = 0.0f;
  // The mixer parameters the music and effect sources play through.
  static constexpr std::string_view kMusicParameter = "Music";
  static constexpr std::string_view kSoundParameter = "Sound";

  // A key never stored reads as a fresh install: on.
  static bool IsOn(const PreferenceStore& store, std::string_view key);
  static float Decibels(bool on) { return on ? kOnDecibels : kMutedDecibels; }
  // Mixer "Music" and "Sound" set from the stored "Music" and "Sound".
  static void ApplyStored(const PreferenceStore& store, AudioMixer& mixer);
};

}  // namespace zorvane
