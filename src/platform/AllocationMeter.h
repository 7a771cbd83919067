#pragma once
// Adds the heap allocations of whole frames into a metric while the game
// asks for it, so that a report can show what steady play costs. Owned by
// the runtime (Runtime::Allocations()), which brackets every Frame() with
// FrameBegun and FrameEnded; drawing happens outside Frame() and is not
// counted here.
//
// Start and Stop may be called from anywhere in a frame: counting starts at
// the next frame's beginning, and a Stop in the middle of a frame adds what
// that frame has allocated up to the call. Without a probe (see
// PlatformServices::allocations) nothing is ever counted. The probe's trace
// hook, when it has one, is on exactly while allocations are counted.
#include <cstdint>

#include "platform/PlatformServices.h"

namespace zorvane {

class Metric;

class AllocationMeter {
 public:
  explicit AllocationMeter(AllocationProbe probe) : probe_(probe) {}

  bool Available() const { return probe_.count != nullptr; }
  // Every frame from the next one on adds its allocations to metric (not
  // owned; it must outlive the counting). Replaces an earlier metric.
  void Start(Metric& metric);
  void Stop();
  // A metric is set, whether or not the current frame is counted yet.
  bool Running() const { return metric_ != nullptr; }

  // Runtime only, first and last thing of every frame.
  void FrameBegun();
  void FrameEnded();

 private:
  void EndCounting();

  AllocationProbe probe_;
  Metric* metric_ = nullptr;
  // The current frame is being counted, from mark_ on.
  bool counting_ = false;
  std::uint64_t mark_ = 0;
};

}  // namespace zorvane
