/*
 * Keeps started coroutines in start order, resumes those that are due and destroys their frames.
 * Stopping or finishing only marks an entry; Compact removes it once no sequence is running and no
 * pass walks the list, so a sequence can stop itself or start others while it runs.
 */
#include "platform/SequenceRunner.h"

#include <algorithm>

#include "platform/Time.h"

namespace zorvane {
namespace {
constexpr std::size_t kReservedSequences = 512;
}

SequenceRunner::SequenceRunner(const Time& time) : time_(time) { entries_.reserve(kReservedSequences); }

SequenceRunner::~SequenceRunner() {
  for (Entry& e : entries_) e.handle.destroy();
}

void SequenceRunner::Start(Component& owner, Sequence sequence) {
  Sequence::Handle handle = sequence.Release();
  if (!handle) return;
  handle.promise().runner = this;
  // Listed before it runs, so that a StopAll from inside it finds it.
  entries_.push_back({handle, &owner, false});
  // Start may be called from inside another sequence; restoring the outer handle keeps Busy true
  // until that one suspends.
  const Sequence::Handle outer = running_;
  running_ = handle;
  handle.resume();
  running_ = outer;
  if (handle.done()) {
    // Found again by address: Start may have been re-entered and grown the list.
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == handle; });
    it->stopped = true;
  }
  if (!Busy()) Compact();
}

void SequenceRunner::StopAll(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner == &owner) e.stopped = true;
  }
  if (!Busy()) Compact();
}

bool SequenceRunner::IsDue(const Sequence::promise_type& p) const {
  switch (p.waitKind) {
    case WaitKind::kFrame:
      return time_.FrameCount() > p.waitFrame;
    case WaitKind::kGameSeconds:
      // A wait of 0.5 seconds begun in frame 10 at game time 2.0 needs frame 11 or later and a
      // game time of at least 2.5.
      return time_.FrameCount() > p.waitFrame && time_.GameTime() >= p.waitUntil;
    case WaitKind::kRealSeconds:
      return time_.FrameCount() > p.waitFrame && time_.RealTime() >= p.waitUntil;
    case WaitKind::kNone:
      return true;
  }
  return true;
}

void SequenceRunner::ResumeDue() {
  inPass_ = true;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Tested at each turn, since a sequence resumed earlier in the pass may have stopped this one.
    if (entries_[i].stopped) continue;
    // Copied out because resuming may start sequences and reallocate entries_.
    Sequence::Handle handle = entries_[i].handle;
    if (!IsDue(handle.promise())) continue;
    running_ = handle;
    handle.resume();
    running_ = {};
    // Index still valid: entries are only appended during the pass.
    if (handle.done()) entries_[i].stopped = true;
  }
  inPass_ = false;
  Compact();
}

// In place and in order, without the temporary buffer a stable partition
// may allocate.
void SequenceRunner::Compact() {
  std::size_t kept = 0;
  for (Entry& e : entries_) {
    if (e.stopped) {
      e.handle.destroy();
    } else {
      // kept never passes the entry being read, so nothing unread is overwritten: from A, stopped
      // B and C, C moves to slot 1 and the size becomes 2.
      entries_[kept++] = e;
    }
  }
  entries_.resize(kept);
}

std::size_t SequenceRunner::RunningCount(const Component& owner) const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == &owner && !e.stopped; }));
}

std::size_t SequenceRunner::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace zorvane
