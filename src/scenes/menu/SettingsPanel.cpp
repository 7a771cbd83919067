#include "scenes/menu/SettingsPanel.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "menu/AudioController.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioOutput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MenuScene.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/menu/MenuPanelFrame.h"
#include "scenes/ui/UiBuilder.h"
#include "scenes/ui/UiRow.h"

namespace zorvane {
namespace {

// Each toggle takes a third of the row, less a gap, and most of its height.
constexpr float kToggleWidthShare = 0.3f;
constexpr float kToggleHeightShare = 0.6f;
// Dark, so the caption reads on the white and on the red look alike.
constexpr ButtonStyle kToggleStyle{AudioController::kOnColor, {32, {0.08f, 0.09f, 0.16f, 1.0f}}};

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
static_assert(AudioController::kMusicButton == 0 && AudioController::kSoundButton == 1 &&
              AudioController::kVibrationButton == 2);

}  // namespace

AudioController& BuildSettingsToggles(Runtime& rt, SceneObject& panel, Vec2 offset, Vec2 size) {
  rt.BeginBuild();
  UiBuilder ui(rt);
  AudioController& controller = rt.CreateObject("AudioController").AddComponent<AudioController>();
  if (AudioOutput* output = rt.Services().audio) controller.m_Mixer = &output->Mixer();

  SceneObject& row = ui.Element("SettingsToggles", panel, UiPlace::At(UiAnchor::kCentre, offset, size));
  const Vec2 toggleSize{size.x * kToggleWidthShare, size.y * kToggleHeightShare};
  const float third = size.x / static_cast<float>(kToggles.size());
  const UiRow toggles = UiRow::Centred(UiPlace::At(UiAnchor::kCentre, {}, toggleSize), {third, 0.0f},
                                       static_cast<int>(kToggles.size()));
  for (std::size_t i = 0; i < kToggles.size(); ++i) {
    const auto flip = kToggles[i].flip;
    Button& toggle =
        ui.Control(kToggles[i].name, row, toggles.Place(static_cast<int>(i)), kToggles[i].caption,
                   kToggleStyle, [&controller, flip] { (controller.*flip)(); });
    controller.btns[i] = toggle.Object().GetComponent<Image>();
  }
  rt.EndBuild();
  return controller;
}

SceneObject& BuildSettingsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas) {
  SceneObject& panel =
      MenuPanelFrame::Popup(ui, menu, canvas, "SettingsPanel", "Settings", MenuPanel::kSettings);
  const UiPlace& toggles = MenuLook::kPopupContentPlace;
  BuildSettingsToggles(ui.Rt(), panel, toggles.offset, toggles.size);
  return panel;
}

}  // namespace zorvane
