#pragma once
// The replay file of --record and --replay: a small line-based text file a
// person can read and write. One item a line; '#' starts a comment; blank
// lines are skipped; words are separated by spaces or tabs.
//
//   zorvane-replay 3        first item: the format and its number (required;
//                           formats 1 and 2 are read too, see press, ui)
//   version 0.4.0           the game that recorded it (optional)
//   seed 7                  seeds every random draw (default 0)
//   scene 2                 the start scene (default 0)
//   settings --autoplay     the recording's command line (for reading only)
//   frames 3600             the run's length; without it the replay ends
//                           with the frame of its last event
//   FRAME EVENT ...         an input acted on in frame FRAME (1 is the
//                           first frame; events in order of their frames):
//     press X Y             the pointer pressed at play-area pixel (X, Y),
//                           from the top left; it may land on a control,
//                           which clicks if it is released over it. In a
//                           format 1 file, written before releases were, a
//                           press is a click: it is released where it was
//                           pressed, in the same frame
//     release X Y           the pointer let go at (X, Y) (not in format 1)
//     tap X Y               a press made up from a key or by the pilot: it
//                           means a screen half and no control takes it
//     back                  the back key
//     ui KEY                a key or pad button the UI acted on (format 3):
//                           up, down, left, right (an arrow, the D-pad or
//                           the stick moving the focus), next (Tab),
//                           previous (Shift+Tab), confirm
//                           (Space, Enter or A pressing the focused control,
//                           else the panel's default one), activate (Enter
//                           with no panel's controls reachable)
//     device pointer|keyboard|gamepad
//                           what the player pressed with last, from this
//                           frame on (format 3; default pointer): with a key
//                           or pad, a panel's default control takes the focus
//     focus lost|gained     the window lost or regained the focus
//     window minimised|restored
//     advert close          the stand-in advert's close button
//     screen W H            the play area's size from this frame on
//                           (default 1280 720)
//     frame-seconds S       real seconds of every frame from this one on
//                           (default 1/60)
//
// Parse takes the whole text and never throws; a malformed item is an
// error naming its line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace zorvane {

struct ReplayEvent {
  enum class Kind : std::uint8_t {
    kPress,
    kRelease,
    kTap,
    kBack,
    kUiKey,
    kDevice,
    kFocus,
    kMinimise,
    kCloseAdvert,
    kScreen,
    kFrameSeconds
  };

  std::uint64_t frame = 0;
  Kind kind = Kind::kBack;
  // press, release, tap: pixels; screen: size; frame-seconds: x seconds;
  // focus: x 1 gained, 0 lost; window: x 1 minimised, 0 restored; ui: x
  // the UiKey; device: x the InputDevice.
  Vec2 value{};
  bool operator==(const ReplayEvent&) const = default;
};

struct ReplayError {
  int line = 0;  // 1-based
  std::string message;
};

class ReplayFile {
 public:
  // What the recorder writes; kOldFormat, press-only, and kNoKeysFormat,
  // without ui and device, are read too.
  static constexpr int kFormat = 3;
  static constexpr int kNoKeysFormat = 2;
  static constexpr int kOldFormat = 1;
  static constexpr char kMagic[] = "zorvane-replay";
  static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;
  static constexpr Vec2 kDefaultScreen{1280.0f, 720.0f};
  // Far more than any run; keeps a typo from asking for years of frames.
  static constexpr std::uint64_t kMaxFrames = 1'000'000'000;

  int format = kFormat;
  std::string version;  // empty when not given
  std::uint64_t seed = 0;
  int scene = 0;
  std::string settings;
  std::optional<std::uint64_t> frames;
  std::vector<ReplayEvent> events;  // by frame, file order within a frame

  static std::variant<ReplayFile, ReplayError> Parse(std::string_view text);

  // The words of ui and device lines.
  static const char* Word(UiKey key);
  static const char* Word(InputDevice device);

  // The last frame the replay runs: frames, else its last event's frame.
  std::uint64_t LastFrame() const;
};

}  // namespace zorvane
