#pragma once
// --replay FILE: feeds a replay file's inputs (see ReplayFile) to the game
// on the frames they were acted on, and gives each frame its recorded real
// seconds. Whatever the window itself pumped this frame (the player's own
// presses, keys, devices and focus changes) is dropped, so a windowed replay plays
// the file and nothing else; closing the window still ends it.
//
// The app calls BeforeFrame after PumpEvents and before LocalServices::Tick
// (an advert closed there delivers its result in this frame's Tick, as in
// the recording), with the number the coming Runtime::Frame will have.
#include <cstddef>
#include <cstdint>

#include "app/ReplayFile.h"

namespace zorvane {

class LocalAdService;
class Runtime;

class ReplayPlayer {
 public:
  explicit ReplayPlayer(ReplayFile file) : file_(std::move(file)) {}

  // Applies this frame's events; returns the frame's real seconds.
  float BeforeFrame(std::uint64_t frame, Runtime& runtime, LocalAdService& ads);
  // Every frame of the file has run.
  bool Done(std::uint64_t framesRun) const { return framesRun >= file_.LastFrame(); }
  const ReplayFile& File() const { return file_; }

 private:
  ReplayFile file_;
  std::size_t next_ = 0;
  float frameSeconds_ = ReplayFile::kDefaultFrameSeconds;
  Vec2 screen_ = ReplayFile::kDefaultScreen;
  InputDevice device_ = InputDevice::kPointer;
};

}  // namespace zorvane
