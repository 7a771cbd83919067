#pragma once
// Vibration on the desktop, which has no motor: the window backend may set a
// handler (e.g. a gamepad rumble); without one a vibration does nothing.
#include <functional>

#include "platform/services/Vibrator.h"

namespace zorvane {

class LocalVibrator final : public Vibrator {
 public:
  using Handler = std::function<void()>;

  void Vibrate() override {
    if (handler_) handler_();
  }
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

 private:
  Handler handler_;
};

}  // namespace zorvane
