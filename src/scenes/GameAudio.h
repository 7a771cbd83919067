#pragma once
// The game's audio manager as a scene holds it: one source per sound
// number and one looping source per music track, all children of the
// manager's object. Every scene builds one through BuildLevelLoader; only
// the first survives (see AudioManager).
//
// The clip names are those the window's audio output synthesizes; the sound
// numbers and their clips are SoundId (game/SoundIds.h), the music MusicId
// (game/MusicIds.h).
#include <array>
#include <string_view>
#include <vector>

#include "menu/AudioManager.h"

namespace zorvane {

class Runtime;

struct MusicTrack {
  std::string_view clip;
  AudioManager::MusicFor scenes;
};
// The menu's music for the splash and the menu, then each track theme's
// clips (TrackTheme::music) for its own scene, in level order.
std::vector<MusicTrack> MusicTracks();

// A root object "AudioManager" in the scene being built, with children
// "Music<k>" and "Sound<n>". Opens its own build, so a test may call it
// directly.
AudioManager& BuildAudioManager(Runtime& runtime);

}  // namespace zorvane
