/*
 * Finds the font files, opens each on first use and keeps it open until the program ends. The
 * fonts live in the single OpenFonts behind Open, and Opened fills its empty slots. Measuring and
 * drawing use separate handles, so that a change of drawing size cannot disturb the widths. Apart
 * from the first call of Open nothing here is guarded against other threads, so callers must take
 * turns.
 */
#include "engine/sdl/FontFiles.h"

#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/Fonts.h"
#include "engine/sdl/Sdl.h"

namespace varnock::sdl::FontFiles {
namespace {

namespace fs = std::filesystem;

using Font = Owned<TTF_Font, TTF_CloseFont>;

struct FontFile {
  const char* path;  // below a fonts folder
  const char* package;
};

// Indexed by the value of FontWeight, so the order must match that enumeration.
constexpr std::array<FontFile, 3> kLetterFiles{{{"lato/Lato-Regular.ttf", "fonts-lato"},
                                                {"lato/Lato-Bold.ttf", "fonts-lato"},
                                                {"lato/Lato-Black.ttf", "fonts-lato"}}};
constexpr FontFile kEmojiFile{"noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"};

// Sizes are whole points, so a coarse resolution is what allows fractions of a pixel.
constexpr int kPointsPerPixel = 8, kDotsPerInch = 72 / kPointsPerPixel;

fs::path Locate(FontFile file) {
  const char* chosen = SDL_getenv("VARNOCK_FONT_DIR");
  const fs::path folder = chosen ? chosen : "/usr/share/fonts/truetype";
  const fs::path path = folder / file.path;
  std::error_code unreadable;
  // A folder may keep the packages' subfolders or hold the files directly; the first form found
  // wins.
  for (const fs::path& candidate : {path, folder / path.filename()}) {
    if (fs::is_regular_file(candidate, unreadable)) return candidate;
  }
  throw std::runtime_error(
      fmt::format("the font {} is missing: install {}", path.string(), file.package));
}

struct Library {
  Library() {
    if (TTF_Init() != 0) Fail("cannot start the font library");
  }
  ~Library() { TTF_Quit(); }
};

struct OpenFonts {
  // Must stay the first member: it starts the library before a font is opened, and, as members are
  // destroyed in reverse, stops it after the last is closed.
  Library library;
  std::array<Font, kLetterFiles.size()> measuring, drawing;
  std::array<int, kLetterFiles.size()> drawingPoints{};
  Font emoji;
};

OpenFonts& Open() {
  static OpenFonts fonts;
  return fonts;
}

TTF_Font* Opened(Font& font, FontFile file, int size, int hinting) {
  if (font) return font.get();
  font.reset(TTF_OpenFont(Locate(file).c_str(), size));
  if (!font) Fail(fmt::format("cannot read the font {}", file.path));
  TTF_SetFontHinting(font.get(), hinting);
  return font.get();
}

}  // namespace

TTF_Font* ForMeasuring(FontWeight weight) {
  const auto index = static_cast<std::size_t>(weight);
  return Opened(Open().measuring.at(index), kLetterFiles.at(index), kMeasuringSize,
                TTF_HINTING_NONE);
}

TTF_Font* ForDrawing(FontWeight weight, float size) {
  const auto index = static_cast<std::size_t>(weight);
  TTF_Font* font = Opened(Open().drawing.at(index), kLetterFiles.at(index), kMeasuringSize,
                          TTF_HINTING_LIGHT_SUBPIXEL);
  // A size of 12.3 becomes 98 points, which at 9 dots per inch is 98 * 9 / 72 = 12.25 pixels. The
  // least is one pixel.
  const int points = std::max(kPointsPerPixel, Snap(size * kPointsPerPixel));
  // Setting a size throws away the glyphs that the font has cached, so it is done only on a
  // change. The initial 0 matches no size, so the first call always sets one.
  if (std::exchange(Open().drawingPoints.at(index), points) != points) {
    TTF_SetFontSizeDPI(font, points, kDotsPerInch, kDotsPerInch);
  }
  return font;
}

TTF_Font* Emoji() { return Opened(Open().emoji, kEmojiFile, kEmojiSize, TTF_HINTING_NORMAL); }

}  // namespace varnock::sdl::FontFiles

void varnock::Fonts::Require() {
  using namespace sdl::FontFiles;
  for (const FontFile file : kLetterFiles) Locate(file);
  Locate(kEmojiFile);
  // Opening one font as well shows at once whether the font library starts.
  ForMeasuring(FontWeight::Bold);
}
