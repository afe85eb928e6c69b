/*
 * Paints solid boxes and placed images onto a target image, blending pixels whose colours are
 * already multiplied by their alpha. Each Paint first cuts the work down to a box inside the
 * target, and the loops rely on that instead of checking bounds. Images on whole pixels are copied
 * or blended row by row; others are sampled by walking the target's pixels back into the image.
 * Whatever is not simply filled or copied ends in BlendRow, which uses SSE2 where the build has
 * it.
 */
#include "engine/sdl/Stamp.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace varnock::sdl {
namespace {

constexpr int kFractionBits = 16;

// Keeps 16 bits of fraction, so 1.5 becomes 98304.
std::int64_t ToFixed(float value) {
  return static_cast<std::int64_t>(value * (1 << kFractionBits));
}

inline void Blend(Pixel& below, Pixel above, Pixel tint) {
  if (above == 0) return;
  if (tint != kOpaqueWhite) above = Tinted(above, tint);
  below = AlphaOf(above) == 255 ? above : Over(above, below);
}

#if defined(__SSE2__)
// Four pixels at once, each channel worked out exactly as Blend does it, in 16-bit lanes.
class FourAtOnce {
 public:
  explicit FourAtOnce(Pixel tint)
      : tinted_(tint != kOpaqueWhite),
        tint_(_mm_setr_epi16(Weight(BlueOf(tint)), Weight(GreenOf(tint)), Weight(RedOf(tint)),
                             Weight(AlphaOf(tint)), Weight(BlueOf(tint)), Weight(GreenOf(tint)),
                             Weight(RedOf(tint)), Weight(AlphaOf(tint)))) {}

  // Whether there was anything to paint.
  bool Blend(Pixel* below, const Pixel* above) const {
    const __m128i zero = _mm_setzero_si128(), from = Load(above);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(from, zero)) == 0xffff) return false;
    __m128i low = _mm_unpacklo_epi8(from, zero), high = _mm_unpackhi_epi8(from, zero);
    if (tinted_) {
      low = Weighed(low, tint_);
      high = Weighed(high, tint_);
    }
    const __m128i under = Load(below);
    low = _mm_add_epi16(low, Weighed(_mm_unpacklo_epi8(under, zero), Uncovered(low)));
    high = _mm_add_epi16(high, Weighed(_mm_unpackhi_epi8(under, zero), Uncovered(high)));
    // Packing caps each channel at 255, should rounding carry a sum over it.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(below), _mm_packus_epi16(low, high));
    return true;
  }

 private:
  static short Weight(unsigned level) { return static_cast<short>(sdl::WeightOf(level)); }
  static __m128i Load(const Pixel* pixels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  }
  // (channel * weight + 128) >> 8 in every lane.
  static __m128i Weighed(__m128i channels, __m128i weights) {
    // The largest sum, 255 * 256 + 128 = 65408, just fits 16 unsigned bits, so the low half of the
    // product is enough, and the shift must be the unsigned one.
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(channels, weights), _mm_set1_epi16(128)),
                          8);
  }
  // kWhole less the weight of each pixel's alpha, in all four of its lanes.
  static __m128i Uncovered(__m128i channels) {
    // Alpha is the last of each pixel's four lanes. Adding its top bit turns 255 into 256 and
    // leaves 0 at 0.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xff), 0xff);
    return _mm_sub_epi16(_mm_set1_epi16(kWhole), _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7)));
  }

  bool tinted_;
  __m128i tint_;
};
#endif

// Frames and overlays are mostly empty, so it looks at several pixels at once.
void BlendRow(Pixel* below, const Pixel* above, int count, Pixel tint) {
  int x = 0;
#if defined(__SSE2__)
  const FourAtOnce four(tint);
  // A count of 10 takes two rounds here and leaves 2 pixels for the last loop, so nothing past the
  // row is touched.
  for (; x + 4 <= count; x += 4) four.Blend(below + x, above + x);
#else
  constexpr int kStride = 8;
  for (; x + kStride <= count; x += kStride) {
    Pixel any = 0;
    for (int i = 0; i < kStride; ++i) any |= above[x + i];
    if (any == 0) continue;
    for (int i = 0; i < kStride; ++i) Blend(below[x + i], above[x + i], tint);
  }
#endif
  for (; x < count; ++x) Blend(below[x], above[x], tint);
}

