/*
 * Writes the replay as text while the game runs. Open writes the header, BeforeFrame the state and
 * window changes found ahead of a frame, AfterFrame the input that frame acted on, and Finish the
 * closing frame count. Both per-frame calls need the same frame number, since the file's events
 * must stay in frame order.
 */
#include "app/ReplayRecorder.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "app/ReplayFile.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/services/local/LocalAdService.h"

namespace zorvane {
namespace {
// Numbers are written with nine digits, which give a float back exactly.
constexpr std::size_t kLineSize = 160;
}  // namespace

bool ReplayRecorder::Open(const std::string& path, const Header& header, std::ostream& diagnostics) {
  path_ = path;
  // These are the values ReplayPlayer starts from, and they must stay the same there: BeforeFrame
  // writes only differences from them, so a run that keeps the defaults gets no such lines.
  frameSeconds_ = ReplayFile::kDefaultFrameSeconds;
  screen_ = ReplayFile::kDefaultScreen;
  device_ = InputDevice::kPointer;
  if (!file_.Open(path)) {
    diagnostics << "zorvane: --record: cannot write '" << path << "': " << std::strerror(errno) << '\n';
    return false;
  }
  std::ostream& out = file_.Stream();
  out << ReplayFile::kMagic << ' ' << ReplayFile::kFormat << '\n'
      << "version " << header.version << '\n'
      << "seed " << header.seed << '\n'
      << "scene " << header.scene << '\n';
  if (!header.settings.empty()) out << "settings " << header.settings << '\n';
  return true;
}

void ReplayRecorder::Line(const char* text) { file_.Stream() << text << '\n'; }

void ReplayRecorder::BeforeFrame(std::uint64_t frame, float frameSeconds, const Runtime& runtime,
                                 const LocalAdService& ads) {
  char line[kLineSize];
  // The comparison is exact, so even the smallest change is written and the replay gets the same
  // frame length back.
  if (frameSeconds != frameSeconds_) {
    frameSeconds_ = frameSeconds;
    std::snprintf(line, sizeof line, "%" PRIu64 " frame-seconds %.9g", frame,
                  static_cast<double>(frameSeconds));
    Line(line);
  }
  const Vec2 screen = runtime.GetInput().ScreenSize();
  if (screen.x != screen_.x || screen.y != screen_.y) {
    screen_ = screen;
    std::snprintf(line, sizeof line, "%" PRIu64 " screen %.9g %.9g", frame, static_cast<double>(screen.x),
                  static_cast<double>(screen.y));
    Line(line);
  }
  const InputDevice device = runtime.GetInput().LastDevice();
  if (device != device_) {
    device_ = device;
    std::snprintf(line, sizeof line, "%" PRIu64 " device %s", frame, ReplayFile::Word(device));
    Line(line);
  }
  // A negative value means that nothing is pending; 1 is gained, and what is left is lost. The
  // pause below is read the same way.
  if (runtime.PendingFocus() >= 0) {
    std::snprintf(line, sizeof line, "%" PRIu64 " focus %s", frame,
                  runtime.PendingFocus() == 1 ? "gained" : "lost");
    Line(line);
  }
  if (runtime.PendingPause() >= 0) {
    std::snprintf(line, sizeof line, "%" PRIu64 " window %s", frame,
                  runtime.PendingPause() == 1 ? "minimised" : "restored");
    Line(line);
  }
  // Skips() is a running total, so its lead over skips_ is the number of closes not yet written: 3
  // against 2 writes one line.
  for (; skips_ < ads.Skips(); ++skips_) {
    std::snprintf(line, sizeof line, "%" PRIu64 " advert close", frame);
    Line(line);
  }
}

void ReplayRecorder::Pointer(std::uint64_t frame, const char* what, Vec2 at) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, "%" PRIu64 " %s %.9g %.9g", frame, what, static_cast<double>(at.x),
                static_cast<double>(at.y));
  Line(line);
}

void ReplayRecorder::AfterFrame(std::uint64_t frame, const Input& input) {
  // In the order the input latched them, which a replay's queue keeps.
  const bool releasedFirst = input.PointerWentUp() && input.ReleasedBeforePress();
  // A frame can hold both a release and a press. Letting go and pressing again gives release, then
  // press; a quick click gives press, then release. releasedFirst lets just one of the two release
  // lines run.
  if (releasedFirst) Pointer(frame, "release", input.PointerReleasePosition());
  // The word keeps the difference for the replay: ReplayPlayer queues a press with true as the
  // second argument and a tap with false.
  if (input.PointerWentDown()) Pointer(frame, input.UiCanTake() ? "press" : "tap", input.PointerPosition());
  if (input.PointerWentUp() && !releasedFirst) Pointer(frame, "release", input.PointerReleasePosition());
  char line[kLineSize];
  for (const UiKey key : input.UiKeys()) {
    std::snprintf(line, sizeof line, "%" PRIu64 " ui %s", frame, ReplayFile::Word(key));
    Line(line);
  }
  if (input.BackPressed()) {
    std::snprintf(line, sizeof line, "%" PRIu64 " back", frame);
    Line(line);
  }
}

bool ReplayRecorder::Finish(std::uint64_t frames, std::ostream& diagnostics) {
  std::ostream& out = file_.Stream();
  out << "frames " << frames << '\n';
  out.flush();
  // A stream stays in its failed state, so this one test after the flush also catches a write that
  // failed in an earlier frame.
  if (out) return true;
  diagnostics << "zorvane: --record: writing '" << path_ << "' failed\n";
  return false;
}

}  // namespace zorvane
