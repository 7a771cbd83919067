#pragma once
// The device's vibration motor. Whether the player allows vibration is the
// caller's business; the vibrator only does what it is told.
namespace zorvane {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  // One short vibration; returns at once.
  virtual void Vibrate() = 0;
};

}  // namespace zorvane
