/*
 * Replaces the global operator new and delete so that each successful new adds one to a shared
 * counter and, while tracing is on, writes a backtrace to standard error. The throwing forms go
 * straight to Allocate or AllocateAligned, the nothrow forms through wrappers that turn an
 * exception into null. Blocks come from malloc or aligned_alloc, so every delete is a plain free.
 * CountingProbe hands other code the way to read the counter and, if the environment asks, to
 * switch tracing.
 */
#include "app/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string_view>

namespace zorvane {
namespace {

constexpr int kTraceDepth = 32;
constexpr std::string_view kTraceHeader = "zorvane: heap allocation in a measured frame\n";

// Both are constant-initialised, so a new run by another file's static initialiser already finds
// them ready. Relaxed order is enough, as no other data is published through them.
std::atomic<std::uint64_t> allocations{0};
std::atomic<bool> tracing{false};

void TraceCaller() {
  // A backtrace that allocated would otherwise trace itself without end.
  static thread_local bool inside = false;
  if (inside) return;
  inside = true;
  void* frames[kTraceDepth];
  const int depth = backtrace(frames, kTraceDepth);
  // write and backtrace_symbols_fd go straight to the descriptor; backtrace_symbols would call
  // malloc for its result. If the header cannot be written, the frames are skipped.
  if (write(STDERR_FILENO, kTraceHeader.data(), kTraceHeader.size()) >= 0) {
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  }
  inside = false;
}

// Called after a block was obtained, so failed attempts that go on to the new-handler are not
// counted.
void Counted() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (tracing.load(std::memory_order_relaxed)) TraceCaller();
}

// The standard's contract for operator new: retry through the new-handler
// until it gives up, then throw.
void* Allocate(std::size_t size) {
  // malloc(0) may return null, which the loop would take for lack of memory, while new must give a
  // real pointer.
  if (size == 0) size = 1;
  for (;;) {
    if (void* block = std::malloc(size)) {
      Counted();
      return block;
    }
    // Fetched anew each round, because a handler may free memory, install another handler or
    // throw.
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants the size to be a multiple of the alignment.
  std::size_t rounded = size == 0 ? align : (size + align - 1) / align * align;
  // Size 20 with alignment 16 rounds to 32. Near the largest size_t the sum wraps around and the
  // result falls below size, which is caught here.
  if (rounded < size) throw std::bad_alloc();
  for (;;) {
    if (void* block = std::aligned_alloc(align, rounded)) {
      Counted();
      return block;
    }
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

// Runs the same retry loop, so the new-handler still gets its chance before null is returned.
void* AllocateNoThrow(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}

void* AllocateAlignedNoThrow(std::size_t size, std::align_val_t alignment) noexcept {
  try {
    return AllocateAligned(size, alignment);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void TraceAllocations(bool on) { tracing.store(on, std::memory_order_relaxed); }

AllocationProbe CountingProbe() {
  AllocationProbe probe;
  probe.count = &AllocationCount;
  const char* trap = std::getenv(kTrapAllocationsVariable);
  // Just the exact value "1" sets trace; otherwise the field keeps AllocationProbe's default.
  if (trap != nullptr && std::string_view(trap) == "1") probe.trace = &TraceAllocations;
  return probe;
}

}  // namespace zorvane

using zorvane::Allocate;
using zorvane::AllocateAligned;
using zorvane::AllocateAlignedNoThrow;
using zorvane::AllocateNoThrow;

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAlignedNoThrow(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAlignedNoThrow(size, a);
}

// free needs neither size nor alignment and ignores null, so all delete forms share it.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
