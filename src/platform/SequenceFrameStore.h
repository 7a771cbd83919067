#pragma once
// Recycles coroutine frames by size class so that sequences started in steady
// play reuse memory instead of allocating. Main thread only.
#include <cstddef>

namespace zorvane {

class SequenceFrameStore {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;
  // Frames currently handed out; for tests and leak checks.
  static std::size_t FramesInUse();
};

}  // namespace zorvane
