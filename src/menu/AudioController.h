#pragma once
// The settings panel's logic: three toggles for music, sound effects and
// vibration. Each setting is stored as an "off" flag ("Music", "Sound",
// "Vibrations": 1 off, 0 on) the moment it changes; music and sound are
// muted through the mixer parameters "Music" and "Sound" (-80 dB off, 0 dB
// on), and each toggle's image shows white while on and red while off.
//
// On its first frame the component reads the three stored settings and
// shows and applies them (SetMusicFromStart, SetSoundFromStart,
// SetVibrationFromStart, in that order). It belongs on an object that is
// active from the menu's first frame on, not inside the hidden panel, so
// the stored settings hold from the start.
//
// Scene set-up: `m_Mixer` the audio output's mixer (null: nothing to mute),
// `btns` the images of the music, sound and vibration toggles and
// `stateTexts` their On / Off labels (null entries are left alone). A
// setting never stored reads as on.
#include <array>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class AudioMixer;
class Image;
class Label;

class AudioController : public Component {
 public:
  static constexpr int kMusicButton = 0;
  static constexpr int kSoundButton = 1;
  static constexpr int kVibrationButton = 2;
  static constexpr Color kOnColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color kOffColor{1.0f, 0.0f, 0.0f, 1.0f};

  static constexpr std::string_view kOnText = "On";
  static constexpr std::string_view kOffText = "Off";
  // Dark on the white switch; light on the red one, where the painter rings
  // light text with its dark outline.
  static constexpr Color kOnTextColor{0.08f, 0.09f, 0.16f, 1.0f};
  static constexpr Color kOffTextColor{1.0f, 1.0f, 1.0f, 1.0f};

  AudioMixer* m_Mixer = nullptr;
  std::array<Image*, 3> btns{};
  // Optional: beside each toggle its state in words, kOnText or kOffText,
  // so it does not rest on colour alone.
  std::array<Label*, 3> stateTexts{};
  bool musicOn = true;
  bool soundOn = true;
  bool vibrationsOn = true;

  // Bound to the toggles; each flips its setting. Switching vibration on
  // buzzes the device once, as a sample of what it is.
  void MusicOn();
  void SoundOn();
  void VibrationsOn();

  void SetMusicFromStart();
  void SetSoundFromStart();
  void SetVibrationFromStart();

  void OnFirstFrame() override;

 private:
  // Shows and applies a mixer setting without storing it.
  void ShowMixerSetting(int button, bool on);
  void Store(std::string_view key, bool on);
  void Paint(int button, bool on);
};

}  // namespace zorvane
