#pragma once
// Headless link opener for tests: records each address, opens nothing, and
// answers with the scripted result.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/LinkOpener.h"

namespace zorvane {

class RecordingLinkOpener final : public LinkOpener {
 public:
  bool OpenUrl(std::string_view address) override {
    opened_.emplace_back(address);
    return result_;
  }

  void SetResult(bool result) { result_ = result; }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
  bool result_ = true;
};

}  // namespace zorvane
