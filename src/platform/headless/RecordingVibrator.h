#pragma once
// Headless vibrator: counts the vibrations asked for.
#include <cstddef>

#include "platform/services/Vibrator.h"

namespace zorvane {

class RecordingVibrator final : public Vibrator {
 public:
  void Vibrate() override { ++count_; }
  std::size_t Count() const { return count_; }

 private:
  std::size_t count_ = 0;
};

}  // namespace zorvane
