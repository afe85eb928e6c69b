// Draws packaged pictures side by side, with their names, for looking them over.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>

#include "engine/Atlas.h"
#include "engine/Window.h"
#include "platform/Files.h"

namespace varnock {
namespace {

constexpr Color kFelt = Color::Hex(0x0f6641);
constexpr float kGap = 12, kLeastCellWidth = 110, kLabelHeight = 20;
constexpr float kSheetWidth = 1440;

struct Cell {
  std::string name;
  // In the sheet's pixels, after scaling and without the label.
  Vec2 size;
  Vec2 top;  // the middle of its top edge, from the sheet's top-left corner with y down
};

// Fills rows from the left, and returns the sheet's height.
float Arrange(std::vector<Cell>& cells, float width) {
  Vec2 next(kGap, kGap);
  float bottom = kGap;
  for (Cell& cell : cells) {
    const float room = std::max(cell.size.x, kLeastCellWidth);
    // A cell that would cross the right edge starts a new row below the tallest one so far. Cells
    // of the least width start 122 apart from 12 on, so eleven fit in 1440: a twelfth would end at
    // 1464.
    if (next.x + room > width) next = {kGap, bottom};
    cell.top = next + Vec2(room / 2, 0);
    next.x += room + kGap;
    bottom = std::max(bottom, next.y + cell.size.y + kLabelHeight + kGap);
  }
  return bottom;
}

// Sizes the cells, lets Arrange place them, draws everything as one list and crops the frame to
// the rows used. A picture matched by two prefixes appears twice.
Bitmap DrawSheet(const std::vector<std::string>& prefixes, float scale) {
  std::vector<Cell> cells;
  for (const std::string& prefix : prefixes) {
    for (const std::string& name : Atlas::NamesStartingWith(prefix)) {
      cells.push_back({name, Atlas::NaturalSize(name).value() * scale});
    }
  }
  if (cells.empty()) throw std::runtime_error("no picture's name starts like that");
  const Vec2 size(kSheetWidth, std::ceil(Arrange(cells, kSheetWidth)));

  // The screen is always portrait, so a short sheet is drawn on a taller one and cut off.
  const Viewport viewport{
      static_cast<int>(size.x),
      static_cast<int>(std::max(size.y, size.x * kDesignSize.y / kDesignSize.x))};
  // Makes one unit of the list one pixel, counted from the top-left corner.
  const Pose corner{viewport.ToUnits({}), Vec2(1, 1) / viewport.PixelsPerUnit()};
  DrawList list{{SolidDraw{}, viewport.Area(), {}, kFelt}};
  for (const Cell& cell : cells) {
    // The sheet counts y downwards and the drawing upwards, hence the flip. The natural size is
    // needed because the pose scales it again: at scale 2 a picture of 100 by 80 has a cell of 200
    // by 160 but a rectangle of 100 by 80.
    const Vec2 natural = cell.size / scale, top = cell.top * Vec2(1, -1);
    list.push_back({PictureDraw{cell.name}, Rect::Around({0, -natural.y / 2}, natural),
                    corner.Then({top, {scale, scale}})});
    // Labels use the unscaled pose, so their text keeps its size whatever the scale.
    list.push_back({TextDraw{cell.name, {.size = 14, .weight = FontWeight::Regular}},
                    Rect::Around(top - Vec2(0, cell.size.y + kLabelHeight / 2),
                                 {std::max(cell.size.x, kLeastCellWidth) + kGap, kLabelHeight}),
                    corner});
  }
  Bitmap sheet = RenderFrame(list, viewport);
  // Cutting off the end keeps the top rows, as the pixels run from the top down.
  sheet.height = static_cast<int>(size.y);
  sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height);
  return sheet;
}

}  // namespace
}  // namespace varnock

int main(int argc, char** argv) try {
  std::string output;
  std::vector<std::string> prefixes{""};
  float scale = 1;
  CLI::App app("Draws a contact sheet of the packaged pictures.", "varnock-sheet");
  app.add_option("output", output, "The PNG file to write")->required();
  app.add_option("prefixes", prefixes, "How the pictures' names start (default: all)");
  // DrawSheet divides by the scale, so zero has to be kept out.
  app.add_option("--scale", scale, "Pixels to the unit")->check(CLI::Range(0.1, 8.0));
  CLI11_PARSE(app, argc, argv);
  varnock::platform::WriteFileAtomically(std::filesystem::absolute(output),
                                         varnock::DrawSheet(prefixes, scale).EncodePng());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "varnock-sheet: {}\n", error.what());
  return 1;
}
