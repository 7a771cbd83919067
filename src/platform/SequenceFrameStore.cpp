#include "platform/SequenceFrameStore.h"

#include <array>
#include <new>

namespace zorvane {
namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClassCount = 64;  // frames up to 4 KiB are recycled

struct FreeFrame {
  FreeFrame* next;
};

// The one process-wide free list; coroutine frames cannot reach a runtime
// from operator new, and frames are interchangeable between runtimes.
struct Store {
  std::array<FreeFrame*, kClassCount> freeLists{};
  std::size_t inUse = 0;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

}  // namespace

void* SequenceFrameStore::Allocate(std::size_t size) {
  Store& store = TheStore();
  ++store.inUse;
  const std::size_t cls = ClassOf(size);
  if (cls >= kClassCount) return ::operator new(size);
  if (FreeFrame* frame = store.freeLists[cls]) {
    store.freeLists[cls] = frame->next;
    return frame;
  }
  return ::operator new((cls + 1) * kClassBytes);
}

void SequenceFrameStore::Free(void* frame, std::size_t size) noexcept {
  Store& store = TheStore();
  --store.inUse;
  const std::size_t cls = ClassOf(size);
  if (cls >= kClassCount) {
    ::operator delete(frame);
    return;
  }
  auto* node = static_cast<FreeFrame*>(frame);
  node->next = store.freeLists[cls];
  store.freeLists[cls] = node;
}

std::size_t SequenceFrameStore::FramesInUse() { return TheStore().inUse; }

}  // namespace zorvane
