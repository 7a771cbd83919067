/*
 * Works through the screenshot requests with one cursor, next_. TakeDue moves it past each request
 * whose time has come, whether or not a picture was written, and Finish moves it past those left
 * over, counting each as a failure. After Finish, Done therefore holds, and one missed picture is
 * enough to make AllTaken false.
 */
#include "app/ScreenshotSchedule.h"

#include <algorithm>
#include <ostream>

#include "platform/render/RenderBackend.h"

namespace zorvane {
namespace {
// Matches the loop's allowance, so a shot at 0.5 s comes after frame 30.
constexpr double kSecondsTolerance = 1e-6;
}  // namespace

ScreenshotSchedule::ScreenshotSchedule(std::vector<ScreenshotRequest> requests)
    : requests_(std::move(requests)) {
  // TakeDue stops at the first request not yet due, which works only in time order.
  std::stable_sort(
      requests_.begin(), requests_.end(),
      [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.atSeconds < b.atSeconds; });
}

void ScreenshotSchedule::TakeDue(double simulatedSeconds, RenderBackend& renderer,
                                 std::ostream& diagnostics) {
  // Several requests can fall due together: with frames of 1/60 s, 0.501 and 0.51 are both taken
  // after frame 31.
  while (next_ < requests_.size() && requests_[next_].atSeconds <= simulatedSeconds + kSecondsTolerance) {
    const ScreenshotRequest& request = requests_[next_++];
    if (renderer.Screenshot(request.file)) continue;
    ++failures_;
    diagnostics << "zorvane: --screenshot " << request.file << " --at " << request.atSeconds
                << ": no picture was written\n";
  }
}

void ScreenshotSchedule::Finish(double simulatedSeconds, std::ostream& diagnostics) {
  for (; next_ < requests_.size(); ++next_) {
    const ScreenshotRequest& request = requests_[next_];
    ++failures_;
    diagnostics << "zorvane: --screenshot " << request.file << " --at " << request.atSeconds
                << ": the run ended at " << simulatedSeconds << " s, before it was due\n";
  }
}

}  // namespace zorvane
