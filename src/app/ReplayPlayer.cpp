/*
 * Turns the replay file's events into calls on the input, the runtime and the advert service, one
 * frame at a time. A cursor moves forward through the events, which are in frame order, so each is
 * applied once. Screen size, device and frame length hold until a later event changes them, so
 * they are kept here and given out again every frame.
 */
#include "app/ReplayPlayer.h"

#include "platform/Runtime.h"
#include "platform/services/local/LocalAdService.h"

namespace zorvane {

float ReplayPlayer::BeforeFrame(std::uint64_t frame, Runtime& runtime, LocalAdService& ads) {
  using Kind = ReplayEvent::Kind;
  Input& input = runtime.GetInput();
  // Both drops come before the loop; after it they would throw away the events just replayed.
  input.DropQueued();
  runtime.DropPendingAppEvents();
  // Testing with <= also takes events of frames already passed, so the cursor cannot stick on one.
  for (; next_ < file_.events.size() && file_.events[next_].frame <= frame; ++next_) {
    const ReplayEvent& event = file_.events[next_];
    switch (event.kind) {
      case Kind::kPress:
        input.QueuePointerDown(event.value, true);
        break;
      case Kind::kRelease:
        input.QueuePointerUp(event.value);
        break;
      case Kind::kTap:
        input.QueuePointerDown(event.value, false);
        break;
      case Kind::kBack:
        input.QueueBack();
        break;
      case Kind::kUiKey:
        input.QueueUiKey(static_cast<UiKey>(event.value.x));
        break;
      case Kind::kDevice:
        device_ = static_cast<InputDevice>(event.value.x);
        break;
      case Kind::kFocus:
        runtime.SetFocus(event.value.x != 0.0f);
        break;
      case Kind::kMinimise:
        runtime.SetPaused(event.value.x != 0.0f);
        break;
      case Kind::kCloseAdvert:
        ads.Skip();
        break;
      case Kind::kScreen:
        screen_ = event.value;
        break;
      case Kind::kFrameSeconds:
        frameSeconds_ = event.value.x;
        break;
    }
  }
  // The window sets its own size and device at every pump; the recorded
  // ones count.
  input.SetScreenSize(screen_);
  input.SetLastDevice(device_);
  return frameSeconds_;
}

}  // namespace zorvane
