/*
 * Reads and writes the line's end points, checking each index before it reaches the fixed array.
 */
#include "platform/render/LineRenderer.h"

namespace zorvane {

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= kPointCount) return {};
  return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 world) {
  if (index < 0 || index >= kPointCount) return;
  points_[static_cast<std::size_t>(index)] = world;
}

}  // namespace zorvane
