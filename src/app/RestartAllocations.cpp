/*
 * Adds up the heap allocations of the frames a restart spans. SceneLeaving starts a count,
 * TrackStarted marks it as ending, and AfterFrame adds each frame's number and, once the mark is
 * set, publishes the list with the new entry.
 */
#include "app/RestartAllocations.h"

#include <span>

#include "core/EventBroker.h"
#include "game/SceneIds.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"

namespace zorvane {

RestartAllocations::RestartAllocations(Runtime& rt) : rt_(rt) {
  list_ = &rt.GetMetrics().Get(kRestartAllocations);
  // Made as long as it will ever be, so that no later list allocates.
  list_->SetList(counts_);
  list_->SetList({});
  EventBroker::loadLevel.Add(this, &RestartAllocations::SceneLeaving);
  EventBroker::startGame.Add(this, &RestartAllocations::TrackStarted);
}

RestartAllocations::~RestartAllocations() {
  EventBroker::loadLevel.Remove(this, &RestartAllocations::SceneLeaving);
  EventBroker::startGame.Remove(this, &RestartAllocations::TrackStarted);
}

void RestartAllocations::SceneLeaving(int level) {
  const int playing = rt_.Scenes().ActiveScene();
  const bool restart = level == playing && playing >= SceneId::kFirstTrack;
  // Restart tapped twice counts from the first tap; anywhere else drops it.
  if (restart && measuring_) return;
  // Once kKept restarts are listed this stays false, which also keeps the index in AfterFrame
  // inside counts_.
  measuring_ = restart && restarts_ < kKept;
  endsThisFrame_ = false;
  sum_ = 0;
}

void RestartAllocations::TrackStarted() {
  // Only a mark, because the frame is still running: its allocations reach AfterFrame later and
  // belong to the sum.
  if (measuring_) endsThisFrame_ = true;
}

void RestartAllocations::AfterFrame(std::uint64_t allocations) {
  if (!measuring_) return;
  sum_ += allocations;
  if (!endsThisFrame_) return;
  counts_[restarts_++] = static_cast<std::int64_t>(sum_);
  list_->SetList(std::span<const std::int64_t>(counts_.data(), restarts_));
  measuring_ = false;
  endsThisFrame_ = false;
}

}  // namespace zorvane
