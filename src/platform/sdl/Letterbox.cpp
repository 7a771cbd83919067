/*
 * Computes the centred 16:9 rectangle inside an output and converts window positions into its
 * pixels. Fit's result is passed back in as WindowToPlay's area, so both must be given the same
 * output size or taps will be shifted.
 */
#include "platform/sdl/Letterbox.h"

namespace zorvane {

PlayArea Letterbox::Fit(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  PlayArea area;
  // Compared in integers, so an exact 16:9 output has no bar of one pixel.
  const long long wide = static_cast<long long>(outputWidth) * kAspectHeight;
  const long long tall = static_cast<long long>(outputHeight) * kAspectWidth;
  if (wide > tall) {
    area.height = outputHeight;
    // Adding half the divisor rounds to nearest: 2560x1080 gives (17280 + 4) / 9 = 1920 wide,
    // leaving bars of 320.
    area.width = static_cast<int>((static_cast<long long>(outputHeight) * kAspectWidth + kAspectHeight / 2) /
                                  kAspectHeight);
  } else {
    area.width = outputWidth;
    area.height = static_cast<int>((static_cast<long long>(outputWidth) * kAspectHeight + kAspectWidth / 2) /
                                   kAspectWidth);
  }
  if (area.width > outputWidth) area.width = outputWidth;
  if (area.height > outputHeight) area.height = outputHeight;
  // Integer division puts an odd spare pixel on the right or bottom.
  area.x = (outputWidth - area.width) / 2;
  area.y = (outputHeight - area.height) / 2;
  return area;
}

Vec2 Letterbox::WindowToPlay(Vec2 windowPoints, Vec2 windowSize, Vec2 outputSize, const PlayArea& area) {
  // A window size of zero falls back to a scale of 1, avoiding a division by zero.
  const float sx = windowSize.x > 0.0f ? outputSize.x / windowSize.x : 1.0f;
  const float sy = windowSize.y > 0.0f ? outputSize.y / windowSize.y : 1.0f;
  return {windowPoints.x * sx - static_cast<float>(area.x), windowPoints.y * sy - static_cast<float>(area.y)};
}

}  // namespace zorvane
