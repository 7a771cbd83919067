/*
 * Links coroutine frames to their owners and records what they wait for. A Sequence owns its
 * suspended frame until Release hands it on, and each wait leaves its kind, frame and deadline in
 * the promise for the runner to test. The runner must set promise.runner before the first resume,
 * since await_suspend reads the clock through it.
 */
#include "platform/Sequence.h"

#include <cstdio>
#include <exception>

#include "platform/SequenceFrameStore.h"
#include "platform/SequenceRunner.h"
#include "platform/Time.h"

namespace zorvane {

void* Sequence::promise_type::operator new(std::size_t size) { return SequenceFrameStore::Allocate(size); }

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  SequenceFrameStore::Free(frame, size);
}

Sequence Sequence::promise_type::get_return_object() noexcept {
  return Sequence(Handle::from_promise(*this));
}

void Sequence::promise_type::unhandled_exception() noexcept {
  std::fputs("zorvane: a timed sequence threw; stopping\n", stderr);
  std::terminate();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  // Without this test a self-move would destroy the frame and keep its handle.
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.Release();
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

Sequence::Handle Sequence::Release() noexcept {
  Handle h = handle_;
  handle_ = {};
  return h;
}

void WaitAwaiter::await_suspend(Sequence::Handle handle) const noexcept {
  Sequence::promise_type& promise = handle.promise();
  promise.waitKind = kind_;
  const Time& time = promise.runner->Clock();
  // Needed by timed waits too, so that even a zero-second wait gives up the current frame.
  promise.waitFrame = time.FrameCount();
  switch (kind_) {
    case WaitKind::kGameSeconds:
      promise.waitUntil = time.GameTime() + seconds_;
      break;
    case WaitKind::kRealSeconds:
      promise.waitUntil = time.RealTime() + seconds_;
      break;
    case WaitKind::kFrame:
    case WaitKind::kNone:
      promise.waitUntil = 0.0;
      break;
  }
}

}  // namespace zorvane
