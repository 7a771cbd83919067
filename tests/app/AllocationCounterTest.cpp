/*
 * Checks that heap allocations are counted and, on request, traced. The counting tests read
 * AllocationCount() before and after a piece of code and judge only the difference, so whatever
 * the process allocated earlier does not matter. Pointers pass through Escape, which keeps the
 * measured allocation in the compiled program. The tests that switch on tracing or change the
 * environment variable undo that before they end, as later tests run in the same process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/AllocationCounter.h"

namespace zorvane {
namespace {

// Keeps the optimiser from dropping a new/delete pair it can see through.
void Escape(void* p) { asm volatile("" : : "g"(p) : "memory"); }

// Over-aligned on purpose: where the default alignment for new is below 64, as the usual 16 is, a
// new-expression for this type picks the overloads that take std::align_val_t.
struct alignas(64) Wide {
  char bytes[64];
};

// Each callable must allocate exactly once, since the test expects a difference of 1.
struct Form {
  const char* name;
  std::function<void()> allocateAndFree;
};

TEST(AllocationCounter, EveryFormOfNewIsCountedOnce) {
  const std::vector<Form> forms = {
      {"new",
       [] {
         int* p = new int(1);
         Escape(p);
         delete p;
       }},
      {"new[]",
       [] {
         int* p = new int[8];
         Escape(p);
         delete[] p;
       }},
      {"nothrow new",
       [] {
         int* p = new (std::nothrow) int(1);
         Escape(p);
         delete p;
       }},
      {"nothrow new[]",
       [] {
         int* p = new (std::nothrow) int[8];
         Escape(p);
         delete[] p;
       }},
      {"aligned new",
       [] {
         Wide* p = new Wide();
         Escape(p);
         delete p;
       }},
      {"aligned new[]",
       [] {
         Wide* p = new Wide[3];
         Escape(p);
         delete[] p;
       }},
      {"aligned nothrow new",
       [] {
         Wide* p = new (std::nothrow) Wide();
         Escape(p);
         delete p;
       }},
      {"aligned nothrow new[]",
       [] {
         Wide* p = new (std::nothrow) Wide[3];
         Escape(p);
         delete[] p;
       }},
      {"operator new sized delete",
       [] {
         void* p = ::operator new(40);
         Escape(p);
         ::operator delete(p, 40);
       }},
      {"operator new zero bytes",
       [] {
         // A request for zero bytes still returns a non-null pointer that has to be freed, so it
         // counts like any other.
         void* p = ::operator new(0);
         Escape(p);
         ::operator delete(p);
       }},
      {"aligned operator new sized delete",
       [] {
         // The size is not a multiple of the alignment; operator new has to accept that.
         void* p = ::operator new (100, std::align_val_t{256});
         Escape(p);
         ::operator delete (p, 100, std::align_val_t{256});
       }},
  };
  for (const Form& form : forms) {
    // Read after the list is built, so the allocations of the vector and its std::function objects
    // stay outside the difference.
    const std::uint64_t before = AllocationCount();
    form.allocateAndFree();
    EXPECT_EQ(AllocationCount() - before, 1u) << form.name;
  }
}

TEST(AllocationCounter, AlignedBlocksHonourTheirAlignment) {
  for (std::size_t align : {16u, 64u, 256u, 4096u}) {
    // None of these sizes is a multiple of any of the alignments, and they lie on both sides of
    // most of them.
    for (std::size_t size : {1u, 100u, 5000u}) {
      void* p = ::operator new (size, std::align_val_t{align});
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % align, 0u) << align << " " << size;
      ::operator delete (p, std::align_val_t{align});
    }
  }
}

TEST(AllocationCounter, LibraryContainersGoThroughTheCounter) {
  const std::uint64_t before = AllocationCount();
  std::string text(200, 'x');  // past the small-string buffer
  Escape(text.data());
  // Only growth is asked for, as the number of allocations a string makes is up to the library.
  EXPECT_GT(AllocationCount(), before);
}

TEST(AllocationCounter, CodeThatDoesNotAllocateLeavesTheCountAlone) {
  std::vector<int> reused;
  // The one allocation happens here, before the count is read. The 64 pushes fit the reserved
  // capacity, and clear() keeps it.
  reused.reserve(64);
  const std::uint64_t before = AllocationCount();
  for (int i = 0; i < 64; ++i) reused.push_back(i);
  reused.clear();
  EXPECT_EQ(AllocationCount(), before);
}

int Occurrences(const std::string& text, std::string_view part) {
  int count = 0;
  // Resumes one character past each match, so overlapping matches count too: "aa" occurs twice in
  // "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(AllocationCounter, ATracedAllocationWritesItsBacktraceOnStderr) {
  ::testing::internal::CaptureStderr();
  TraceAllocations(true);
  int* traced = new int(1);
  Escape(traced);
  delete traced;
  TraceAllocations(false);
  // Made with tracing off again, so the single "heap allocation" expected below must come from the
  // first block.
  int* quiet = new int(2);
  Escape(quiet);
  delete quiet;
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(Occurrences(err, "heap allocation"), 1) << err;
  EXPECT_GT(Occurrences(err, "zorvane_tests("), 2) << "frames of the test binary: " << err;
}

TEST(AllocationCounter, TheProbeTracesOnlyUnderTheTrapVariableSetTo1) {
  const char* saved = std::getenv(kTrapAllocationsVariable);
  // Copied because setenv and unsetenv may invalidate the text getenv returned. Afterwards the old
  // pointer is only compared with null.
  const std::string savedValue = saved != nullptr ? saved : "";
  struct Case {
    const char* value;  // null: unset
    bool traces;
  };
  for (const Case& c : {Case{nullptr, false}, Case{"0", false}, Case{"yes", false}, Case{"1", true}}) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "unset");
    if (c.value != nullptr) {
      ::setenv(kTrapAllocationsVariable, c.value, 1);
    } else {
      ::unsetenv(kTrapAllocationsVariable);
    }
    const AllocationProbe probe = CountingProbe();
    EXPECT_EQ(probe.count, &AllocationCount);
    EXPECT_EQ(probe.trace != nullptr, c.traces);
  }
  // Null means the variable was unset, which is not the same as set to an empty string, so the two
  // are restored differently.
  if (saved != nullptr) {
    ::setenv(kTrapAllocationsVariable, savedValue.c_str(), 1);
  } else {
    ::unsetenv(kTrapAllocationsVariable);
  }
}

}  // namespace
}  // namespace zorvane
