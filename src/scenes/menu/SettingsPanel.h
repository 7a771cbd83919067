#pragma once
// Small menu MenuPanel::kSettings, a pop-up over the home panel: a row of
// three toggles, "Music", "Sound" and "Vibrations", white while on and red
// while off, and the AudioController behind them.
//
// Objects: "SettingsPanel" with "SettingsPanelTitle" and
// "SettingsPanelClose"; "SettingsToggles" with the children "MusicToggle",
// "SoundToggle" and "VibrationsToggle" (each with a "...Caption" label);
// and the root "AudioController", which is active from the scene's first
// frame even while the pop-up is hidden, so the stored settings apply from
// the start.
#include "platform/Math.h"

namespace zorvane {

class AudioController;
class MenuManager;
class Runtime;
class SceneObject;
class UiBuilder;

// Builds the pop-up, hidden, under the menu's canvas; returns its root.
SceneObject& BuildSettingsPanel(UiBuilder& ui, MenuManager& menu, SceneObject& canvas);

// Builds the toggles alone as a child of panel (a UI element), centred
// offset canvas units from the panel's centre within size canvas units, and
// wires them to a new AudioController on the runtime's mixer. Opens its own
// build, so a test may call it directly.
AudioController& BuildSettingsToggles(Runtime& runtime, SceneObject& panel, Vec2 offset, Vec2 size);

}  // namespace zorvane
