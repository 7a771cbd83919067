/*
 * Keeps the idle copies in a ring described by a head index and a size, with the tail worked out
 * from both. Push grows a full ring first, so the modulo never divides by zero.
 */
#include "game/PoolQueue.h"

namespace zorvane {
namespace {
constexpr std::size_t kFirstCapacity = 4;
}  // namespace

bool PoolQueue::Contains(const SceneObject* object) const {
  for (std::size_t i = 0; i < size_; ++i) {
    if (ring_[(head_ + i) % ring_.size()] == object) return true;
  }
  return false;
}

void PoolQueue::Push(SceneObject* object) {
  if (size_ == ring_.size()) Grow();
  // With capacity 4, head 3 and size 2, the entries sit in slots 3 and 0, and the new one goes to
  // (3 + 2) % 4 = 1.
  ring_[(head_ + size_) % ring_.size()] = object;
  ++size_;
}

SceneObject* PoolQueue::Pop() {
  if (size_ == 0) return nullptr;
  SceneObject* object = ring_[head_];
  ring_[head_] = nullptr;
  head_ = (head_ + 1) % ring_.size();
  --size_;
  return object;
}

void PoolQueue::Clear() {
  // Nulls the slots but keeps their number, so refilling to the same size needs no Grow.
  ring_.assign(ring_.size(), nullptr);
  head_ = 0;
  size_ = 0;
}

void PoolQueue::Grow() {
  // Unrolled into a fresh buffer so that the head starts at 0 again.
  decltype(ring_) bigger(ring_.empty() ? kFirstCapacity : ring_.size() * 2, nullptr, ring_.get_allocator());
  for (std::size_t i = 0; i < size_; ++i) bigger[i] = ring_[(head_ + i) % ring_.size()];
  ring_.swap(bigger);
  head_ = 0;
}

}  // namespace zorvane
