/*
 * Builds a centred row of toggle buttons from one table and ties them to a new AudioController.
 * Each table entry supplies an object name, a caption and the controller method its click runs.
 * The controller is created first, because the click handlers capture it by reference and it
 * receives each button's Image in table order. It sits outside the panel, while the row is the
 * panel's child.
 */
#include "scenes/SettingsPanel.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "menu/AudioController.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioOutput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

// Each toggle takes a third of the row, less a gap, and most of its height.
constexpr float kToggleWidthShare = 0.3f;
constexpr float kToggleHeightShare = 0.6f;
constexpr int kCaptionFont = 32;
// Dark, so the caption reads on the white and on the red look alike.
constexpr Color kCaptionColor{0.08f, 0.09f, 0.16f, 1.0f};

struct Toggle {
  const char* name;
  std::string_view caption;
  void (AudioController::*flip)();
};
constexpr std::array<Toggle, 3> kToggles{{
    {"MusicToggle", "Music", &AudioController::MusicOn},
    {"SoundToggle", "Sound", &AudioController::SoundOn},
    {"VibrationsToggle", "Vibrations", &AudioController::VibrationsOn},
}};
// The table index is also the index into the controller's btns, so reordering kToggles alone would
// pair an image with the wrong setting.
static_assert(AudioController::kMusicButton == 0 && AudioController::kSoundButton == 1 &&
              AudioController::kVibrationButton == 2);

Image& BuildToggle(Runtime& rt, SceneObject& row, const Toggle& toggle, float x, Vec2 size,
                   AudioController& controller) {
  SceneObject& object = rt.CreateObject(toggle.name, &row);
  RectPlacement& place = object.AddComponent<RectPlacement>();
  place.anchoredPosition = {x, 0.0f};
  place.size = size;
  Image& image = object.AddComponent<Image>();
  image.color = AudioController::kOnColor;
  const auto flip = toggle.flip;
  object.AddComponent<Button>().onClick = [&controller, flip] { (controller.*flip)(); };

  SceneObject& caption = rt.CreateObject(std::string(toggle.name) + "Caption", &object);
  Label& label = caption.AddComponent<Label>(toggle.caption);
  label.fontSize = kCaptionFont;
  label.color = kCaptionColor;
  return image;
}

}  // namespace

AudioController& BuildSettingsPanel(Runtime& rt, SceneObject& panel, Vec2 offset, Vec2 size) {
  rt.BeginBuild();
  AudioController& controller = rt.CreateObject("AudioController").AddComponent<AudioController>();
  // Without an audio service m_Mixer keeps its initial value, and the toggles are still built.
  if (AudioOutput* output = rt.Services().audio) controller.m_Mixer = &output->Mixer();

  SceneObject& row = rt.CreateObject("SettingsToggles", &panel);
  RectPlacement& place = row.AddComponent<RectPlacement>();
  place.anchoredPosition = offset;
  place.size = size;
  const float third = size.x / static_cast<float>(kToggles.size());
  const Vec2 toggleSize{size.x * kToggleWidthShare, size.y * kToggleHeightShare};
  for (std::size_t i = 0; i < kToggles.size(); ++i) {
    // Centres the row on its middle entry: with a width of 900, third is 300 and x runs -300, 0,
    // 300. Each toggle is then 270 wide, which leaves gaps of 30.
    const float x = (static_cast<float>(i) - static_cast<float>(kToggles.size() - 1) / 2.0f) * third;
    controller.btns[i] = &BuildToggle(rt, row, kToggles[i], x, toggleSize, controller);
  }
  rt.EndBuild();
  return controller;
}

}  // namespace zorvane
