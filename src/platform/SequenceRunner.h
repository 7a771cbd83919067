#pragma once
// Owns every running timed sequence of a runtime and resumes them once per
// frame, after the frame updates.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Sequence.h"

namespace zorvane {

class Component;
class Time;

class SequenceRunner {
 public:
  explicit SequenceRunner(const Time& time);
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  // Runs the sequence up to its first wait. A sequence that ends before
  // waiting is freed at once.
  void Start(Component& owner, Sequence sequence);
  // Ends every sequence of this owner; safe from inside one of them.
  void StopAll(const Component& owner);
  // Resumes the sequences whose waits are over. Sequences started during
  // the pass first resume on a later frame.
  void ResumeDue();

  std::size_t RunningCount(const Component& owner) const;
  std::size_t RunningCount() const;

  // Read by the awaiters to compute their deadlines.
  const Time& Clock() const { return time_; }

 private:
  struct Entry {
    Sequence::Handle handle;
    Component* owner;
    bool stopped;
  };

  bool IsDue(const Sequence::promise_type& promise) const;
  // Entries may not move while a sequence runs or a pass walks them.
  bool Busy() const { return running_ || inPass_; }
  void Compact();

  const Time& time_;
  std::vector<Entry> entries_;
  Sequence::Handle running_{};
  bool inPass_ = false;
};

}  // namespace zorvane
