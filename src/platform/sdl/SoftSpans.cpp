#include "platform/sdl/SoftSpans.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/SoftPixels.h"

namespace zorvane::soft {
namespace {

#if defined(__SSE2__)
// Four pixels as two registers of two, a channel a 16-bit lane (blue,
// green, red, alpha, then the next pixel's).
struct Wide {
  __m128i low;
  __m128i high;
};

Wide Spread(__m128i four) {
  const __m128i zero = _mm_setzero_si128();
  return {_mm_unpacklo_epi8(four, zero), _mm_unpackhi_epi8(four, zero)};
}

Wide Load(const std::uint32_t* four) {
  return Spread(_mm_loadu_si128(reinterpret_cast<const __m128i*>(four)));
}

void Store(std::uint32_t* four, Wide w) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(four), _mm_packus_epi16(w.low, w.high));
}

// (a * (256 - f) + b * f + 128) / 256 a lane, as Lerp: at most 255 * 256 + 128.
__m128i LerpLanes(__m128i a, __m128i b, __m128i f) {
  const __m128i g = _mm_sub_epi16(_mm_set1_epi16(256), f);
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, g), _mm_mullo_epi16(b, f));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// x / 255 rounded, a lane, as Over255 (x at most 255 * 255).
__m128i Over255Lanes(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Over for two pixels: which needs no shortcut for opaque or clear sources,
// the sums giving those exactly.
__m128i OverLanes(__m128i s, __m128i d) {
  constexpr int kAlphaLane = 0xFF;  // each pixel's lane 3 into all four
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, kAlphaLane), kAlphaLane);
  const __m128i kept = _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
  const __m128i colour = Over255Lanes(_mm_add_epi16(_mm_mullo_epi16(s, alpha), kept));
  const __m128i coverage = _mm_add_epi16(alpha, Over255Lanes(kept));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  return _mm_or_si128(_mm_andnot_si128(alphaLanes, colour), _mm_and_si128(alphaLanes, coverage));
}

Wide OverWide(Wide s, Wide d) { return {OverLanes(s.low, d.low), OverLanes(s.high, d.high)}; }

// Two pixels' weights, each in its pixel's four lanes.
__m128i Weights(std::int16_t first, std::int16_t second) {
  return _mm_set_epi16(second, second, second, second, first, first, first, first);
}
#endif

template <bool kBlend>
void Filtered(std::uint32_t* out, int count, const std::uint32_t* line, Walk walk, int width) {
  int x = 0;
#if defined(__SSE2__)
  const auto texel = [&](std::int64_t at) {
    return std::clamp(static_cast<int>(at >> kFraction), -1, width - 1);
  };
  const auto weight = [](std::int64_t at) {
    return static_cast<std::int16_t>((at >> (kFraction - 8)) & 0xFF);
  };
  for (; x + 4 <= count; x += 4, walk.at += 4 * walk.step) {
    // Gathered straight into registers: stores of single texels read back
    // as one block would stall.
    const std::int64_t at1 = walk.at + walk.step, at2 = at1 + walk.step, at3 = at2 + walk.step;
    const int i0 = texel(walk.at), i1 = texel(at1), i2 = texel(at2), i3 = texel(at3);
    const auto word = [line](int i) { return static_cast<int>(line[i]); };
    const Wide a = Spread(_mm_set_epi32(word(i3), word(i2), word(i1), word(i0)));
    const Wide b = Spread(_mm_set_epi32(word(i3 + 1), word(i2 + 1), word(i1 + 1), word(i0 + 1)));
    Wide p{LerpLanes(a.low, b.low, Weights(weight(walk.at), weight(at1))),
           LerpLanes(a.high, b.high, Weights(weight(at2), weight(at3)))};
    if constexpr (kBlend) p = OverWide(p, Load(out + x));
    Store(out + x, p);
  }
#endif
  for (; x < count; ++x, walk.at += walk.step) {
    const int i = std::clamp(static_cast<int>(walk.at >> kFraction), -1, width - 1);
    const std::uint32_t p =
        Lerp(line[i], line[i + 1], static_cast<std::uint32_t>((walk.at >> (kFraction - 8)) & 0xFF));
    if constexpr (kBlend) {
      out[x] = Over(p, out[x]);
    } else {
      out[x] = p;
    }
  }
}

}  // namespace

void LerpRow(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int count,
             std::uint32_t weight) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i f = _mm_set1_epi16(static_cast<std::int16_t>(weight));
  for (; x + 4 <= count; x += 4) {
    const Wide from = Load(a + x), to = Load(b + x);
    Store(out + x, {LerpLanes(from.low, to.low, f), LerpLanes(from.high, to.high, f)});
  }
#endif
  for (; x < count; ++x) out[x] = Lerp(a[x], b[x], weight);
}

void OverRow(std::uint32_t* out, const std::uint32_t* source, int count) {
  int x = 0;
#if defined(__SSE2__)
  for (; x + 4 <= count; x += 4) Store(out + x, OverWide(Load(source + x), Load(out + x)));
#endif
  for (; x < count; ++x) out[x] = Over(source[x], out[x]);
}

void FilteredRow(std::uint32_t* out, int count, const std::uint32_t* line, Walk walk, int width, bool blend) {
  if (blend) {
    Filtered<true>(out, count, line, walk, width);
  } else {
    Filtered<false>(out, count, line, walk, width);
  }
}

}  // namespace zorvane::soft
