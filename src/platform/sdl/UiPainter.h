#pragma once
// Draws the UI part of a DrawList, canvas by canvas, in draw order:
//   images   a sprite stretched over the element's rectangle and tinted by
//            the image's colour times the button tint; nine-slice sprites
//            keep their corners; a linear fill shows part of the picture,
//            a radial fill a clockwise sector from 12 o'clock;
//   plain    an image without a sprite is a flat rectangle when it spans
//            its canvas's full width or height (backdrops, the curtain),
//            else a rounded one; on a button it is a rounded button with a
//            lip, drawn lower while pressed;
//   labels   over the image, aligned in the rectangle; see TextCache. Light
//            text gets a faint drop shadow.
// Images batch with each other; a label is a texture of its own.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/render/DrawList.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/RenderCanvas.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextCache.h"

namespace zorvane {

class Image;
class Label;

class UiPainter {
 public:
  static constexpr float kMaxCornerRadius = 28.0f;  // canvas units
  static constexpr float kCornerShare = 0.22f;      // of the shorter side
  static constexpr float kPressedDrop = 3.0f;       // canvas units
  static constexpr float kShadowFromLuminance = 0.5f;
  static constexpr float kShadowDrop = 0.05f;  // of the text's height
  static constexpr float kShadowAlpha = 0.35f;
  // Light text is also ringed by a dark outline, so its letters keep their
  // edges over the whitest sky: the text's own texture drawn dark at eight
  // offsets (TextHalo::Ring), no extra rendering.
  static constexpr float kOutlineWidth = 0.045f;  // of the text's height
  static constexpr float kOutlineAlpha = 0.85f;
  static constexpr Color kOutlineInk{0.05f, 0.07f, 0.14f, 1.0f};
  // The keyboard focus: a bright rim around the focused control.
  static constexpr float kFocusRim = 6.0f;  // canvas units
  static constexpr Color kFocusColour{1.0f, 0.86f, 0.2f, 1.0f};

  UiPainter(RenderCanvas& canvas, const SpriteAtlas& atlas, GeometryBatch& batch, TextCache& text);

  // Plain rectangles are cut to a play area this large (from 0, 0): a
  // backdrop grown past it costs the software renderer, which fills a
  // triangle's whole box before it clips, nothing outside.
  void SetArea(float width, float height) { area_ = {0.0f, 0.0f, width, height}; }
  // On, an opaque plain rectangle over all of the area (a backdrop) is a
  // fill, not two textured triangles: for the software renderer, to which
  // that is several times faster, with the same pixels.
  void SetFillsDirectly(bool on) { fillsDirectly_ = on; }
  // On, the halo under light text is drawn composed (see TextHalo), for
  // the software renderer; the text cache must keep its pixels.
  void SetComposesHalos(bool on) { composesHalos_ = on; }
  void Paint(const DrawList& list);
  // The UI items [first, end) of the list, left in the batch.
  void Paint(const DrawList& list, std::size_t first, std::size_t end);
  // The pixels an item surely paints opaque, hiding all drawn before it: a
  // plain opaque card's middle, inside its rounded corners, cut to the
  // area. Empty for any other item.
  SDL_Rect OpaqueCore(const UiDrawItem& item) const;
  // A label-like text at a screen rectangle, for overlays the scene does
  // not hold (the stand-in advert).
  void PaintText(std::string_view text, const Rect& rect, int lineHeight, Color colour);
  // Draws a sprite over a rectangle, nine-slice if it has one with corners
  // `corner` pixels large.
  void PaintSprite(const AtlasSprite& sprite, const Rect& rect, Color colour, float corner);
  void PaintRect(const Rect& rect, Color colour) { PaintSprite(atlas_.White(), rect, colour, 0.0f); }
  void PaintRounded(const Rect& rect, Color colour, float corner) {
    PaintSprite(rounded_, rect, colour, corner);
  }

 private:
  static float CornerOf(const Rect& rect, float scale) {
    return std::min(kMaxCornerRadius * scale, std::min(rect.width, rect.height) * kCornerShare);
  }
  // A plain rectangle spanning its canvas's width or height: drawn square.
  static bool Spans(const UiDrawItem& item, const Rect& rect);
  void PaintImage(const UiDrawItem& item, float scale);
  void PaintFocusRing(const Rect& rect, float scale);
  void PaintPlain(const UiDrawItem& item, const Image& image, Color colour, float scale, Rect rect);
  void PaintLabel(const UiDrawItem& item, float scale);
  // A plain rectangle with its texture corners (u0, v0, u1, v1), cut to the area.
  void CutRect(SDL_Texture* texture, const Rect& rect, const std::array<float, 4>& uv, SDL_Color colour);
  void FillArea(SDL_Color colour);
  void NineSlice(const AtlasSprite& sprite, const Rect& rect, float corner, SDL_Color colour);
  void Radial(const AtlasSprite& sprite, const Rect& rect, float fill, SDL_Color colour);
  void DrawText(const TextImage& image, const Rect& rect, TextAlign align, TextVerticalAlign vertical,
                Color colour, float scale);
  void DrawHalo(const TextImage& image, const SDL_FRect& target, Color colour, float scale);

  RenderCanvas& canvas_;
  const SpriteAtlas& atlas_;
  GeometryBatch& batch_;
  TextCache& text_;
  AtlasSprite rounded_;
  AtlasSprite button_;
  Rect area_{0.0f, 0.0f, 0.0f, 0.0f};  // empty: nothing is cut
  bool fillsDirectly_ = false;
  bool composesHalos_ = false;
};

}  // namespace zorvane
