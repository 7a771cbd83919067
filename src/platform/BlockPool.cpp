/*
 * Serves small blocks from one free list per size class and carves new ones from slabs when a list
 * is empty. Deallocate works out the class again from its arguments, so a different size could put
 * the block in the wrong list.
 */
#include "platform/BlockPool.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <new>

namespace zorvane {
namespace {
constexpr std::size_t kFirstListRoom = 64;
constexpr std::align_val_t kSlabAlignment{BlockPool::kGranule};
}  // namespace

BlockPool::~BlockPool() {
  for (std::byte* slab : slabs_) {
    // Free blocks in the slab are still poisoned, and the heap must get it back clear.
    ASAN_UNPOISON_MEMORY_REGION(slab, kSlabBytes);
    ::operator delete(slab, kSlabAlignment);
  }
}

void* BlockPool::Allocate(std::size_t bytes, std::size_t alignment) {
  if (!Pooled(bytes, alignment))
    return ::operator new (bytes, std::align_val_t{std::max(alignment, kGranule)});
  // Sizes round up to whole granules: 17 bytes gives class 1 and a 32-byte block, 0 bytes gives
  // class 0 and 16.
  const std::size_t c = ClassOf(bytes);
  const std::size_t size = (c + 1) * kGranule;
  std::vector<void*>& free = free_[c];
  if (!free.empty()) {
    void* block = free.back();
    free.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    return block;
  }
  // Room in the list first: if that throws, nothing is lost.
  if (free.capacity() <= carved_[c]) free.reserve(std::max(kFirstListRoom, free.capacity() * 2));
  void* block = Carve(size);
  ++carved_[c];
  return block;
}

void BlockPool::Deallocate(void* block, std::size_t bytes, std::size_t alignment) noexcept {
  if (block == nullptr) return;
  if (!Pooled(bytes, alignment)) {
    ::operator delete (block, std::align_val_t{std::max(alignment, kGranule)});
    return;
  }
  const std::size_t c = ClassOf(bytes);
  ASAN_POISON_MEMORY_REGION(block, (c + 1) * kGranule);
  free_[c].push_back(block);  // never grows: see Allocate
}

void* BlockPool::Carve(std::size_t size) {
  if (left_ < size) {
    // Reserving first means push_back cannot throw and leak the new slab.
    slabs_.reserve(slabs_.size() + 1);
    auto* slab = static_cast<std::byte*>(::operator new(kSlabBytes, kSlabAlignment));
    ASAN_POISON_MEMORY_REGION(slab, kSlabBytes);
    slabs_.push_back(slab);
    // Any tail of the previous slab stays unused from here on.
    cursor_ = slab;
    left_ = kSlabBytes;
  }
  void* block = cursor_;
  cursor_ += size;
  left_ -= size;
  ASAN_UNPOISON_MEMORY_REGION(block, size);
  return block;
}

}  // namespace zorvane
