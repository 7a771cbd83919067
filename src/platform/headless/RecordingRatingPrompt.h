#pragma once
// Headless rating prompt for tests: records the events counted and the
// requests to show, and answers with the scripted decision.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/RatingPrompt.h"

namespace zorvane {

class RecordingRatingPrompt final : public RatingPrompt {
 public:
  void CountEvent(std::string_view name) override { events_.emplace_back(name); }
  void ShowIfAllowed(RatingCallback done = {}) override {
    ++showRequests_;
    if (done) done(shows_);
  }

  void SetShows(bool shows) { shows_ = shows; }

  const std::vector<std::string>& Events() const { return events_; }
  int ShowRequests() const { return showRequests_; }

 private:
  std::vector<std::string> events_;
  int showRequests_ = 0;
  bool shows_ = false;
};

}  // namespace zorvane
