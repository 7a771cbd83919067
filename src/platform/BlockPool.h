#pragma once
// Memory for the scene objects, their components and their short lists,
// kept by the runtime across scene loads: a block given back when a scene
// goes is handed out again when the next scene asks for one of its size, so
// a scene built again (a restart) takes almost nothing new from the heap.
// Only memory is reused: every object is constructed afresh in its block.
//
// Blocks come in size classes of kGranule bytes up to kLargest, carved from
// slabs taken from the heap; larger or more aligned blocks go to the heap as
// usual. Slabs are given back only when the pool goes, after everything in
// them. One thread. Under AddressSanitizer a free block is poisoned, so that
// a pointer left into a scene that has gone is still caught until its block
// is handed out again.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace zorvane {

class BlockPool {
 public:
  static constexpr std::size_t kGranule = 16;
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kSlabBytes = std::size_t{64} * 1024;

  BlockPool() = default;
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* Allocate(std::size_t bytes, std::size_t alignment);
  // bytes and alignment as given to Allocate.
  void Deallocate(void* block, std::size_t bytes, std::size_t alignment) noexcept;

  // Slabs taken from the heap so far.
  std::size_t Slabs() const { return slabs_.size(); }

 private:
  static constexpr std::size_t kClasses = kLargest / kGranule;

  static bool Pooled(std::size_t bytes, std::size_t alignment) {
    return bytes <= kLargest && alignment <= kGranule;
  }
  static std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGranule; }
  void* Carve(std::size_t size);

  // Per class, the free blocks, last freed on top; each list holds room for
  // every block of its class ever carved, so giving one back never
  // allocates.
  std::array<std::vector<void*>, kClasses> free_;
  std::array<std::size_t, kClasses> carved_{};
  std::vector<std::byte*> slabs_;
  std::byte* cursor_ = nullptr;
  std::size_t left_ = 0;  // bytes from cursor_ to the end of its slab
};

}  // namespace zorvane
