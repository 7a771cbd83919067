#pragma once
// A component that writes each lifecycle call it gets into a shared log, as
// "<name>.<call>", so tests can assert on the order of calls.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zorvane::testing {

using CallLog = std::vector<std::string>;

class RecordingComponent : public Component {
 public:
  RecordingComponent(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnFocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnPauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

  // Lets a test act from inside a frame update.
  std::function<void()> onFrame;

 private:
  void Note(const char* call) {
    log_.push_back(name_ + "." + call);
    if (std::string(call) == "frame" && onFrame) onFrame();
  }

  CallLog& log_;
  std::string name_;
};

// Only the entries of one kind of call, in order.
inline CallLog Only(const CallLog& log, const std::string& suffix) {
  CallLog out;
  for (const auto& entry : log) {
    if (entry.size() > suffix.size() &&
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(entry);
  }
  return out;
}

}  // namespace zorvane::testing