void PaintSolid(Image& target, Pixel color, Box box) {
  constexpr int kRun = 64;
  Pixel run[kRun];
  std::fill_n(run, kRun, color);
  for (int y = box.top; y < box.bottom; ++y) {
    Pixel* const begin = target.Row(y) + box.left;
    Pixel* const end = begin + box.Width();
    if (AlphaOf(color) == 255) {
      std::fill(begin, end, color);
      continue;
    }
    // A width of 150 is blended as 64, 64 and 22, each time from the start of the same run.
    for (Pixel* at = begin; at < end; at += kRun) {
      BlendRow(at, run, static_cast<int>(std::min<std::ptrdiff_t>(kRun, end - at)), kOpaqueWhite);
    }
  }
}

// The box must lie within the image as placed, which PaintImage ensures through Reach; the row
// offsets are not checked here.
void PaintAligned(Image& target, const Image& image, Vec2 origin, Pixel tint, Box box) {
  const int left = Snap(origin.x), top = Snap(origin.y), count = box.Width();
  for (int y = box.top; y < box.bottom; ++y) {
    const Pixel* from = image.Row(y - top) + (box.left - left);
    Pixel* to = target.Row(y) + box.left;
    if (image.opaque && tint == kOpaqueWhite) {
      std::copy_n(from, count, to);
    } else {
      BlendRow(to, from, count, tint);
    }
  }
}

// Reads between an image's pixels. All around the image it is transparent, which is what gives a
// turned picture its smooth edge.
class Sampler {
 public:
  explicit Sampler(const Image& image)
      : pixels_(image.pixels.data()), width_(image.width), height_(image.height) {}

  // Whole values of u and v are pixel centres. At u = -0.25 the shift rounds down to x = -1, so
  // column 0 is mixed in with a weight of 0.75 and the transparent outside makes up the rest.
  Pixel At(std::int64_t u, std::int64_t v) const {
    const std::int64_t x = u >> kFractionBits, y = v >> kFractionBits;
    if (x >= 0 && y >= 0 && x + 1 < width_ && y + 1 < height_) [[likely]] {
      const Pixel* p = pixels_ + y * width_ + x;
      return Between(p[0], p[1], p[width_], p[width_ + 1], u, v);
    }
    if (x < -1 || y < -1 || x >= width_ || y >= height_) return 0;
    return Between(Texel(x, y), Texel(x + 1, y), Texel(x, y + 1), Texel(x + 1, y + 1), u, v);
  }

 private:
  Pixel Texel(std::int64_t x, std::int64_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[y * width_ + x] : 0;
  }

  static Pixel Between(Pixel a, Pixel b, Pixel c, Pixel d, std::int64_t u, std::int64_t v) {
    if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return a;
    // The top 8 bits of the fraction are the weight: 0.75 gives 192.
    const unsigned across = u >> (kFractionBits - 8) & 255, down = v >> (kFractionBits - 8) & 255;
    return Narrow(Mix(Mix(Widen(a), Widen(b), across), Mix(Widen(c), Widen(d), across), down));
  }

  const Pixel* pixels_;
  std::int64_t width_, height_;
};

// Narrows [first, last) to about the columns x where `start + x * step` can read from [begin, end).
void KeepWithin(float start, float step, int begin, int end, int& first, int& last) {
  // Sampling also reads the next pixel along, so a position just past begin - 1 already takes in
  // begin.
  const auto low = static_cast<float>(begin - 1), high = static_cast<float>(end);
  if (step == 0) {
    if (start < low || start > high) last = first;
    return;
  }
  // With start -10, step 0.5 and the range [0, 100), enter is (-1 + 10) / 0.5 = 18 and leave is
  // (100 + 10) / 0.5 = 220, so columns 18 to 220 stay. A negative step swaps the two, hence the
  // min and max.
  const float enter = (low - start) / step, leave = (high - start) / step;
  first = std::max(first, Snap(std::min(enter, leave)));
  last = std::min(last, Snap(std::max(enter, leave)) + 1);
}

