#pragma once
// The art sets besides set 0 (see ArtPattern::set) that a window paints
// only when a scene that shows them is active or being loaded: each set is
// painted once, on worker threads, and handed to the atlas when it is ready,
// or at once (waiting for it) when the scene on screen needs it.
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/sdl/ArtRegistry.h"
#include "platform/sdl/AtlasImage.h"

namespace zorvane {

class SpriteAtlas;

// The sets a scene shows besides set 0.
using SceneArtSets = std::function<std::vector<int>(int scene)>;

class ArtSetQueue {
 public:
  // registry must outlive the queue.
  ArtSetQueue(const ArtRegistry& registry, SceneArtSets setsOf);
  ~ArtSetQueue();
  ArtSetQueue(const ArtSetQueue&) = delete;
  ArtSetQueue& operator=(const ArtSetQueue&) = delete;

  // Starts painting the scene's sets not asked for before; nothing is
  // allocated for a scene seen before.
  void Prepare(int scene);
  // Hands atlas each set painted by now, and every set of scene `needed`
  // (-1 for none), waiting for those. True when a set of `needed` was
  // handed over now (its pages are still to upload). A set that could not
  // be painted is left out, with the reason in error.
  bool Deliver(SpriteAtlas& atlas, int needed, std::string& error);

 private:
  struct Job {
    int set;
    std::future<AtlasImage> art;
  };

  const std::vector<int>& SetsOf(int scene);
  bool Take(Job& job, SpriteAtlas& atlas, std::string& error);

  const ArtRegistry& registry_;
  SceneArtSets setsOf_;
  std::vector<std::vector<int>> byScene_;  // setsOf_ asked once per scene
  std::vector<char> known_;                // per scene: byScene_ filled
  std::vector<int> asked_;                 // sets painting or painted
  std::vector<Job> jobs_;                  // painting or ready, not yet handed over
  const std::vector<int> none_;
};

}  // namespace zorvane
