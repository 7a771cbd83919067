#pragma once
// Placeholder until the UI lands.
namespace zorvane {
class Input;
class Runtime;
class UiSystem {
 public:
  explicit UiSystem(Runtime& runtime) : runtime_(runtime) {}
  void RoutePress(Input& input) { (void)input; (void)runtime_; }

 private:
  Runtime& runtime_;
};
}  // namespace zorvane
