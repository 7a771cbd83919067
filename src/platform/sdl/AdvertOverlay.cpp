/*
 * Paints the advert card over the play area and says where its close button lies. Sizes are
 * written for a height of 720 and scaled by the area's height alone, so a wider area only adds
 * shade at the sides. Paint takes the button's place from CloseButton, so a press tested against
 * that rectangle matches what is drawn.
 */
#include "platform/sdl/AdvertOverlay.h"

#include <cmath>
#include <cstdio>

#include "platform/sdl/UiPainter.h"
#include "platform/services/local/LocalAdService.h"

namespace zorvane {
namespace {

constexpr float kReferenceHeight = 720.0f;  // the layout below is for this height
constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.9f};
constexpr Color kCard{0.16f, 0.5f, 0.95f, 1.0f};
constexpr Color kClose{0.9f, 0.28f, 0.3f, 1.0f};
constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kQuiet{0.85f, 0.9f, 1.0f, 0.85f};

float ScaleOf(Vec2 area) { return area.y / kReferenceHeight; }

// y is the distance of the box's middle from the area's middle, negative above it. In a 1280 by
// 720 area the 640 by 400 card at y 0 lands at (320, 160).
Rect Centred(Vec2 area, float y, float width, float height) {
  const float s = ScaleOf(area);
  return {(area.x - width * s) * 0.5f, area.y * 0.5f + (y - height * 0.5f) * s, width * s, height * s};
}

}  // namespace

Rect AdvertOverlay::CloseButton(Vec2 area) {
  const float s = ScaleOf(area);
  const Rect card = Centred(area, 0.0f, 640.0f, 400.0f);
  // 84 is the button's 64 plus a margin of 20, the same as at the top.
  return {card.Right() - 84.0f * s, card.y + 20.0f * s, 64.0f * s, 64.0f * s};
}

void AdvertOverlay::Paint(UiPainter& painter, const LocalAdService& ads, Vec2 area) {
  const float s = ScaleOf(area);
  painter.PaintRect({0.0f, 0.0f, area.x, area.y}, kShade);
  painter.PaintRounded(Centred(area, 0.0f, 640.0f, 400.0f), kCard, 28.0f * s);
  painter.PaintRounded(CloseButton(area), kClose, 16.0f * s);
  painter.PaintText("X", CloseButton(area), static_cast<int>(40.0f * s), kText);
  painter.PaintText("Advert", Centred(area, -110.0f, 560.0f, 80.0f), static_cast<int>(64.0f * s), kText);
  painter.PaintText("A stand-in for a rewarded video", Centred(area, -20.0f, 560.0f, 50.0f),
                    static_cast<int>(30.0f * s), kQuiet);
  char seconds[32];
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time remains.
  std::snprintf(seconds, sizeof seconds, "%d s", static_cast<int>(std::ceil(ads.RemainingSeconds())));
  painter.PaintText(seconds, Centred(area, 70.0f, 300.0f, 80.0f), static_cast<int>(60.0f * s), kText);
  painter.PaintText("Esc or X closes it without the reward", Centred(area, 150.0f, 560.0f, 40.0f),
                    static_cast<int>(24.0f * s), kQuiet);
}

}  // namespace zorvane
