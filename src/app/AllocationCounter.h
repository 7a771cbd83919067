#pragma once
// Counts the process's heap allocations. AllocationCounter.cpp replaces the
// global operator new and delete (every form: sized, array, aligned,
// nothrow) with versions that count and forward to malloc/free, so the
// sanitizers still see every block. Linked into the game and the tests.
#include <cstdint>

#include "platform/PlatformServices.h"

namespace zorvane {

// The environment variable that makes CountingProbe trace: set to 1, every
// allocation in a measured frame (play_frame_allocations) prints its
// backtrace on stderr.
inline constexpr char kTrapAllocationsVariable[] = "ZORVANE_TRAP_ALLOCATIONS";

// Allocations made through any global operator new since the process
// started; safe from any thread.
std::uint64_t AllocationCount();

// While on, every counted allocation also writes a line and the backtrace of
// its caller to stderr (backtrace_symbols_fd: the executable's offsets, which
// addr2line -f -C -e <binary> turns into names). Other threads' allocations
// in that time are traced too.
void TraceAllocations(bool on);

// The counter for the platform: AllocationCount, and TraceAllocations when
// kTrapAllocationsVariable is "1" at the time of the call.
AllocationProbe CountingProbe();

}  // namespace zorvane
