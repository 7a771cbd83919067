#pragma once
// Ways to keep things in a BlockPool: BlockPoolAllocator for a standard
// container, MakePooled and PooledPtr for one object. A PooledPtr to a
// base class (Component) gives the whole object's block back. An allocator
// made without a pool takes from the heap, as std::allocator does; a
// container assigned or swapped takes the other's allocator along.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/BlockPool.h"

namespace zorvane {

template <class T>
class BlockPoolAllocator {
 public:
  using value_type = T;
  using propagate_on_container_copy_assignment = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  BlockPoolAllocator() noexcept = default;
  explicit BlockPoolAllocator(BlockPool& pool) noexcept : pool_(&pool) {}
  template <class U>
  BlockPoolAllocator(const BlockPoolAllocator<U>& other) noexcept : pool_(other.Pool()) {}

  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    if (pool_ == nullptr) return std::allocator<T>().allocate(n);
    return static_cast<T*>(pool_->Allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept {
    if (pool_ == nullptr) return std::allocator<T>().deallocate(block, n);
    pool_->Deallocate(block, n * sizeof(T), alignof(T));
  }

  // Null for the heap.
  BlockPool* Pool() const noexcept { return pool_; }
  template <class U>
  bool operator==(const BlockPoolAllocator<U>& other) const noexcept {
    return pool_ == other.Pool();
  }

 private:
  BlockPool* pool_ = nullptr;
};

// Destroys the object (through its virtual destructor, for a base pointer)
// and gives its block back.
struct PooledDelete {
  BlockPool* pool = nullptr;
  std::uint32_t bytes = 0;
  std::uint32_t alignment = 0;

  template <class T>
  void operator()(T* object) const noexcept {
    void* block = object;
    if constexpr (std::is_polymorphic_v<T>) block = dynamic_cast<void*>(object);
    object->~T();
    pool->Deallocate(block, bytes, alignment);
  }
};

template <class T>
using PooledPtr = std::unique_ptr<T, PooledDelete>;

template <class T, class... Args>
PooledPtr<T> MakePooled(BlockPool& pool, Args&&... args) {
  void* block = pool.Allocate(sizeof(T), alignof(T));
  T* object = nullptr;
  try {
    object = ::new (block) T(std::forward<Args>(args)...);
  } catch (...) {
    pool.Deallocate(block, sizeof(T), alignof(T));
    throw;
  }
  return PooledPtr<T>(object, PooledDelete{&pool, sizeof(T), alignof(T)});
}

}  // namespace zorvane
