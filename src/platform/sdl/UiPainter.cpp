/*
 * Turns the UI items of a DrawList into textured triangles and text copies, each item's image
 * first and its label over it. Images collect in the shared GeometryBatch, while text and
 * whole-area fills go straight to the canvas, so both flush the batch beforehand to keep the draw
 * order. Rectangles arrive in screen pixels; sizes in canvas units, such as corners and rims, are
 * multiplied by the scale factor of the item's canvas. The play area in area_ cuts only what
 * passes through CutRect and the result of OpaqueCore; nine-slices, sectors and text are drawn
 * whole.
 */
#include "platform/sdl/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/sdl/ArtRegistry.h"
#include "platform/sdl/WorldPainter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSpanTolerance = 0.5f;  // pixels: "spans the canvas" allows rounding

// Alpha multiplies as well: a half transparent image under a half transparent tint comes out at
// 0.25.
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// The two stock sprites are looked up once and kept by value, so the atlas must hold its art
// before the painter is made. The canvas, atlas, batch and text cache are held by reference and
// must outlive it.
UiPainter::UiPainter(RenderCanvas& canvas, const SpriteAtlas& atlas, GeometryBatch& batch, TextCache& text)
    : canvas_(canvas),
      atlas_(atlas),
      batch_(batch),
      text_(text),
      rounded_(atlas.Find(ArtRegistry::kRounded)),
      button_(atlas.Find(ArtRegistry::kButton)) {}

// Flushes at the end, so everything is on the canvas on return; the ranged overload leaves its
// last images in the batch, and its caller has to flush.
void UiPainter::Paint(const DrawList& list) {
  Paint(list, 0, list.Ui().size());
  batch_.Flush();
}

// An end past the list is cut to its size, and a range that starts at or after its end paints
// nothing. An item without a canvas counts as scale 1.
void UiPainter::Paint(const DrawList& list, std::size_t first, std::size_t end) {
  const std::vector<UiDrawItem>& items = list.Ui();
  for (std::size_t i = first; i < std::min(end, items.size()); ++i) {
    const UiDrawItem& item = items[i];
    const float scale = item.canvas != nullptr ? item.canvas->ScaleFactor() : 1.0f;
    if (item.image != nullptr) PaintImage(item, scale);
    if (item.label != nullptr) PaintLabel(item, scale);
  }
}

// Reaching the canvas's size in one direction is enough, and the position is not looked at: on a
// canvas 1080 wide, 1079.6 passes and 1079 does not. Without a canvas the rectangle is compared
// with itself, so it spans and is drawn square.
bool UiPainter::Spans(const UiDrawItem& item, const Rect& rect) {
  const Rect canvas = item.canvas != nullptr ? item.canvas->ScreenRect() : rect;
  return rect.width >= canvas.width - kSpanTolerance || rect.height >= canvas.height - kSpanTolerance;
}

// Paints nothing, but repeats the choices of PaintImage and PaintPlain, so a change to how they
// draw a plain card must be carried over here. It errs towards too small: one pixel too many would
// claim to hide something that still shows.
SDL_Rect UiPainter::OpaqueCore(const UiDrawItem& item) const {
  if (item.image == nullptr) return {};
  const Image& image = *item.image;
  // A button has a lip and drops when pressed; a sprite may show through.
  const Button* button = item.object->GetComponent<Button>();
  // A radial fill is left out because its sector need not cover the rectangle. Opacity is judged
  // on the final 8-bit alpha, the value the renderer is given.
  if (!image.sprite.empty() || image.fillDirection == FillDirection::kRadialClockwise ||
      ToSdlColor(Multiply(image.color, item.tint)).a != 255 ||
      (button != nullptr && button->IsActiveAndEnabled()))
    return {};
  // Only the filled part of a linear fill is painted, so only that part can hide anything.
  const Rect rect = image.FilledRect(item.rect);
  const float scale = item.canvas != nullptr ? item.canvas->ScaleFactor() : 1.0f;
  // A square one: a pixel in from its edges, which filtering may soften.
  float x0 = rect.x + 1.0f, y0 = rect.y + 1.0f, x1 = rect.Right() - 1.0f, y1 = rect.Bottom() - 1.0f;
  if (!Spans(item, rect)) {
    // As NineSlice places the middle, on whole pixels.
    const float corner = std::min({CornerOf(rect, scale), rect.width * 0.5f, rect.height * 0.5f});
    // A card of 200 x 100 at scale 1 has corners of min(28, 22) = 22 pixels, which leaves a middle
    // of 156 x 56.
    x0 = std::round(rect.x + corner), y0 = std::round(rect.y + corner);
    x1 = std::round(rect.Right() - corner), y1 = std::round(rect.Bottom() - corner);
  }
  if (area_.width > 0.0f && area_.height > 0.0f) {
    x0 = std::max(x0, area_.x), y0 = std::max(y0, area_.y);
    x1 = std::min(x1, area_.Right()), y1 = std::min(y1, area_.Bottom());
  }
  // The pixels whose centres lie inside.
  const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
  // Pixel 10 has its centre at 10.5: a left edge at 10.4 still includes it, ceil(9.9) = 10, and
  // one at 10.6 starts at 11. The far edges go through the same rule and give the first pixel
  // outside, so the differences are the sizes.
  const SDL_Rect core{first(x0), first(y0), first(x1) - first(x0), first(y1) - first(y0)};
  // The cuts above can push the edges past each other, which shows as a zero or negative size and
  // means there is no core.
  return core.w > 0 && core.h > 0 ? core : SDL_Rect{};
}

