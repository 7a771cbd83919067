#pragma once
// The --screenshot FILE --at S requests of a launch, taken in time order:
// after each frame, every request whose time has come (simulated seconds)
// is written by the renderer from the frame just drawn. A request that
// fails, or that the run ends before, gets a line on diagnostics and makes
// the launch fail.
#include <cstddef>
#include <iosfwd>
#include <vector>

#include "app/CommandLine.h"

namespace zorvane {

class RenderBackend;

class ScreenshotSchedule {
 public:
  // Requests of the same time keep their command-line order.
  explicit ScreenshotSchedule(std::vector<ScreenshotRequest> requests);

  // After a frame has been drawn; allocates nothing unless one is due.
  void TakeDue(double simulatedSeconds, RenderBackend& renderer, std::ostream& diagnostics);
  // At the end of the run: notes the requests the run ended before.
  void Finish(double simulatedSeconds, std::ostream& diagnostics);

  bool Empty() const { return requests_.empty(); }
  // Every request has had its turn, written or failed.
  bool Done() const { return next_ == requests_.size(); }
  // Every request written so far, none failed.
  bool AllTaken() const { return failures_ == 0 && next_ == requests_.size(); }

 private:
  std::vector<ScreenshotRequest> requests_;
  std::size_t next_ = 0;
  std::size_t failures_ = 0;
};

}  // namespace zorvane
