#pragma once
// Faces for the characters: a pair of eyes (or one, or a visor) and a mouth,
// drawn around a centre at a size f (the face's radius in pixels).
#include <cairo.h>

#include <cstdint>

#include "art/ShapePath.h"

namespace zorvane {

enum class EyeStyle : std::uint8_t {
  kRound,
  kDot,
  kSleepy,
  kHappy,
  kCyclops,
  kVisor,
  kGlasses,
  kAngry,
  kGlow,
  kMask
};
enum class MouthStyle : std::uint8_t { kNone, kSmile, kGrin, kO, kFlat, kMustache };

struct FaceLook {
  EyeStyle eyes = EyeStyle::kRound;
  MouthStyle mouth = MouthStyle::kSmile;
  ArtColor accent{};  // visor, mask and glow colour
  bool blush = false;
};

class FaceArt {
 public:
  // withMouth = false draws the eyes only (the Empty Octagon's narrow band).
  static void Draw(cairo_t* cr, const FaceLook& look, double cx, double cy, double f, bool withMouth);
};

}  // namespace zorvane
