/*
 * Builds the audio manager's object and hangs one child source under it for each music track and
 * each sound clip, then hands the manager pointers to them. Order carries the meaning: a track's
 * place in the list from MusicTracks is its place in the manager's music, and a sound's place in
 * SoundId::kClips is its place in the manager's sounds.
 */
#include "scenes/GameAudio.h"

#include <string>
#include <utility>

#include "game/MusicIds.h"
#include "game/SoundIds.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioSource.h"
#include "scenes/TrackThemes.h"

namespace zorvane {
namespace {

// The clips are made loud enough for their role; the mixer and the
// settings do the rest.
constexpr float kMusicVolume = 1.0f;
constexpr float kSoundVolume = 1.0f;

AudioSource& AddSource(Runtime& rt, SceneObject& parent, std::string name, std::string_view clip) {
  SceneObject& object = rt.CreateObject(std::move(name), &parent);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip = std::string(clip);
  return source;
}

}  // namespace

std::vector<MusicTrack> MusicTracks() {
  std::vector<MusicTrack> tracks{{MusicId::kMenu, AudioManager::kMenuScenes}};
  for (int level = 0; level < kTrackThemeCount; ++level) {
    const int scene = TrackThemes::SceneOf(level);
    for (const std::string_view clip : TrackThemes::ForLevel(level).music) {
      // A theme's blank music entries make no track, so the clips after them move up a place. The
      // same scene fills both fields, tying the clip to that one scene.
      if (!clip.empty()) tracks.push_back({clip, {scene, scene}});
    }
  }
  return tracks;
}

AudioManager& BuildAudioManager(Runtime& rt) {
  rt.BeginBuild();
  SceneObject& object = rt.CreateObject("AudioManager");
  AudioManager& manager = object.AddComponent<AudioManager>();
  const std::vector<MusicTrack> tracks = MusicTracks();
  for (std::size_t k = 0; k < tracks.size(); ++k) {
    AudioSource& track = AddSource(rt, object, "Music" + std::to_string(k), tracks[k].clip);
    track.group = AudioGroup::kMusic;
    track.loop = true;
    track.playOnEnable = true;
    track.volume = kMusicVolume;
    // Off until the manager picks it.
    track.SetEnabled(false);
    // The two lists run in parallel: musicFor[k] tells where music[k] plays, so they must grow
    // together.
    manager.music.push_back(&track);
    manager.musicFor.push_back(tracks[k].scenes);
  }
  for (std::size_t n = 0; n < SoundId::kClips.size(); ++n) {
    AudioSource& sound = AddSource(rt, object, "Sound" + std::to_string(n), SoundId::kClips[n]);
    sound.group = AudioGroup::kSound;
    sound.volume = kSoundVolume;
    manager.sounds.push_back(&sound);
  }
  rt.EndBuild();
  return manager;
}

}  // namespace zorvane
