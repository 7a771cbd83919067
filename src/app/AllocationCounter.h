#pragma once
// Counts the process's heap allocations. AllocationCounter.cpp replaces the
// global operator new and delete (every form: sized, array, aligned,
// nothrow) with versions that count and forward to malloc/free, so the
// sanitizers still see every block. Linked into the game and the tests.
#include <cstdint>

namespace zorvane {

// Allocations made through any global operator new since the process
// started; safe from any thread.
std::uint64_t AllocationCount();

}  // namespace zorvane
