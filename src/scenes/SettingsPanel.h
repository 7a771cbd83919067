#pragma once
// The settings pop-up's content: a row of three toggles, "Music", "Sound"
// and "Vibrations", white while on and red while off, and the
// AudioController behind them.
//
// Objects: "SettingsToggles" with the children "MusicToggle",
// "SoundToggle" and "VibrationsToggle" (each with a "...Caption" label),
// and the root "AudioController", which is active from the scene's first
// frame even while the pop-up is hidden, so the stored settings apply from
// the start.
#include "platform/Math.h"

namespace zorvane {

class AudioController;
class Runtime;
class SceneObject;

// Builds the toggles as a child of panel (a UI element), centred offset
// canvas units from the panel's centre within size canvas units, and wires
// them to a new AudioController on the runtime's mixer. Opens its own
// build, so a test may call it directly.
AudioController& BuildSettingsPanel(Runtime& runtime, SceneObject& panel, Vec2 offset, Vec2 size);

}  // namespace zorvane
