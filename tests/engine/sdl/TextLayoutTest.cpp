/*
 * Checks how text is split into glyphs, fitted into a box and drawn as a line. Shape yields the
 * glyphs, LayOut arranges them into lines and picks the size, and RenderLine turns a line into an
 * image. Results are joined into strings with a bar after each glyph or line, which makes the
 * breaks visible.
 */
#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/Fonts.h"

namespace varnock::sdl {
namespace {

std::string Joined(const Glyphs& glyphs, const char* separator = "") {
  std::string text;
  for (const Glyph& glyph : glyphs) text += glyph.text + separator;
  return text;
}

// Joined emoji, skin tones and flag pairs each stay one glyph. Every byte that is not valid UTF-8
// becomes its own question mark, so the cut-off sequence e2 82 gives two and the overlong and
// surrogate forms give five. A tab turns into a space.
TEST(Shape, KeepsSequencesWholeAndReplacesBadBytes) {
  const std::pair<const char*, const char*> cases[] = {
      {"aé😎", "a|é|😎|"},
      {"👩‍🚀👍🏽", "👩‍🚀|👍🏽|"},
      {"🇮🇳🇳🇵", "🇮🇳|🇳🇵|"},
      {"a\xff\tz\xe2\x82", "a|?| |z|?|?|"},
      {"\xc0\x80\xed\xa0\x80", "?|?|?|?|?|"}};
  for (const auto& [text, glyphs] : cases) {
    EXPECT_EQ(Joined(Shape(text, FontWeight::Bold), "|"), glyphs);
  }
}

TEST(TextLayout, WrapsThenShrinksThenCutsShort) {
  // Zero maxLines sets no limit. A text wraps at full size if the lines fit the height; at 150 by
  // 30 two lines do not, so it shrinks onto one. Alexandria shrinks rather than break, while
  // WWWWWW is broken in the middle at full size. Only what still does not fit ends in an ellipsis.
  const struct {
    std::string text;
    Vec2 box;
    int maxLines;
    const char* lines;
    bool shrinks;
  } cases[] = {{"Make your bid", {300, 28}, 0, "Make your bid|", false},
               {"Make your bid", {150, 100}, 0, "Make your|bid|", false},
               {"One\n\nTwo", {300, 200}, 0, "One||Two|", false},
               {"Make your bid", {150, 100}, 1, "Make your bid|", true},
               {"Make your bid", {150, 30}, 0, "Make your bid|", true},
               {"Alexandria", {120, 100}, 0, "Alexandria|", true},
               {"WWWWWW", {95, 100}, 0, "WWW|WWW|", false},
               {std::string(5000, 'W'), {62, 20}, 0, "WWW…|", true}};
  for (const auto& c : cases) {
    const TextLayout layout = LayOut({c.text, {.size = 28, .maxLines = c.maxLines}}, c.box);
    std::string lines;
    for (const Glyphs& line : layout.lines) lines += Joined(line) + "|";
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(layout.size < 28, c.shrinks) << c.lines;
  }
}

TEST(TextLayout, FitsItsMeasuredBoxAndIsDrawnThatWideAtAnyScale) {
  const TextDraw text{"Well played, AVATAR 😎 you took five tricks", {}};
  // The box measured for a text must hold it without shrinking, or rounding in Measure would make
  // labels smaller than asked.
  EXPECT_EQ(LayOut(text, Fonts::Measure(text.text, text.style, 250)).size, text.style.size);

  const Glyphs line = Shape(text.text, FontWeight::Bold);
  for (const float size : {13.75f, 28.f, 43.75f}) {
    // WidthOf is given for size 1, so it is multiplied by the size; a few pixels are allowed for
    // rounding and edges.
    EXPECT_NEAR(RenderLine(line, FontWeight::Bold, size, kOpaqueWhite).width, WidthOf(line) * size,
                4);
  }
}

TEST(RenderLine, TallAccentsDoNotMoveTheBaseline) {
  const auto lowestInk = [](const char* text) {
    const Image line =
        RenderLine(Shape(text, FontWeight::Bold), FontWeight::Bold, 60, kOpaqueWhite);
    const auto inked = [](Pixel p) { return AlphaOf(p) > 128; };
    return (line.pixels.rend() - std::find_if(line.pixels.rbegin(), line.pixels.rend(), inked) -
            1) /
           line.width;
  };
  EXPECT_EQ(lowestInk("ÅH"), lowestInk("AH"));
}

}  // namespace
}  // namespace varnock::sdl
