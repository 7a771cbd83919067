/*
 * Paints art sets in the background and hands them to the atlas on the thread that calls Deliver.
 * Prepare records a set in asked_ and starts its job; Deliver collects the job and drops it. A set
 * stays in asked_ afterwards, so it is not painted again, even if its painting failed.
 */
#include "platform/sdl/ArtSetQueue.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "platform/sdl/SpriteAtlas.h"

namespace zorvane {

ArtSetQueue::ArtSetQueue(const ArtRegistry& registry, SceneArtSets setsOf)
    : registry_(registry), setsOf_(std::move(setsOf)) {}

// The futures wait for their painting in their own destructors.
ArtSetQueue::~ArtSetQueue() = default;

// The reference points into byScene_ and may dangle once a higher scene number is asked for.
const std::vector<int>& ArtSetQueue::SetsOf(int scene) {
  if (scene < 0) return none_;
  const std::size_t index = static_cast<std::size_t>(scene);
  if (index >= known_.size()) {
    known_.resize(index + 1, 0);
    byScene_.resize(index + 1);
  }
  if (known_[index] == 0) {
    byScene_[index] = setsOf_ ? setsOf_(scene) : std::vector<int>();
    known_[index] = 1;
  }
  return byScene_[index];
}

void ArtSetQueue::Prepare(int scene) {
  for (const int set : SetsOf(scene)) {
    if (std::find(asked_.begin(), asked_.end(), set) != asked_.end()) continue;
    asked_.push_back(set);
    // The job reads the registry on another thread, so no pattern may be added while it runs.
    jobs_.push_back(
        {set, std::async(std::launch::async, [this, set] { return AtlasImage::RenderSet(registry_, set); })});
  }
}

bool ArtSetQueue::Take(Job& job, SpriteAtlas& atlas, std::string& error) {
  try {
    // get() waits for the painting and rethrows here what it threw.
    atlas.Add(job.art.get());
    return true;
  } catch (const std::exception& failure) {
    error = std::string("cannot paint the art: ") + failure.what();
    return false;
  }
}

bool ArtSetQueue::Deliver(SpriteAtlas& atlas, int needed, std::string& error) {
  Prepare(needed);
  if (jobs_.empty()) return false;
  const std::vector<int>& must = SetsOf(needed);
  bool handed = false;
  for (auto job = jobs_.begin(); job != jobs_.end();) {
    const bool wanted = std::find(must.begin(), must.end(), job->set) != must.end();
    // A zero wait only polls, so sets the scene does not need never hold up the frame.
    if (!wanted && job->art.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++job;
      continue;
    }
    if (Take(*job, atlas, error) && wanted) handed = true;
    job = jobs_.erase(job);
  }
  return handed;
}

}  // namespace zorvane
