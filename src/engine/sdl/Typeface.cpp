/*
 * Splits UTF-8 text into glyphs measured in ems, and draws lines of them with SDL_ttf. Shape
 * repeatedly takes a glyph off the front of the text and measures it against the one before.
 * RenderLine draws each stretch of letters as one string and each emoji alone, then pastes these
 * runs side by side around a common middle. Both hold the FontsInUse lock while they touch fonts
 * or remembered widths, and the helper functions rely on that.
 */
#include "engine/sdl/Typeface.h"

#include <utf8proc.h>

#include <map>
#include <mutex>
#include <numeric>

#include "engine/sdl/Filters.h"
#include "engine/sdl/FontFiles.h"
#include "engine/sdl/Sdl.h"
#include "engine/sdl/Stamp.h"

namespace varnock::sdl {
namespace {

constexpr char32_t kJoiner = 0x200d, kEmojiStyle = 0xfe0f, kKeycap = 0x20e3;
constexpr float kCapitalHeight = 0.72f;  // ems
constexpr SDL_Color kPlainInk{255, 255, 255, 255};

// The fonts and what is measured with them are shared by every thread that draws.
std::mutex& FontsInUse() {
  // The mutex is not recursive: code that holds it must not call Shape or RenderLine.
  static std::mutex mutex;
  return mutex;
}

struct Character {
  char32_t code;
  std::string_view text;
};

Character TakeCharacter(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const utf8proc_ssize_t length =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                       static_cast<utf8proc_ssize_t>(text.size()), &code);
  const bool valid = length > 0;
  const Character character =
      valid ? Character{static_cast<char32_t>(code), text.substr(0, length)} : Character{'?', "?"};
  text.remove_prefix(valid ? length : 1);
  return character.code < ' ' && character.code != '\n' ? Character{' ', " "} : character;
}

bool Within(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }
bool IsFlagLetter(char32_t code) { return Within(code, 0x1f1e6, 0x1f1ff); }

// Accents, skin tones, tags and the like.
bool IsModifier(char32_t code) {
  return code == kJoiner || code == kKeycap || Within(code, 0x300, 0x36f) ||
         Within(code, 0xfe00, 0xfe0f) || Within(code, 0x1f3fb, 0x1f3ff) ||
         Within(code, 0xe0020, 0xe007f);
}

// Looks ahead on a copy of the view and moves `text` on only when the next character belongs to
// this glyph. The length is tested before adding, so a glyph can end a few bytes over the limit;
// whatever follows starts a new one.
Glyph TakeGlyph(std::string_view& text, FontWeight weight) {
  constexpr std::size_t kLongestSequence = 64;  // bytes
  const Character first = TakeCharacter(text);
  Glyph glyph{std::string(first.text)};
  if (first.code == '\n') return glyph;
  // A character that the text font lacks is tried as an emoji even without a style mark.
  bool wantsEmoji =
      first.code > '~' && !TTF_GlyphIsProvided32(FontFiles::ForMeasuring(weight), first.code);
  bool wantsPartner = IsFlagLetter(first.code);
  for (char32_t last = first.code; !text.empty() && glyph.text.size() < kLongestSequence;) {
    std::string_view rest = text;
    const Character next = TakeCharacter(rest);
    // A joiner binds the next character only within an emoji sequence. Flag letters go in pairs:
    // four in a row make two glyphs, since the wish for a partner ends with the first character
    // added.
    const bool joined = (last == kJoiner && wantsEmoji && next.code > '~') ||
                        (wantsPartner && IsFlagLetter(next.code));
    if (!joined && !IsModifier(next.code)) break;
    wantsEmoji = wantsEmoji || next.code == kEmojiStyle || next.code == kKeycap;
    wantsPartner = false;
    glyph.text += next.text;
    last = next.code;
    text = rest;
  }
  // If the emoji font lacks the first character too, the glyph stays with the letters.
  glyph.isEmoji = wantsEmoji && TTF_GlyphIsProvided32(FontFiles::Emoji(), first.code);
  return glyph;
}

// Remembers whole-pixel widths by font and text. The map has no lock of its own. It is emptied
// before the new entry goes in, so the reference used below stays valid.
float MeasuredWidth(TTF_Font* font, const std::string& text) {
  constexpr std::size_t kMostRemembered = 8192;
  static std::map<std::pair<TTF_Font*, std::string>, int> widths;
  if (widths.size() > kMostRemembered) widths.clear();
  const auto [entry, isNew] = widths.try_emplace({font, text}, 0);
  if (isNew) TTF_SizeUTF8(font, text.c_str(), &entry->second, nullptr);
  return static_cast<float>(entry->second);
}

float Advance(const Glyph& glyph, const std::string& before, FontWeight weight) {
  if (glyph.isEmoji) return MeasuredWidth(FontFiles::Emoji(), glyph.text) / FontFiles::kEmojiSize;
  // The bars keep a letter's overhang out of its width.
  TTF_Font* font = FontFiles::ForMeasuring(weight);
  // If "|A|" is 80 wide and "|AV|" is 128, the V adds 48, with its kerning against the A included.
  // The difference is kept from falling below zero.
  const float added = MeasuredWidth(font, "|" + before + glyph.text + "|") -
                      MeasuredWidth(font, "|" + before + "|");
  return std::max(0.f, added) / FontFiles::kMeasuringSize;
}

// A piece of a line, and how far its top stands above the line's middle.
struct Run {
  Image image;
  int rise;
  Pixel tint;
};

// SDL_ttf lowers the baseline to make room for an accent that rises above the font's ascent.
int BaselineOf(TTF_Font* font, std::string_view letters) {
  int baseline = TTF_FontAscent(font);
  while (!letters.empty()) {
    int top = 0;
    TTF_GlyphMetrics32(font, TakeCharacter(letters).code, nullptr, nullptr, nullptr, &top, nullptr);
    baseline = std::max(baseline, top);
  }
  return baseline;
}

// Letters are drawn white and tinted when pasted. With a baseline 40 pixels down and a size of 50,
// capitals are 36 high, so their middle lies 40 - 18 = 22 below the image's top; that is the rise.
Run LetterRun(const std::string& letters, FontWeight weight, float size, Pixel ink) {
  TTF_Font* font = FontFiles::ForDrawing(weight, size);
  return {ToImage(Surface(TTF_RenderUTF8_Blended(font, letters.c_str(), kPlainInk))),
          BaselineOf(font, letters) - Snap(size * kCapitalHeight / 2), ink};
}

// Each emoji is drawn at the emoji font's one size and scaled. Half its height as rise centers it
// on the line's middle, and the white tint keeps its own colours.
Run EmojiRun(const std::string& emoji, float size) {
  const Image full =
      ToImage(Surface(TTF_RenderUTF8_Blended(FontFiles::Emoji(), emoji.c_str(), kPlainInk)));
  const Vec2 scaled = full.Size() * (size / FontFiles::kEmojiSize);
  return {Resized(full, SideOf(scaled.x), SideOf(scaled.y)), SideOf(scaled.y) / 2, kOpaqueWhite};
}

}  // namespace

