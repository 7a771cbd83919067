#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Blink() { for (;;) { Toggle(); co_await WaitGameSeconds(0.3f); } }
//   ...  StartSequence(Blink());
//
// A sequence runs at once up to its first wait, then resumes once per frame,
// after the frame updates, when its wait is over. Its owner can stop all of
// its sequences; switching the owner's object off or destroying it stops them
// too. Coroutine frames come from a recycled store, so starting sequences in
// steady play does not touch the heap.
#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace zorvane {

class SequenceRunner;

enum class WaitKind : std::uint8_t { kNone, kFrame, kGameSeconds, kRealSeconds };

class Sequence {
 public:
  struct promise_type {
    SequenceRunner* runner = nullptr;
    WaitKind waitKind = WaitKind::kNone;
    double waitUntil = 0.0;       // game or real seconds, by waitKind
    std::uint64_t waitFrame = 0;  // frame number on which the wait began

    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Sequence get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) noexcept : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(other.Release()) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Hands the coroutine over to a runner, which owns it from then on.
  Handle Release() noexcept;

 private:
  Handle handle_{};
};

// Awaiters have constructors on purpose: g++ 12 destroys the members of a
// brace-initialised aggregate awaiter twice inside co_await.
class WaitAwaiter {
 public:
  WaitAwaiter(WaitKind kind, float seconds) : kind_(kind), seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const noexcept;
  void await_resume() const noexcept {}

 private:
  WaitKind kind_;
  float seconds_;
};

// Resumes on the next frame's sequence pass.
inline WaitAwaiter NextFrame() { return WaitAwaiter(WaitKind::kFrame, 0.0f); }
// Resumes on the first pass at which this many game seconds have passed;
// game time stands still while the time scale is 0.
inline WaitAwaiter WaitGameSeconds(float seconds) { return WaitAwaiter(WaitKind::kGameSeconds, seconds); }
// Resumes on the first pass at which this many real seconds have passed.
inline WaitAwaiter WaitRealSeconds(float seconds) { return WaitAwaiter(WaitKind::kRealSeconds, seconds); }

}  // namespace zorvane
