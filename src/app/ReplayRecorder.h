#pragma once
// --record FILE: writes every input the game acts on into a replay file
// (see ReplayFile) as the run goes: the presses, releases and taps the input
// latched, the keys the UI acted on, the back key, focus and window changes,
// the stand-in advert's close button, and, written only where they change,
// the device pressed with last, the play area's size and each frame's real
// seconds. The header (seed, start scene, version, the command
// line) comes first, "frames N" last.
//
// The app calls BeforeFrame after the frame's events are pumped (and a
// replay's applied) and before LocalServices::Tick, and AfterFrame after
// Runtime::Frame. Lines are formatted on the stack and go through the
// file's own buffer, so recording adds nothing to the heap per frame.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/OutputFile.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace zorvane {

class LocalAdService;
class Runtime;

class ReplayRecorder {
 public:
  struct Header {
    std::uint64_t seed = 0;
    int scene = 0;
    std::string version;
    std::string settings;
  };

  // False, with a line on diagnostics, when the file cannot be written.
  bool Open(const std::string& path, const Header& header, std::ostream& diagnostics);

  // frame: the number the coming Runtime::Frame will have (1 first).
  void BeforeFrame(std::uint64_t frame, float frameSeconds, const Runtime& runtime,
                   const LocalAdService& ads);
  void AfterFrame(std::uint64_t frame, const Input& input);
  // Writes "frames N" and flushes; false, with a line, when writing failed.
  bool Finish(std::uint64_t frames, std::ostream& diagnostics);

 private:
  void Line(const char* text);
  void Pointer(std::uint64_t frame, const char* what, Vec2 at);

  OutputFile file_;  // kept from child processes
  std::string path_;
  float frameSeconds_;
  Vec2 screen_;
  InputDevice device_ = InputDevice::kPointer;
  std::uint64_t skips_ = 0;
};

}  // namespace zorvane
