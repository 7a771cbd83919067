#pragma once
// Small doubles for the track, difficulty and camera tests.
//
// ParkedFigure is a player's figure that the rows and the camera find by
// type like the real one, but it has no body and no per-frame work: it
// stays where the test puts it, and leaves PlayerController's globals
// (horizontalVelocity, CameraFollow::doubleJump) to the test.
//
// ShapeTally notes every changeShape and showMessage with the game time it
// was raised at.
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "player/PlayerController.h"

namespace zorvane::testing {

class ParkedFigure final : public PlayerController {
 public:
  void OnFirstFrame() override {}
  void OnFrame() override {}
  void OnPhysicsStep() override {}
};

inline SceneObject& MakeParkedFigure(Runtime& rt, Vec3 at) {
  rt.BeginBuild();
  SceneObject& figure = rt.CreateObject("Player");
  figure.SetTag("Player");
  figure.SetPosition(at);
  figure.AddComponent<ParkedFigure>();
  rt.EndBuild();
  return figure;
}

struct RaisedMessage {
  std::string text;
  float wait = 0.0f;
  int size = 0;
  int colorNumber = 0;
  bool background = false;
  double at = 0.0;
};

class ShapeTally : public Component {
 public:
  std::vector<double> changeShapeAt;
  std::vector<RaisedMessage> messages;

  void OnEnabled() override {
    EventBroker::changeShape.Add(this, &ShapeTally::ChangeShape);
    EventBroker::showMessage.Add(this, &ShapeTally::ShowMessage);
  }
  void OnDisabled() override {
    EventBroker::changeShape.Remove(this, &ShapeTally::ChangeShape);
    EventBroker::showMessage.Remove(this, &ShapeTally::ShowMessage);
  }
  void ChangeShape() { changeShapeAt.push_back(Rt().GetTime().GameTime()); }
  void ShowMessage(std::string_view text, float wait, int size, int colorNumber, bool background) {
    messages.push_back({std::string(text), wait, size, colorNumber, background, Rt().GetTime().GameTime()});
  }
};

}  // namespace zorvane::testing
