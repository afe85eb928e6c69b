/*
 * Turns text into one image with its place in the box. RenderText takes the line breaks and size
 * from LayOut, renders each line by itself, stacks the lines on a canvas and, where the style
 * asks, puts a blurred shadow beneath. Layout is in units and images are in pixels; `density`
 * links the two and is divided out again for the extent. HasEmoji only shapes the text and draws
 * nothing.
 */
#include "engine/sdl/TextImage.h"

#include "engine/sdl/Filters.h"
#include "engine/sdl/Stamp.h"
#include "engine/sdl/TextLayout.h"

namespace varnock::sdl {
namespace {

// In ems.
constexpr float kShadowDrop = 0.055f, kShadowBlur = 0.05f, kShadowReach = 0.2f;
constexpr Pixel kShadowInk = PixelOf(kBlack.WithAlpha(0.7f));

// The share of the spare room that lies to the left, or above.
float Lead(TextAlign align) { return static_cast<float>(align) / 2; }
float Lead(TextPlace place) { return static_cast<float>(place) / 2; }

Image WithShadow(const Image& letters, float size) {
  Image shadow(letters.width, letters.height);
  // The drop is at least one pixel, so that the shadow of tiny text does not lie exactly behind
  // its letters.
  Paint(shadow, letters, {{0, std::max(1, Snap(size * kShadowDrop))}}, kShadowInk);
  shadow = Blurred(std::move(shadow), size * kShadowBlur);
  Paint(shadow, letters);
  return shadow;
}

}  // namespace

TextImage RenderText(const TextDraw& text, Vec2 box, float density, Pixel ink) {
  const TextStyle& style = text.style;
  const TextLayout layout = LayOut(text, box);
  // LayOut gives no lines for a size that is not positive and finite, and the code below needs a
  // last line.
  if (layout.lines.empty()) return {};
  const float height = layout.size * kLineHeight * static_cast<float>(layout.lines.size());
  float longest = height;
  for (const Glyphs& line : layout.lines) longest = std::max(longest, WidthOf(line) * layout.size);
  constexpr float kLongestInPixels = kLargestSide * 0.75f;  // leaves room for the margins
  // A block twice as long as the limit is drawn at no more than half a pixel to the unit. The
  // extent still comes out in full units, because it is divided by this lowered density.
  density = std::min(density, kLongestInPixels / longest);
  const float size = layout.size * density;

  std::vector<Image> lines;
  int width = 0;
  for (const Glyphs& line : layout.lines) {
    lines.push_back(RenderLine(line, style.weight, size, ink));
    width = std::max(width, lines.back().width);
  }
  const int margin = style.shadow ? Snap(size * kShadowReach) + 1 : 0;
  const auto topOf = [&](std::size_t line) { return margin + Snap(line * size * kLineHeight); };
  Image image(width + 2 * margin, topOf(lines.size() - 1) + lines.back().height + margin);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int indent = Snap(static_cast<float>(width - lines[i].width) * Lead(style.align));
    Paint(image, lines[i], {{margin + indent, topOf(i)}});
  }
  if (style.shadow) image = WithShadow(image, size);

  const Vec2 block(width / density, height), covered = image.Size() / density;
  // In a box 100 wide, a block of 60 with a lead of 0 gets its center at 40 * -0.5 = -20, so it
  // starts at -50, the left edge. The vertical term has the opposite sign because y grows upwards.
  const Vec2 center = (box - block) * Vec2(Lead(style.align) - 0.5f, 0.5f - Lead(style.place));
  return {std::move(image), Rect::Around(center, covered)};
}

bool HasEmoji(const TextDraw& text) {
  // Every emoji has a character of three or four bytes, which most text lacks.
  const auto isLongLead = [](char byte) { return static_cast<unsigned char>(byte) >= 0xe0; };
  if (std::none_of(text.text.begin(), text.text.end(), isLongLead)) return false;
  const Glyphs glyphs = Shape(text.text, text.style.weight);
  return std::any_of(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.isEmoji; });
}

}  // namespace varnock::sdl
