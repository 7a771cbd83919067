/*
 * Checks the pool that serves small requests by size class and keeps returned blocks for reuse.
 * The first tests call it directly; later ones reach it through a container allocator and through
 * pooled pointers, where the size and address must still be right when a block comes back. Slabs()
 * is the main witness: zero means no slab was needed, and an unchanged number means that returned
 * blocks covered the new requests.
 */
#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/BlockPoolAllocator.h"

namespace zorvane {
namespace {

TEST(BlockPoolTest, ABlockGivenBackIsHandedOutAgainForAnySizeOfItsClass) {
  BlockPool pool;
  void* first = pool.Allocate(40, 8);
  pool.Deallocate(first, 40, 8);
  EXPECT_EQ(pool.Allocate(33, 8), first) << "33 and 40 bytes share the 48-byte class";
  void* other = pool.Allocate(40, 8);
  EXPECT_NE(other, first) << "a block in use is not handed out twice";
  void* larger = pool.Allocate(100, 8);
  EXPECT_NE(larger, first);
  EXPECT_NE(larger, other);
}

TEST(BlockPoolTest, BlocksAreAlignedAndDoNotOverlap) {
  BlockPool pool;
  struct Taken {
    std::byte* at;
    std::size_t bytes;
  };
  std::vector<Taken> taken;
  // Nothing is given back during the loop, so all seven blocks are live at once. The sizes mix
  // tiny and large and include 16 and 17, on either side of a multiple of the alignment.
  for (std::size_t bytes : {1, 16, 17, 200, 1024, 8, 999}) {
    auto* block = static_cast<std::byte*>(pool.Allocate(bytes, 16));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << bytes;
    std::memset(block, 0xAB, bytes);
    // Two ranges are disjoint when one ends at or before the start of the other.
    for (const Taken& t : taken) EXPECT_TRUE(block + bytes <= t.at || t.at + t.bytes <= block) << bytes;
    taken.push_back({block, bytes});
  }
}

TEST(BlockPoolTest, LargeAndOveralignedBlocksGoToTheHeap) {
  BlockPool pool;
  void* large = pool.Allocate(BlockPool::kLargest + 1, 8);
  // Small enough by size; the 64-byte alignment alone sends it to the heap.
  void* aligned = pool.Allocate(64, 64);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 64, 0u);
  EXPECT_EQ(pool.Slabs(), 0u);
  pool.Deallocate(large, BlockPool::kLargest + 1, 8);
  pool.Deallocate(aligned, 64, 64);
}

TEST(BlockPoolTest, TheSameMixTakenAgainNeedsNoNewSlab) {
  BlockPool pool;
  std::vector<void*> blocks;
  auto takeAll = [&] {
    // Sizes cycle through nine steps, 16, 40, 64 and so on up to 208. giveAll works out each size
    // again from the index, so blocks must stay in the order they were taken.
    for (std::size_t i = 0; i < 5000; ++i) blocks.push_back(pool.Allocate(16 + (i % 9) * 24, 8));
  };
  auto giveAll = [&] {
    for (std::size_t i = 0; i < blocks.size(); ++i) pool.Deallocate(blocks[i], 16 + (i % 9) * 24, 8);
    blocks.clear();
  };
  takeAll();
  const std::size_t slabs = pool.Slabs();
  // Makes sure the first round really outgrew one slab; otherwise the equal count after the second
  // round would prove little.
  EXPECT_GT(slabs, 1u);
  giveAll();
  takeAll();
  EXPECT_EQ(pool.Slabs(), slabs);
  giveAll();
}

TEST(BlockPoolTest, AContainerKeepsItsElementsInThePool) {
  BlockPool pool;
  {
    std::vector<int, BlockPoolAllocator<int>> numbers{BlockPoolAllocator<int>(pool)};
    for (int i = 0; i < 100; ++i) numbers.push_back(i);
    EXPECT_EQ(numbers[99], 99);
  }
  // The vector is already destroyed here, so the slab stays with the pool after its blocks come
  // back. The several buffers taken while growing to 100 ints all fitted in that one slab.
  EXPECT_EQ(pool.Slabs(), 1u);
}

TEST(BlockPoolTest, AContainerWithoutAPoolUsesTheHeapAndAssignmentCarriesThePoolAlong) {
  using Numbers = std::vector<int, BlockPoolAllocator<int>>;
  // Declared before the containers so that it outlives them: they give their memory back to it
  // when destroyed.
  BlockPool pool;
  Numbers onHeap;
  onHeap.assign(10, 1);
  EXPECT_EQ(onHeap.get_allocator().Pool(), nullptr);
  EXPECT_EQ(pool.Slabs(), 0u);

  Numbers pooled{BlockPoolAllocator<int>(pool)};
  pooled.assign(10, 2);
  // The allocator has to move along with the buffer. If it stayed behind, the vector would have to
  // move the elements one by one into memory from its own allocator.
  onHeap = std::move(pooled);
  EXPECT_EQ(onHeap.get_allocator().Pool(), &pool) << "the list now lives where its elements do";
  EXPECT_EQ(onHeap, Numbers(10, 2));
  onHeap.reserve(100);
  EXPECT_EQ(pool.Slabs(), 1u);
}

TEST(BlockPoolTest, APooledObjectThroughItsBaseIsDestroyedWhole) {
  struct Base {
    virtual ~Base() = default;
  };
  // Polymorphic too, so that it comes first and Base further in.
  struct Other {
    virtual ~Other() = default;
    std::int64_t padding[3] = {};
  };
  struct Derived : Other, Base {
    explicit Derived(int& destroyed) : destroyed_(destroyed) {}
    ~Derived() override { ++destroyed_; }
    int& destroyed_;
  };
  BlockPool pool;
  int destroyed = 0;
  void* block = nullptr;
  {
    PooledPtr<Derived> made = MakePooled<Derived>(pool, destroyed);
    block = made.get();
    // From here only a Base pointer is held, and it doesn't point to the start of the block. The
    // deleter must still run Derived's destructor and return the original address with Derived's
    // full size, which the last two checks confirm.
    PooledPtr<Base> base = std::move(made);
    EXPECT_NE(static_cast<void*>(base.get()), block) << "the base sits inside the block, not at its start";
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(pool.Allocate(sizeof(Derived), alignof(Derived)), block) << "the whole block came back";
}

#if defined(__SANITIZE_ADDRESS__)
TEST(BlockPoolTest, AFreeBlockIsPoisonedUntilHandedOutAgain) {
  BlockPool pool;
  void* block = pool.Allocate(64, 8);
  EXPECT_FALSE(__asan_address_is_poisoned(block));
  pool.Deallocate(block, 64, 8);
  EXPECT_TRUE(__asan_address_is_poisoned(block));
  // Byte 63 is the last of the 64, so both ends of the block are checked, not only its start.
  EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(block) + 63));
  EXPECT_EQ(pool.Allocate(64, 8), block);
  EXPECT_FALSE(__asan_address_is_poisoned(static_cast<char*>(block) + 63));
}
#endif

}  // namespace
}  // namespace zorvane
