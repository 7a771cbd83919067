#pragma once
// Arithmetic on 0xAARRGGBB pixels for the CPU canvas, two channels at a
// time in one 32-bit word (red with blue, alpha with green): each channel
// has 16 bits of room, enough for a product of two 8-bit values.
#include <cstdint>

namespace zorvane::soft {

constexpr std::uint32_t kRedBlue = 0x00FF00FFu;
constexpr std::uint32_t kHalves = 0x00800080u;  // one half in each 16-bit lane

// a + (b - a) * f / 256 in each channel; f in 0..255.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256u - f;
  const std::uint32_t rb = ((a & kRedBlue) * g + (b & kRedBlue) * f + kHalves) >> 8;
  const std::uint32_t ag = ((a >> 8) & kRedBlue) * g + ((b >> 8) & kRedBlue) * f + kHalves;
  return (rb & kRedBlue) | (ag & ~kRedBlue);
}

// x / 255, rounded, in each 16-bit lane (x at most 255 * 255 a lane).
inline std::uint32_t LanesOver255(std::uint32_t x) {
  x += kHalves;
  return ((x + ((x >> 8) & kRedBlue)) >> 8) & kRedBlue;
}

inline std::uint32_t Over255(std::uint32_t x) { return (x + 128u + ((x + 128u) >> 8)) >> 8; }

// Each channel times the colour's (r, g, b, a), over 255.
inline std::uint32_t Modulate(std::uint32_t p, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                              std::uint32_t a) {
  return Over255((p >> 24) * a) << 24 | Over255(((p >> 16) & 0xFFu) * r) << 16 |
         Over255(((p >> 8) & 0xFFu) * g) << 8 | Over255((p & 0xFFu) * b);
}

// Straight-alpha source over the destination: colour s*a + d*(1-a), alpha
// a + da*(1-a), as GL blends with SDL_BLENDMODE_BLEND.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 255u) return s;
  if (a == 0u) return d;
  const std::uint32_t keep = 255u - a;
  const std::uint32_t rb = LanesOver255((s & kRedBlue) * a + (d & kRedBlue) * keep);
  const std::uint32_t g = Over255(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * keep);
  const std::uint32_t alpha = a + Over255((d >> 24) * keep);
  return alpha << 24 | g << 8 | rb;
}

// Over, for one source colour on many pixels: its share is worked out once.
class OverOne {
 public:
  explicit OverOne(std::uint32_t s)
      : alpha_(s >> 24),
        keep_(255u - alpha_),
        redBlue_((s & kRedBlue) * alpha_),
        green_(((s >> 8) & 0xFFu) * alpha_) {}

  std::uint32_t operator()(std::uint32_t d) const {
    const std::uint32_t rb = LanesOver255(redBlue_ + (d & kRedBlue) * keep_);
    const std::uint32_t g = Over255(green_ + ((d >> 8) & 0xFFu) * keep_);
    return (alpha_ + Over255((d >> 24) * keep_)) << 24 | g << 8 | rb;
  }

 private:
  std::uint32_t alpha_, keep_, redBlue_, green_;
};

}  // namespace zorvane::soft
