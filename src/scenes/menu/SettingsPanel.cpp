/*
 * Builds the settings switches and the drawer that slides them in and out. The drawer measures its
 * dock, has the switches built in the space left under the title, then gets an animator and the
 * SettingsBtn that drives it. Each switch press goes straight to an AudioController method, and
 * the controller holds the switches' images and labels so it can show the state.
 */
#include "scenes/menu/SettingsPanel.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "menu/AudioController.h"
#include "menu/SettingsBtn.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioOutput.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/menu/MenuLook.h"
#include "scenes/ui/UiBands.h"
#include "scenes/ui/UiBuilder.h"

namespace zorvane {
namespace {

using namespace UiAnchor;
using namespace MenuLook;

// Each row: the icon, the setting's name, and its switch at the right end.
constexpr float kRowFill = 0.86f;
constexpr Vec2 kSwitchSize{100, 56};
constexpr float kIconShare = 0.72f;  // of the row's height
// The controller recolours the state's text with the switch.
constexpr ButtonStyle kSwitchStyle{AudioController::kOnColor, {30, AudioController::kOnTextColor}};
constexpr TextStyle kNameStyle{28, kTextColor, TextAlign::kLeft};

// One row of the column: name is the prefix of the row's object names, and flip is the controller
// method its switch calls.
struct Toggle {
  const char* name;
  std::string_view caption;
  const char* icon;
  void (AudioController::*flip)();
};
constexpr std::array<Toggle, 3> kToggles{{
    {"Music", "Music", "icon_music", &AudioController::MusicOn},
    {"Sound", "Sound", "icon_sound", &AudioController::SoundOn},
    {"Vibrations", "Vibrations", "icon_vibration", &AudioController::VibrationsOn},
}};
// Row i fills the controller's slot i, so the table must keep the order music, sound, vibrations.
// This checks the controller's indexes, not the table's order.
static_assert(AudioController::kMusicButton == 0 && AudioController::kSoundButton == 1 &&
              AudioController::kVibrationButton == 2);

// The drawer, placed in its dock: in when slid in, beyond the right edge
// (and shrunk to nothing, so no bar beside a wide canvas shows it) when out.
constexpr UiPlace kDrawerPlace = UiPlace::Fill();
constexpr Vec2 kInPosition{0, 0};
constexpr Vec2 kOutPosition{420, 0};
constexpr float kSlideSeconds = 0.22f;
constexpr UiPlace kDrawerTitlePlace = UiPlace::At(kTop, {0, -34}, {300, 50});
constexpr TextStyle kDrawerTitleStyle{36, kTextColor};
constexpr Vec2 kTogglesOffset{0, -26};
constexpr Vec2 kTogglesInset{24, 80};

}  // namespace

AudioController& BuildSettingsToggles(Runtime& rt, SceneObject& panel, Vec2 offset, Vec2 size) {
  // Pairs with EndBuild at the end; a return added in between would leave the build open.
  rt.BeginBuild();
  UiBuilder ui(rt);
  AudioController& controller = rt.CreateObject("AudioController").AddComponent<AudioController>();
  controller.m_Mixer = &rt.Services().audio->Mixer();

  SceneObject& column = ui.Element("SettingsToggles", panel, UiPlace::At(kCentre, offset, size));
  const int count = static_cast<int>(kToggles.size());
  // The same fill goes to UiBands::Row, so the contents match their band: with size.y 300, each of
  // three rows gets 86 of its 100 units, and the icon is about 62.
  const float rowHeight = size.y / static_cast<float>(count) * kRowFill;
  const float icon = rowHeight * kIconShare;
  for (std::size_t i = 0; i < kToggles.size(); ++i) {
    const Toggle& t = kToggles[i];
    SceneObject& row =
        ui.Element(std::string(t.name) + "Row", column, UiBands::Row(static_cast<int>(i), count, kRowFill));
    ui.Picture(std::string(t.name) + "Icon", row, UiPlace::Pinned(kLeft, kLeft, {0, 0}, {icon, icon}),
               t.icon);
    // The name takes the width between the icon, with a 12-unit gap, and the switch, so it ends
    // where the switch begins.
    ui.Text(std::string(t.name) + "Name", row,
            UiPlace::Pinned(kLeft, kLeft, {icon + 12, 0}, {size.x - icon - 12 - kSwitchSize.x, rowHeight}),
            t.caption, kNameStyle);
    // A copy for the handler, which outlives this loop pass.
    const auto flip = t.flip;
    Button& toggle =
        ui.Control(std::string(t.name) + "Toggle", row, UiPlace::Pinned(kRight, kRight, {0, 0}, kSwitchSize),
                   AudioController::kOnText, kSwitchStyle, [&controller, flip] { (controller.*flip)(); });
    controller.btns[i] = toggle.Object().GetComponent<Image>();
    controller.stateTexts[i] = toggle.Object().GetComponentInChildren<Label>();
  }
  rt.EndBuild();
  return controller;
}

SettingsBtn& BuildSettingsDrawer(UiBuilder& ui, SceneObject& dock) {
  SceneObject& drawer = ui.Panel("SettingsPanel", dock, kDrawerPlace, kCardColor);
  ui.Text("SettingsPanelTitle", drawer, kDrawerTitlePlace, "Settings", kDrawerTitleStyle);
  // The dock must carry a RectPlacement with a fixed size, as the switches' size is worked out
  // from it.
  const Vec2 dockSize = dock.GetComponent<RectPlacement>()->size;
  // The side inset counts twice, the height inset once. A 400 x 400 dock gives 352 x 320; moved
  // down 26, that leaves 66 units above for the title, which ends at 59, and 14 below.
  BuildSettingsToggles(ui.Rt(), drawer, kTogglesOffset,
                       {dockSize.x - 2 * kTogglesInset.x, dockSize.y - kTogglesInset.y});

  // The drawer is not switched off like the framed panels; its scale and position alone hide it.
  Animator& anim = drawer.AddComponent<Animator>();
  // The first state plays from the start: out of sight.
  anim.AddState(
      {.name = "SettingsHidden",
       .animates = {.scale = Vec2Track{{0, 0}, {0, 0}}, .position = Vec2Track{kOutPosition, kOutPosition}}});
  // State names come from SettingsBtn, so the states it plays are the ones defined here.
  anim.AddState({.name = std::string(SettingsBtn::kOnState),
                 .duration = kSlideSeconds,
                 .animates = {.scale = Vec2Track{{0.6f, 0.6f}, {1, 1}},
                              .position = Vec2Track{kOutPosition, kInPosition}}});
  // Starts from the pose where the slide in ends, and ends in the pose of "SettingsHidden", so a
  // closed drawer looks the same as one never opened.
  anim.AddState(
      {.name = std::string(SettingsBtn::kOffState),
       .duration = kSlideSeconds,
       .animates = {.scale = Vec2Track{{1, 1}, {0, 0}}, .position = Vec2Track{kInPosition, kOutPosition}}});
  SettingsBtn& button = drawer.AddComponent<SettingsBtn>();
  button.anim = &anim;
  return button;
}

}  // namespace zorvane
