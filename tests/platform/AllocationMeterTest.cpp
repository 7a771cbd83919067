/*
 * Checks that the meter adds heap allocations to a metric by whole frames, or by part of a frame
 * when it is stopped or switched midway. The Allocator component makes a known number of
 * allocations before and after a callback in its frame update, and that callback starts or stops
 * the meter, so expected totals are plain sums. The running count comes from a function handed to
 * the runtime through PlatformServices.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/AllocationCounter.h"
#include "platform/AllocationMeter.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The empty asm takes the pointer as input and claims to touch memory, so the compiler must assume
// the block is used. Without it, an optimised build may drop the new and delete pair, and the
// expected counts would be wrong.
void Escape(void* p) { asm volatile("" : : "g"(p) : "memory"); }

void AllocateBlocks(int count) {
  for (int i = 0; i < count; ++i) {
    int* block = new int(i);
    Escape(block);
    delete block;
  }
}

// Allocates `before` blocks in its frame update, runs `then`, and allocates
// `after` more.
class Allocator : public Component {
 public:
  int before = 0;
  int after = 0;
  std::function<void()> then;

  void OnFrame() override {
    AllocateBlocks(before);
    if (then) then();
    AllocateBlocks(after);
  }
};

PlatformServices Counted() {
  PlatformServices services;
  services.allocations.count = &AllocationCount;
  return services;
}

class AllocationMeterTest : public ::testing::Test {
 protected:
  AllocationMeterTest() : rt(Counted()), metric(rt.GetMetrics().Get("frame_allocations")) {
    allocator = &rt.CreateObject("Allocator").AddComponent<Allocator>();
    // The first frames make the runtime's own first-use allocations.
    for (int i = 0; i < 3; ++i) rt.Frame(kFrame);
    // Set after the warm-up frames. From here a frame makes 3 + 2 = 5 allocations, the 5 in the
    // sums below.
    allocator->before = 3;
    allocator->after = 2;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }

  // Declared before metric, which refers into this runtime's registry and is initialised right
  // after it.
  Runtime rt;
  Metric& metric;
  Allocator* allocator = nullptr;
};

TEST_F(AllocationMeterTest, CountsWholeFramesFromTheFrameAfterTheStart) {
  // The start comes after the first 3 blocks of the frame, yet the 2 that follow it aren't counted
  // either: counting begins at the next frame, hence the 0 below.
  allocator->then = [&] { rt.Allocations().Start(metric); };
  Frames(1);
  EXPECT_EQ(metric.Value(), 0);
  allocator->then = nullptr;

  Frames(4);

  EXPECT_EQ(metric.Value(), 4 * 5);
  EXPECT_TRUE(rt.Allocations().Running());
}

TEST_F(AllocationMeterTest, AStopInTheMiddleOfAFrameAddsThatFrameUpToTheStop) {
  rt.Allocations().Start(metric);
  Frames(2);
  allocator->then = [&] { rt.Allocations().Stop(); };
  Frames(1);
  // Two whole frames give 10, and the 3 blocks made before the stop bring it to 13. The 2 after it
  // are left out.
  EXPECT_EQ(metric.Value(), 2 * 5 + 3);
  EXPECT_FALSE(rt.Allocations().Running());

  allocator->then = nullptr;
  Frames(3);
  EXPECT_EQ(metric.Value(), 2 * 5 + 3);
}

TEST_F(AllocationMeterTest, StartingAnotherMetricGivesTheFrameSoFarToTheFirst) {
  Metric& second = rt.GetMetrics().Get("second");
  rt.Allocations().Start(metric);
  // Starting while already running closes the first metric at 3. The frame's last 2 blocks go to
  // neither metric, because the second begins with the next frame.
  allocator->then = [&] { rt.Allocations().Start(second); };
  Frames(1);
  allocator->then = nullptr;
  Frames(1);

  EXPECT_EQ(metric.Value(), 3);
  EXPECT_EQ(second.Value(), 5);
}

TEST(AllocationMeter, TracesExactlyTheAllocationsItCounts) {
  PlatformServices services;
  services.allocations = {&AllocationCount, &TraceAllocations};
  Runtime rt(services);
  Metric& metric = rt.GetMetrics().Get("frame_allocations");
  Allocator& allocator = rt.CreateObject("Allocator").AddComponent<Allocator>();
  for (int i = 0; i < 3; ++i) rt.Frame(kFrame);
  allocator.before = 3;
  allocator.after = 2;

  ::testing::internal::CaptureStderr();
  // Runs before the start with the trace function already installed. Its 5 allocations must print
  // nothing, or the traced lines would outnumber the metric.
  rt.Frame(kFrame);
  rt.Allocations().Start(metric);
  rt.Frame(kFrame);
  rt.Frame(kFrame);
  allocator.then = [&] { rt.Allocations().Stop(); };
  rt.Frame(kFrame);
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(metric.Value(), 2 * 5 + 3);
  int traced = 0;
  for (std::size_t at = err.find("heap allocation"); at != std::string::npos;
       at = err.find("heap allocation", at + 1)) {
    ++traced;
  }
  EXPECT_EQ(traced, metric.Value());
}

TEST(AllocationMeter, WithoutAProbeNothingIsCounted) {
  Runtime rt;
  Metric& metric = rt.GetMetrics().Get("frame_allocations");
  rt.CreateObject("Allocator").AddComponent<Allocator>().before = 4;
  EXPECT_FALSE(rt.Allocations().Available());

  rt.Allocations().Start(metric);
  for (int i = 0; i < 3; ++i) rt.Frame(kFrame);
  rt.Allocations().Stop();

  EXPECT_EQ(metric.Value(), 0);
}

}  // namespace
}  // namespace zorvane
