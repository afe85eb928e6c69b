#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/Math.h"

namespace varnock::sdl {

// 0xAARRGGBB with the colour already multiplied by the alpha, so that mixing pixels never drags
// the colour of a transparent one into an edge.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaqueWhite = 0xffffffff;

constexpr Pixel PixelOf(unsigned a, unsigned r, unsigned g, unsigned b) {
  return a << 24 | r << 16 | g << 8 | b;
}
constexpr unsigned AlphaOf(Pixel p) { return p >> 24; }
constexpr unsigned RedOf(Pixel p) { return p >> 16 & 255; }
constexpr unsigned GreenOf(Pixel p) { return p >> 8 & 255; }
constexpr unsigned BlueOf(Pixel p) { return p & 255; }

constexpr Pixel PixelOf(Color color) {
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
  const auto level = [&](float value) {
    return static_cast<unsigned>(unit(value) * unit(color.a) * 510 + 1) / 2;
  };
  return PixelOf(level(1), level(color.r), level(color.g), level(color.b));
}

// A pixel with 16 bits to a channel: one multiplication weighs all four. Weights add up to kWhole.
using WidePixel = std::uint64_t;

inline constexpr unsigned kWhole = 256;
inline constexpr WidePixel kLowBytes = 0x00ff00ff00ff00ff;

constexpr WidePixel Widen(Pixel p) { return (p | WidePixel{p} << 24) & kLowBytes; }
constexpr Pixel Narrow(WidePixel p) { return static_cast<Pixel>(p | p >> 24); }
constexpr WidePixel Average(WidePixel weightedSum) {
  return (weightedSum + 0x0080008000800080) >> 8 & kLowBytes;
}
constexpr WidePixel Mix(WidePixel from, WidePixel to, unsigned weight) {
  return Average(from * (kWhole - weight) + to * weight);
}

constexpr unsigned WeightOf(unsigned level) { return level + (level >> 7); }
constexpr Pixel Faded(Pixel p, unsigned weight) { return Narrow(Average(Widen(p) * weight)); }

constexpr Pixel Over(Pixel above, Pixel below) {
  return above + Faded(below, kWhole - WeightOf(AlphaOf(above)));
}

constexpr Pixel Tinted(Pixel p, Pixel tint) {
  const auto times = [](unsigned a, unsigned b) { return (a * WeightOf(b) + 128) >> 8; };
  return PixelOf(times(AlphaOf(p), AlphaOf(tint)), times(RedOf(p), RedOf(tint)),
                 times(GreenOf(p), GreenOf(tint)), times(BlueOf(p), BlueOf(tint)));
}

}  // namespace varnock::sdl