// The first case that fits decides: no sprite, then radial, then nine-slice, and last the
// stretched picture.
void UiPainter::PaintImage(const UiDrawItem& item, float scale) {
  const Image& image = *item.image;
  const Color colour = Multiply(image.color, item.tint);
  // This comes before the focus ring, so a fully transparent control shows no ring either.
  if (colour.a <= 0.0f) return;
  const Button* button = item.object->GetComponent<Button>();
  // The ring goes around the whole element, whatever its fill, and stays in place when a plain
  // button drops: of its 6 units, 3 still show below a pressed one.
  if (button != nullptr && button->focused && button->IsActiveAndEnabled()) PaintFocusRing(item.rect, scale);
  if (image.sprite.empty()) return PaintPlain(item, image, colour, scale, item.rect);

  const AtlasSprite sprite = atlas_.Find(image.sprite);
  const SDL_Color tint = ToSdlColor(colour);
  if (image.fillDirection == FillDirection::kRadialClockwise)
    return Radial(sprite, item.rect, image.FillAmount(), tint);
  if (sprite.slice > 0.0f) {
    // The sliced sprite is squeezed into the filled part, not cut off: a bar of 200 pixels filled
    // to 100 is a shorter bar with both its ends.
    NineSlice(sprite, image.FilledRect(item.rect), sprite.slice * scale * 0.75f, tint);
    return;
  }
  // A linear fill shows the same part of the picture as of the rectangle.
  const Rect& full = item.rect;
  const Rect shown = image.FilledRect(full);
  // Nothing is left to draw at an empty fill, and a zero size of the full rectangle would be
  // divided by below.
  if (shown.width <= 0.0f || shown.height <= 0.0f || full.width <= 0.0f || full.height <= 0.0f) return;
  // Fractions of the full rectangle: if it starts at 100, is 200 wide and shows 100 to 200, these
  // are 0 and 0.5, and the left half of the sprite is drawn.
  const float tx0 = (shown.x - full.x) / full.width, tx1 = (shown.Right() - full.x) / full.width;
  const float ty0 = (shown.y - full.y) / full.height, ty1 = (shown.Bottom() - full.y) / full.height;
  CutRect(sprite.texture, shown,
          {Lerp(sprite.u0, sprite.u1, tx0), Lerp(sprite.v0, sprite.v1, ty0), Lerp(sprite.u0, sprite.u1, tx1),
           Lerp(sprite.v0, sprite.v1, ty1)},
          tint);
}

void UiPainter::PaintFocusRing(const Rect& rect, float scale) {
  // Drawn first, so the control covers its middle and a rim stays around.
  const float rim = kFocusRim * scale;
  const Rect ring{rect.x - rim, rect.y - rim, rect.width + 2.0f * rim, rect.height + 2.0f * rim};
  // The control's own corner radius plus the rim keeps the two curves parallel. For 200 x 60 at
  // scale 1 that is 13.2 + 6 = 19.2.
  const float corner =
      std::min(kMaxCornerRadius * scale, std::min(rect.width, rect.height) * kCornerShare) + rim;
  NineSlice(rounded_, ring, corner, ToSdlColor(kFocusColour));
}

