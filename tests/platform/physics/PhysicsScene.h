#pragma once
// Small physics scenes in a real headless runtime: ground, falling bodies and
// zones made of real objects, and frames to run them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ContactRecorder.h"
#include "platform/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace zorvane::testing {

class PhysicsScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // A solid slab 1 unit deep whose top edge is at y = top.
  SceneObject& Ground(const std::string& name, float top = 0.0f, float width = 20.0f, float x = 0.0f) {
    SceneObject& ground = rt.CreateObject(name);
    ground.SetPosition({x, top - 0.5f});
    ground.AddComponent<BoxCollider>().SetSize({width, 1.0f});
    return ground;
  }

  SceneObject& Crate(const std::string& name, Vec2 centre, Vec2 size = {1.0f, 1.0f}) {
    SceneObject& crate = rt.CreateObject(name);
    crate.SetPosition(centre);
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>().SetSize(size);
    return crate;
  }

  SceneObject& Ball(const std::string& name, Vec2 centre, float radius = 0.5f) {
    SceneObject& ball = rt.CreateObject(name);
    ball.SetPosition(centre);
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<CircleCollider>().SetRadius(radius);
    return ball;
  }

  // A trigger box moved by code only.
  SceneObject& Zone(const std::string& name, Vec2 centre, Vec2 size) {
    SceneObject& zone = rt.CreateObject(name);
    zone.SetPosition(centre);
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return zone;
  }

  ContactRecorder& Record(SceneObject& object) {
    return object.AddComponent<ContactRecorder>(log, object.Name());
  }

  void Run(float gameSeconds) {
    const int frames = static_cast<int>(gameSeconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) rt.Frame(kFrame);
  }

  // Frames until done() holds, at most maxSeconds of them; whether it held.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds = 5.0f) {
    for (float t = 0.0f; t < maxSeconds; t += kFrame) {
      rt.Frame(kFrame);
      if (done()) return true;
    }
    return false;
  }

  bool Logged(const std::string& entry) const { return std::count(log.begin(), log.end(), entry) > 0; }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

  // For events whose two sides come in no promised order.
  static PhysicsLog Sorted(PhysicsLog entries) {
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  static Rigidbody& Body(SceneObject& object) { return *object.GetComponent<Rigidbody>(); }
  static float Y(const SceneObject& object) { return object.Position().y; }

  PhysicsLog log;
  Runtime rt;
};

}  // namespace zorvane::testing
