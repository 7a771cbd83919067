#pragma once
// A straight line between two world points, drawn while the component is
// active and enabled: switching it off with SetEnabled(false) hides it.
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class LineRenderer : public Component {
 public:
  static constexpr int kPointCount = 2;

  float width = 0.05f;  // world units
  Color startColor{};
  Color endColor{};
  int sortingOrder = 0;

  // Index 0 or 1; other indices read the origin and are not written.
  Vec3 GetPosition(int index) const;
  void SetPosition(int index, Vec3 world);

 private:
  std::array<Vec3, kPointCount> points_{};
};

}  // namespace zorvane