void UiPainter::PaintPlain(const UiDrawItem& item, const Image& image, Color colour, float scale, Rect rect) {
  // The sector is taken from the whole rectangle, so this has to come before the linear cut.
  if (image.fillDirection == FillDirection::kRadialClockwise) {
    return Radial(atlas_.White(), rect, image.FillAmount(), ToSdlColor(colour));
  }
  rect = image.FilledRect(rect);
  // Tested after the fill, so a bar across the canvas turns rounded once its filled part no longer
  // spans.
  if (Spans(item, rect)) {
    PaintSprite(atlas_.White(), rect, colour, 0.0f);
    return;
  }
  const float corner = CornerOf(rect, scale);
  const Button* button = item.object->GetComponent<Button>();
  if (button != nullptr && button->IsActiveAndEnabled()) {
    // Only the position moves, so the button keeps its size while pressed.
    if (button->IsPressed()) rect.y += kPressedDrop * scale;
    NineSlice(button_, rect, corner, ToSdlColor(colour));
    return;
  }
  NineSlice(rounded_, rect, corner, ToSdlColor(colour));
}

// A sprite without slices, or a corner of 0 as PaintRect passes, is stretched flat and cut to the
// area; the nine-slice way is not cut.
void UiPainter::PaintSprite(const AtlasSprite& sprite, const Rect& rect, Color colour, float corner) {
  if (sprite.slice > 0.0f && corner > 0.0f) return NineSlice(sprite, rect, corner, ToSdlColor(colour));
  CutRect(sprite.texture, rect, {sprite.u0, sprite.v0, sprite.u1, sprite.v1}, ToSdlColor(colour));
}

void UiPainter::CutRect(SDL_Texture* texture, const Rect& rect, const std::array<float, 4>& uv,
                        SDL_Color colour) {
  // Also keeps the divisions in u and v below from meeting a zero size.
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  float x0 = rect.x, y0 = rect.y, x1 = rect.Right(), y1 = rect.Bottom();
  if (area_.width > 0.0f && area_.height > 0.0f) {
    x0 = std::max(x0, area_.x), y0 = std::max(y0, area_.y);
    x1 = std::min(x1, area_.Right()), y1 = std::min(y1, area_.Bottom());
    if (x1 <= x0 || y1 <= y0) return;
  }
  // The fill knows no rectangle, texture or blending, so it may stand in only for a white-sprite
  // rectangle that is opaque and covers the area on all four sides. The edges were cut to the area
  // above, so a backdrop grown past it still matches.
  if (fillsDirectly_ && texture == atlas_.White().texture && colour.a == 255 && x0 <= area_.x &&
      y0 <= area_.y && x1 >= area_.Right() && y1 >= area_.Bottom()) {
    return FillArea(colour);
  }
  // The texture follows the cut, so what shows is drawn as before.
  const auto u = [&](float x) { return Lerp(uv[0], uv[2], (x - rect.x) / rect.width); };
  // For both directions the fraction is of the uncut rectangle: one from -50 with a size of 200,
  // cut at 0, starts a quarter of the way into the texture.
  const auto v = [&](float y) { return Lerp(uv[1], uv[3], (y - rect.y) / rect.height); };
  batch_.Rect(texture, {x0, y0, x1 - x0, y1 - y0}, u(x0), v(y0), u(x1), v(y1), colour);
}

void UiPainter::FillArea(SDL_Color colour) {
  // Items batched earlier lie beneath the fill; left in the batch, they would be drawn over it.
  batch_.Flush();
  canvas_.Fill({colour.r, colour.g, colour.b, 255}, SDL_BLENDMODE_NONE);
}