void PaintSampled(Image& target, const Image& image, const Placement& at, Pixel tint, Box box) {
  constexpr float kLeastArea = 1e-6f;
  const float area = at.across.x * at.down.y - at.across.y * at.down.x;
  // Written this way round so that NaN is turned away too, before anything is divided by the area.
  if (!(std::abs(area) > kLeastArea)) return;
  // Inverts across and down to get the step in the image for one target pixel. At double size, (2,
  // 0) and (0, 2) have an area of 4, so each column moves 2 / 4 = 0.5.
  const Vec2 perColumn = Vec2(at.down.y, -at.across.y) / area;
  const Vec2 perRow = Vec2(-at.down.x, at.across.x) / area;
  const std::int64_t du = ToFixed(perColumn.x), dv = ToFixed(perColumn.y);
  const Sampler sampler(image);
  // Each row starts from the target pixel's centre and is shifted to the sampler's centres: at
  // double size from origin 0, column 0 reads at 0.5 * 0.5 - 0.5 = -0.25.
  for (int y = box.top; y < box.bottom; ++y) {
    // Stepping from column 0 makes a pixel's value the same whichever part is being repainted.
    const Vec2 start =
        perColumn * (0.5f - at.origin.x) + perRow * (y + 0.5f - at.origin.y) - Vec2(0.5, 0.5);
    int first = box.left, last = box.right;
    KeepWithin(start.x, perColumn.x, image.inked.left, image.inked.right, first, last);
    KeepWithin(start.y, perColumn.y, image.inked.top, image.inked.bottom, first, last);
    if (first >= last) continue;
    std::int64_t u = ToFixed(start.x) + du * first, v = ToFixed(start.y) + dv * first;
    Pixel* row = target.Row(y);
    constexpr int kRun = 64;
    Pixel samples[kRun];
    for (int x = first; x < last; x += kRun) {
      const int count = std::min(kRun, last - x);
      for (int i = 0; i < count; ++i, u += du, v += dv) samples[i] = sampler.At(u, v);
      BlendRow(row + x, samples, count, tint);
    }
  }
}

void PaintImage(Image& target, const Image& image, const Placement& at, Pixel tint, Box clip) {
  const Box box = Intersection(clip, at.Reach(image.Size()));
  if (box.Empty()) return;
  // A mirrored image does not count as aligned, even on whole pixels, and is sampled.
  if (at.IsAligned()) {
    PaintAligned(target, image, at.origin, tint, box);
  } else {
    PaintSampled(target, image, at, tint, box);
  }
}

}  // namespace

Box Placement::Reach(Vec2 size) const {
  const auto pixelAt = [this](Vec2 texel) {
    const Vec2 point = Apply(texel);
    return Box{Snap(point.x), Snap(point.y), Snap(point.x), Snap(point.y)};
  };
  // Sampling fades out over half an image pixel past each edge, so an unaligned 10 by 10 image is
  // measured from -0.5 to 10.5.
  const float fringe = IsAligned() ? 0 : 0.5f;
  const Vec2 min(-fringe, -fringe), max = size - min;
  return Union(Union(pixelAt(min), pixelAt(max)),
               Union(pixelAt({min.x, max.y}), pixelAt({max.x, min.y})));
}

bool Placement::IsAligned() const {
  return across == Vec2(1, 0) && down == Vec2(0, 1) &&
         origin == Vec2(Snap(origin.x), Snap(origin.y));
}

// An opaque image off the pixel grid has see-through edges, so it does not count; without an image
// only the tint's alpha matters.
bool Stamp::IsOpaque() const {
  return AlphaOf(tint) == 255 && (!image || (image->opaque && placement.IsAligned()));
}

void Paint(Image& target, const Stamp& stamp, Box clip) {
  const Box box = Intersection(Intersection(stamp.box, clip), target.Bounds());
  if (box.Empty()) return;
  if (stamp.image) {
    PaintImage(target, *stamp.image, stamp.placement, stamp.tint, box);
  } else {
    PaintSolid(target, stamp.tint, box);
  }
}

void Paint(Image& target, const Image& image, const Placement& placement, Pixel tint) {
  PaintImage(target, image, placement, tint, target.Bounds());
}

}  // namespace varnock::sdl
