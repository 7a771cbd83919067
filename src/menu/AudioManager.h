#pragma once
// Plays the background music and the sound effects, for the whole process.
//
// The first audio manager created becomes `instance` and its object (a
// root) is kept across scene loads; a copy created while that one lives
// destroys its own object at once and never subscribes. Every scene brings
// one, so the game has sound whichever scene it starts in. The instance
// also applies the stored "Music" and "Sound" settings to the mixer when it
// takes over, so muted music stays muted from the first frame on.
//
// Effects: PlaySound(n), the handler of `playSound`, plays `sounds[n]` from
// its beginning, muted or not (muting is the mixer's business); numbers
// outside the list and empty entries are ignored.
//
// Music: exactly one source of `music` is enabled at a time, and an enabled
// one plays (the sources loop and play when enabled). `musicFor[k]` names
// the scenes track k belongs to (a range of scene indices: the splash and
// the menu, or one track theme's scene); a switch draws uniformly among the
// tracks of the scene on screen (the same one may come again), or among all
// of them when none belongs there. On its first frame the manager switches at
// once. PlayMusic, the handler of `playMusic`, which the scene loader raises
// just before the scene it loads replaces the current one, makes the switch
// on the manager's next frame, when that scene is on screen. Should a scene
// of the other kind appear with no raise at all (a late activation), the
// manager switches to its music on its own.
//
// Scene set-up: `music`, `musicFor` (one entry per track; missing entries
// count as kMenuScenes) and `sounds` (at least the eight sound numbers). The
// music sources are children of the manager's object, so they live as long.
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace zorvane {

class AudioSource;

class AudioManager : public Component {
 public:
  // The scenes a music track belongs to: scene indices first..last.
  struct MusicFor {
    int first = 0;
    int last = 0;
    constexpr bool Holds(int scene) const { return scene >= first && scene <= last; }
    constexpr bool operator==(const MusicFor&) const = default;
  };
  // The splash and the menu.
  static constexpr MusicFor kMenuScenes{0, 1};

  // The living audio manager; null before the first and after it is gone.
  static inline AudioManager* instance = nullptr;

  std::vector<AudioSource*> music;
  std::vector<MusicFor> musicFor;
  std::vector<AudioSource*> sounds;

  ~AudioManager() override;

  void PlaySound(int soundID);
  void PlayMusic();

  // Index into `music` of the enabled track; -1 before the first switch.
  int CurrentTrack() const { return current_; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void SwitchMusic();
  MusicFor TrackScenes(std::size_t track) const;
  bool HasTrackFor(int scene) const;

  bool switchDue_ = false;
  int current_ = -1;
};

}  // namespace zorvane