Glyphs Shape(std::string_view text, FontWeight weight) {
  const std::lock_guard lock(FontsInUse());
  Glyphs glyphs;
  for (std::string before; !text.empty();) {
    Glyph glyph = TakeGlyph(text, weight);
    const bool isBreak = glyph.text == "\n";
    if (!isBreak) glyph.advance = Advance(glyph, before, weight);
    // Nothing is kerned against a line break or an emoji, so the glyph after one is measured
    // alone.
    before = isBreak || glyph.isEmoji ? "" : glyph.text;
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

float WidthOf(const Glyphs& line) {
  return std::accumulate(line.begin(), line.end(), 0.f,
                         [](float sum, const Glyph& glyph) { return sum + glyph.advance; });
}

Image RenderLine(const Glyphs& line, FontWeight weight, float size, Pixel ink) {
  std::unique_lock lock(FontsInUse());
  std::vector<Run> runs;
  int width = 0;
  for (auto glyph = line.begin(); glyph != line.end();) {
    std::string letters;
    for (; glyph != line.end() && !glyph->isEmoji; ++glyph) letters += glyph->text;
    // No letters gathered means that the loop stopped at an emoji straight away, and that emoji is
    // taken here.
    runs.push_back(letters.empty() ? EmojiRun((glyph++)->text, size)
                                   : LetterRun(letters, weight, size, ink));
    width += runs.back().image.width;
  }
  // The runs own their images, so pasting needs no font and other threads may draw meanwhile.
  lock.unlock();
  constexpr float kReach = 0.66f;  // ems from the middle: room for accents and descenders
  const int middle = SideOf(size * kReach + 1);
  Image image(width, 2 * middle);
  int x = 0;
  for (const Run& run : runs) {
    // At size 50 the middle is 50 * 0.66 + 1 = 34 pixels down, so a run with a rise of 22 starts
    // at 12.
    Paint(image, run.image, {{x, middle - run.rise}}, run.tint);
    x += run.image.width;
  }
  return image;
}

}  // namespace varnock::sdl