// Lays a grid of 4 x 4 vertices: the corner cells keep their size, the edge cells stretch one way
// and the middle both ways.
void UiPainter::NineSlice(const AtlasSprite& s, const Rect& r, float corner, SDL_Color colour) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // At most half of each side, so opposite corners meet and never cross: a rectangle of 40 x 20
  // asked for corners of 22 gets 10.
  corner = std::min({corner, r.width * 0.5f, r.height * 0.5f});
  // Whole pixels: the software renderer can leave a pixel uncovered between
  // triangles that meet at a fraction.
  const auto snap = [](float v) { return std::round(v); };
  const std::array<float, 4> xs{snap(r.x), snap(r.x + corner), snap(r.Right() - corner), snap(r.Right())};
  const std::array<float, 4> ys{snap(r.y), snap(r.y + corner), snap(r.Bottom() - corner), snap(r.Bottom())};
  const std::array<float, 4> us{s.u0, s.u0 + s.sliceU, s.u1 - s.sliceU, s.u1};
  const std::array<float, 4> vs{s.v0, s.v0 + s.sliceV, s.v1 - s.sliceV, s.v1};
  // 16 vertices, and 9 cells of two triangles with three indices each make 54; the loops below
  // must add exactly these.
  batch_.Begin(s.texture, 16, 54);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) batch_.Vertex(xs[col], ys[row], us[col], vs[row], colour);
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Vertices run row by row, so i + 1 is to the right and i + 4 below. The cell at row 1,
      // column 2 has i = 6 and the triangles 6, 7, 11 and 6, 11, 10.
      const int i = row * 4 + col;
      batch_.Triangle(i, i + 1, i + 5);
      batch_.Triangle(i, i + 5, i + 4);
    }
  }
}

