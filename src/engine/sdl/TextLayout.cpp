/*
 * Breaks text into lines and finds a size at which they fit a box. LayOut shapes the text once, as
 * advances in ems hold at every size, then shrinks it with words whole, shrinks it further with
 * words split, and at last cuts it short with an ellipsis. Wrap does the breaking for all three
 * and for Fonts::Measure, so measured and fitted text break by the same rules.
 */
#include "engine/sdl/TextLayout.h"

#include <cmath>
#include <optional>

#include "engine/Fonts.h"

namespace varnock::sdl {
namespace {

// Lets text fit a box that was made from its own measured size.
constexpr float kSlack = 0.05f;
// Text shrinks to this share of its size before one of its words is split.
constexpr float kSmallestToKeepWords = 0.7f;
constexpr float kShrinkStep = 0.97f;

bool IsSpace(const Glyph& glyph) { return glyph.text == " "; }

struct Wrapping {
  std::vector<Glyphs> lines;
  bool splitsWord = false;
};

// Stops at the first line beyond `mostLines`.
Wrapping Wrap(const Glyphs& glyphs, float size, float width, std::size_t mostLines = SIZE_MAX) {
  const float room = (width + kSlack) / size;
  Wrapping result;
  for (auto begin = glyphs.begin(); result.lines.size() <= mostLines;) {
    auto end = begin, lastGap = begin;
    for (float used = 0; end != glyphs.end() && end->text != "\n"; ++end) {
      // A line may break before the first of a run of spaces, or before an emoji that follows no
      // space. This comes before the width test, so a space that itself overflows still counts as
      // a gap.
      if (end != begin && (IsSpace(*end) || end->isEmoji) && !IsSpace(end[-1])) lastGap = end;
      used += end->advance;
      // The first glyph is taken even when it is too wide; otherwise a narrow box would give empty
      // lines without end.
      if (used > room && end != begin) break;
    }
    const bool overflows = end != glyphs.end() && end->text != "\n";
    if (overflows && lastGap != begin) end = lastGap;
    result.splitsWord = result.splitsWord || (overflows && lastGap == begin);
    result.lines.emplace_back(begin, end);
    // Spaces at a break are dropped, and then at most one newline. So two newlines in a row leave
    // an empty line between, and a newline at the end adds one.
    begin = std::find_if_not(end, glyphs.end(), IsSpace);
    if (begin == glyphs.end()) break;
    if (begin->text == "\n") ++begin;
  }
  return result;
}

// The space above the first line and below the last is not needed, so a snug box shrinks nothing.
std::size_t LinesThatFit(float size, float height, int maxLines) {
  constexpr float kMostLines = 10000;
  // The first line takes 1 em and each further one 1.2. At size 10, a height of 34 leaves 2.4 ems
  // after the first line, which is room for two more: three in all. The limit is applied before
  // the cast, so a huge height cannot overflow it.
  const float further = std::floor(((height + kSlack) / size - 1) / kLineHeight);
  const float limit = maxLines > 0 ? static_cast<float>(maxLines) : kMostLines;
  return further >= 0 ? static_cast<std::size_t>(std::min(further + 1, limit)) : 0;
}

std::optional<TextLayout> LargestFit(const Glyphs& glyphs, const TextStyle& style, Vec2 box,
                                     float smallest, bool maySplitWords) {
  for (float size = style.size;; size = std::max(smallest, size * kShrinkStep)) {
    const std::size_t mostLines = LinesThatFit(size, box.y, style.maxLines);
    Wrapping wrapping = Wrap(glyphs, size, box.x, mostLines);
    // Wrap goes one line past the limit when the text is too long, which is how a misfit shows
    // here. With a limit of 0 it still gives one line, so that fails too.
    if (wrapping.lines.size() <= mostLines && (maySplitWords || !wrapping.splitsWord)) {
      return TextLayout{size, std::move(wrapping.lines)};
    }
    if (size <= smallest) return std::nullopt;
  }
}

TextLayout CutShort(const Glyphs& glyphs, const TextStyle& style, Vec2 box, float size) {
  const std::size_t mostLines = std::max<std::size_t>(1, LinesThatFit(size, box.y, style.maxLines));
  TextLayout layout{size, Wrap(glyphs, size, box.x, mostLines).lines};
  if (layout.lines.size() <= mostLines) return layout;
  // Drops the line that Wrap made beyond the limit; the ellipsis goes on the last one that may
  // stay.
  layout.lines.pop_back();
  Glyphs& last = layout.lines.back();
  const Glyph ellipsis = Shape("…", style.weight).front();
  const float room = box.x / size - ellipsis.advance;
  while (!last.empty() && (WidthOf(last) > room || IsSpace(last.back()))) last.pop_back();
  last.push_back(ellipsis);
  return layout;
}

}  // namespace

TextLayout LayOut(const TextDraw& text, Vec2 box) {
  const TextStyle& style = text.style;
  if (!std::isfinite(style.size) || style.size <= 0) return {};
  const Glyphs glyphs = Shape(text.text, style.weight);
  // Text that is already below the smallest size keeps its own size as the floor, so fitting never
  // enlarges it.
  const float smallest = std::min(style.size, TextStyle::kSmallestText);
  auto layout =
      LargestFit(glyphs, style, box, std::max(smallest, style.size * kSmallestToKeepWords), false);
  if (!layout) layout = LargestFit(glyphs, style, box, smallest, true);
  return layout ? *std::move(layout) : CutShort(glyphs, style, box, smallest);
}

}  // namespace varnock::sdl

varnock::Vec2 varnock::Fonts::Measure(std::string_view text, const TextStyle& style,
                                      float maxWidth) {
  const auto lines = sdl::Wrap(sdl::Shape(text, style.weight), style.size, maxWidth).lines;
  float widest = 0;
  for (const sdl::Glyphs& line : lines) widest = std::max(widest, sdl::WidthOf(line));
  // Widths were summed in ems, so the size scales both axes: two lines, the wider of 4 ems,
  // measure 40 by 24 at size 10.
  return Vec2(widest, lines.size() * sdl::kLineHeight) * style.size;
}
