#pragma once
// What the SDL backends draw and play, handed to them by the app: the
// backends hold the means (the atlas builder, the window, the synthesizer
// and the mixer), the game's content says what they show and sound.
#include <cstdint>

#include "platform/audio/ClipBank.h"
#include "platform/sdl/ArtRegistry.h"
#include "platform/sdl/ArtSetQueue.h"

namespace zorvane {

// What draws the window: the GL renderer, or the game's own rasteriser on
// the CPU (see SoftCanvas.h); kAuto takes the rasteriser where GL would
// itself run on the CPU (see SoftwareGl.h).
enum class WindowDrawing : std::uint8_t { kAuto, kGl, kCpu };

struct BackendContent {
  ArtRegistry art;  // every sprite, rendered into the atlas at start-up
  ArtDraw icon;     // the window's icon, drawn into a square box; may be empty
  ClipBank sounds;  // what the audio output can play
  // A scene drawn with no art (plain panels and text), which can show while
  // the art is being painted; -1 for none. A launch into it (startScene)
  // shows its first picture at once.
  int bareScene = -1;
  int startScene = -1;
  // The art sets besides set 0 each scene shows; empty: all art is painted
  // at start-up, as one.
  SceneArtSets artSets;
};

}  // namespace zorvane