// Draws the sector as a fan of triangles around the centre. Fills above 1 count as a full turn,
// and 0 or less draws nothing.
void UiPainter::Radial(const AtlasSprite& s, const Rect& r, float fill, SDL_Color colour) {
  if (fill <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  // The sector's edge walks the rectangle's outline clockwise from the top
  // middle through the corners it passes; angles from 12 o'clock.
  const float end = std::min(fill, 1.0f) * 2.0f * kPi;
  // The angle from 12 o'clock to the top right corner, 45 degrees in a square; the other three
  // follow by symmetry, in clockwise order.
  const float cornerAngle = std::atan2(r.width * 0.5f, r.height * 0.5f);
  const std::array<float, 4> corners{cornerAngle, kPi - cornerAngle, kPi + cornerAngle,
                                     2.0f * kPi - cornerAngle};
  const Vec2 centre = r.Center();
  // Follows a ray from the centre to whichever side line it meets first; y is negated because the
  // screen's y runs down. A ray parallel to a pair of sides never meets them, hence the huge
  // distance in place of a division by about zero.
  const auto edgeAt = [&](float angle) {
    const Vec2 d{std::sin(angle), -std::cos(angle)};
    const float tx = std::abs(d.x) > 1e-6f ? r.width * 0.5f / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? r.height * 0.5f / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  const auto vertex = [&](Vec2 p) {
    batch_.Vertex(p.x, p.y, Lerp(s.u0, s.u1, (p.x - r.x) / r.width), Lerp(s.v0, s.v1, (p.y - r.y) / r.height),
                  colour);
  };
  // Room for the start, four corners and the end.
  std::array<Vec2, 6> rim{};
  int count = 0;
  rim[count++] = edgeAt(0.0f);
  for (float a : corners) {
    // A corner exactly at the end is left to the last point, so it is not added twice. Half a
    // square passes the corners at 45 and 135 degrees: 4 rim points, 5 vertices and 3 triangles.
    if (a < end) rim[count++] = edgeAt(a);
  }
  rim[count++] = edgeAt(end);
  batch_.Begin(s.texture, count + 1, (count - 1) * 3);
  vertex(centre);
  for (int i = 0; i < count; ++i) vertex(rim[i]);
  for (int i = 1; i < count; ++i) batch_.Triangle(0, i, i + 1);
}

// Uses the label's own colour, so the button tint does not reach the text.
void UiPainter::PaintLabel(const UiDrawItem& item, float scale) {
  const Label& label = *item.label;
  if (label.Text().empty() || label.color.a <= 0.0f) return;
  // Scaled labels (pop-ups) keep their texture and are drawn scaled.
  const float objectScale = std::abs(item.object->WorldScale().y);
  if (objectScale <= 1e-4f) return;
  const int lineHeight = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
  // The item's rectangle already includes the object's scale, so it is divided out for the layout
  // and put back when drawing: a pop-up at 0.5 that is 100 pixels wide is laid out in 200. The
  // lines then break the same at every size.
  const int boxWidth = static_cast<int>(std::lround(item.rect.width / objectScale));
  const int boxHeight = static_cast<int>(std::lround(item.rect.height / objectScale));
  const TextImage image = text_.ForLabel(label, lineHeight, boxWidth, boxHeight);
  DrawText(image, item.rect, label.alignment, label.verticalAlignment, label.color, objectScale);
}

void UiPainter::PaintText(std::string_view text, const Rect& rect, int lineHeight, Color colour) {
  const TextImage image =
      text_.Get({text, FontFace::kBold, lineHeight, static_cast<int>(rect.width), TextAlign::kCenter});
  DrawText(image, rect, TextAlign::kCenter, TextVerticalAlign::kMiddle, colour, 1.0f);
}

// Light text gets a soft drop shadow and an outline, so it reads over a
// bright sky too.
void UiPainter::DrawHalo(const TextImage& image, const SDL_FRect& target, Color colour, float scale) {
  const float h = static_cast<float>(image.height) * scale;
  TextHalo halo;
  // Text 40 pixels high gets a drop of 2, a ring of round(1.8) = 2 and a diagonal of round(1.41) =
  // 1, about as far out as the straight offsets. Drop and ring stay at least 1, so small text
  // keeps its halo.
  halo.drop = static_cast<int>(std::max(1.0f, std::round(h * kShadowDrop)));
  halo.ring = static_cast<int>(std::max(1.0f, std::round(h * kOutlineWidth)));
  halo.diagonal = static_cast<int>(std::round(static_cast<float>(halo.ring) * 0.7071f));
  halo.shadow = ToSdlColor({0, 0, 0, colour.a * kShadowAlpha});
  halo.ink = ToSdlColor({kOutlineInk.r, kOutlineInk.g, kOutlineInk.b, colour.a * kOutlineAlpha});
  // Composed once for opaque text at its own size; fading or scaled text
  // would need it composed anew every frame.
  if (composesHalos_ && scale == 1.0f && colour.a >= 1.0f) {
    const TextImage composed = text_.Halo(image, halo);
    // Without a composed texture the copies below draw the halo instead.
    if (composed.texture != nullptr) {
      // The composed picture has a margin as wide as the ring, so it starts that much further up
      // and left.
      const SDL_FRect place{target.x - static_cast<float>(halo.ring),
                            target.y - static_cast<float>(halo.ring), static_cast<float>(composed.width),
                            static_cast<float>(composed.height)};
      canvas_.Copy(composed.texture, place);
      return;
    }
  }
  const SDL_FRect shadow{target.x, target.y + static_cast<float>(halo.drop), target.w, target.h};
  // These settings stay on the texture, so DrawText has to set colour and alpha again before its
  // own copy.
  SDL_SetTextureColorMod(image.texture, 0, 0, 0);
  SDL_SetTextureAlphaMod(image.texture, halo.shadow.a);
  canvas_.Copy(image.texture, shadow);
  SDL_SetTextureColorMod(image.texture, halo.ink.r, halo.ink.g, halo.ink.b);
  SDL_SetTextureAlphaMod(image.texture, halo.ink.a);
  for (const TextHalo::Offset& offset : halo.Ring()) {
    const SDL_FRect ring{target.x + static_cast<float>(offset.x), target.y + static_cast<float>(offset.y),
                         target.w, target.h};
    canvas_.Copy(image.texture, ring);
  }
}

void UiPainter::DrawText(const TextImage& image, const Rect& rect, TextAlign align,
                         TextVerticalAlign vertical, Color colour, float scale) {
  if (image.texture == nullptr) return;
  // The copies below bypass the batch, so images still waiting in it would land on top of the
  // text.
  batch_.Flush();
  const float w = static_cast<float>(image.width) * scale;
  const float h = static_cast<float>(image.height) * scale;
  float x = rect.x + (rect.width - w) * 0.5f;
  if (align == TextAlign::kLeft) x = rect.x;
  if (align == TextAlign::kRight) x = rect.Right() - w;
  float y = rect.y + (rect.height - h) * 0.5f;
  if (vertical == TextVerticalAlign::kTop) y = rect.y;
  if (vertical == TextVerticalAlign::kBottom) y = rect.Bottom() - h;
  // Whole pixels keep unscaled text as sharp as it was rendered.
  const SDL_FRect target{std::round(x), std::round(y), w, h};
  // Green weighs most: pure green has 0.72 and gets a halo, pure red has 0.21 and gets none.
  const float luminance = 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
  if (luminance > kShadowFromLuminance) DrawHalo(image, target, colour, scale);
  const SDL_Color c = ToSdlColor(colour);
  SDL_SetTextureColorMod(image.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(image.texture, c.a);
  canvas_.Copy(image.texture, target);
}

}  // namespace zorvane
