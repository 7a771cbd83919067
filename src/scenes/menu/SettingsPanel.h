#pragma once
// The settings drawer of the home panel: a card ("SettingsPanel") that the
// settings button slides in from beyond the right edge and out again
// (SettingsBtn, animator states "SettingsOn" / "SettingsOff"), holding three
// switches, "Music", "Sound" and "Vibrations", each saying "On" or "Off" on
// a white (on) or red (off) pill, and the AudioController behind them.
//
// Objects: "SettingsPanel" with "SettingsPanelTitle" and "SettingsToggles",
// whose rows hold "MusicToggle", "SoundToggle" and "VibrationsToggle" (each
// button's caption is its On / Off state, "...Caption") beside their names
// "MusicName", "SoundName" and "VibrationsName"; and the root
// "AudioController", which is active from the scene's first frame, so the
// stored settings apply from the start.
#include "platform/Math.h"

namespace zorvane {

class AudioController;
class Runtime;
class SceneObject;
class SettingsBtn;
class UiBuilder;

// Builds the drawer, slid out, inside dock (a UI element it fills when slid
// in); returns its SettingsBtn, for the settings button to call.
SettingsBtn& BuildSettingsDrawer(UiBuilder& ui, SceneObject& dock);

// Builds the switches alone as a child of panel (a UI element), a column
// centred offset canvas units from the panel's centre within size canvas
// units, and wires them to a new AudioController on the runtime's mixer.
// Opens its own build, so a test may call it directly.
AudioController& BuildSettingsToggles(Runtime& runtime, SceneObject& panel, Vec2 offset, Vec2 size);

}  // namespace zorvane
