#pragma once
// Headless application control for tests: records the requests in order
// and does nothing else (the test decides whether to end its loop).
#include <vector>

#include "platform/services/AppControl.h"

namespace zorvane {

enum class AppRequest { kSendToBackground, kQuit };

class RecordingAppControl final : public AppControl {
 public:
  void SendToBackground() override { requests_.push_back(AppRequest::kSendToBackground); }
  void Quit() override { requests_.push_back(AppRequest::kQuit); }

  const std::vector<AppRequest>& Requests() const { return requests_; }

 private:
  std::vector<AppRequest> requests_;
};

}  // namespace zorvane
