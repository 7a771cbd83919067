#pragma once
// What the game may ask of the application as a whole.
namespace zorvane {

class AppControl {
 public:
  virtual ~AppControl() = default;
  // Moves the application out of sight (to the background, minimized); it
  // keeps running.
  virtual void SendToBackground() = 0;
  // Ends the application after the current frame.
  virtual void Quit() = 0;
};

}  // namespace zorvane
