#pragma once
// The first-in-first-out queue of idle copies of one pool template: a ring
// buffer that only allocates when it holds more copies than ever before,
// that is, when the pool has grown. Holds plain pointers; the runtime owns
// the objects. Given the runtime's BlockPool, the ring lives there and a
// scene built again reuses the last one's memory.
#include <cstddef>
#include <vector>

#include "platform/BlockPoolAllocator.h"

namespace zorvane {

class SceneObject;

class PoolQueue {
 public:
  // The ring on the heap.
  PoolQueue() = default;
  explicit PoolQueue(BlockPool& blocks) : ring_(BlockPoolAllocator<SceneObject*>(blocks)) {}

  bool Empty() const { return size_ == 0; }
  std::size_t Size() const { return size_; }
  bool Contains(const SceneObject* object) const;

  // Puts the object at the tail.
  void Push(SceneObject* object);
  // Takes the object at the head; nullptr when empty.
  SceneObject* Pop();
  void Clear();

 private:
  void Grow();

  std::vector<SceneObject*, BlockPoolAllocator<SceneObject*>> ring_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

}  // namespace zorvane
