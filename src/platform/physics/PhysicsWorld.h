#pragma once
// Placeholder until the Box2D world lands.
namespace zorvane {
class Runtime;
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Runtime& runtime) : runtime_(runtime) {}
  void Step(float seconds) { (void)seconds; (void)runtime_; }

 private:
  Runtime& runtime_;
};
}  // namespace zorvane
