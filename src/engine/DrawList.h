#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/Math.h"

namespace varnock {

enum class Fill { Whole, Radial, Horizontal, Vertical };

// A packaged picture over the item's rectangle, nine-sliced when the picture has a border.
struct PictureDraw {
  std::string name;
  bool flipX = false, flipY = false;
  // Radial runs clockwise from the top, Horizontal from the left, Vertical from the bottom.
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  bool invertFill = false;  // the other way round, or from the other end
  bool operator==(const PictureDraw&) const = default;
};

enum class FontWeight { Regular, Bold, Black };
enum class TextAlign { Left, Center, Right };
enum class TextPlace { Top, Middle, Bottom };

// Text is wrapped to its box and at "\n". What still does not fit the box's height or `maxLines`
// is set smaller until it does; at kSmallestText it ends in an ellipsis instead.
struct TextStyle {
  static constexpr float kSmallestText = 14;

  float size = 28;  // units per em
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Center;
  TextPlace place = TextPlace::Middle;
  int maxLines = 0;     // 0 is any number
  bool shadow = false;  // a soft dark edge, for text that stands on a picture
  bool operator==(const TextStyle&) const = default;
};

// The item's colour tints the letters; emoji take only its alpha.
struct TextDraw {
  std::string text;
  TextStyle style;
  bool operator==(const TextDraw&) const = default;
};

struct BitmapDraw {
  BitmapPtr bitmap;
  bool operator==(const BitmapDraw&) const = default;
};

// The rectangle in the item's plain colour.
struct SolidDraw {
  bool operator==(const SolidDraw&) const = default;
};

struct DrawItem {
  std::variant<SolidDraw, PictureDraw, TextDraw, BitmapDraw> content;
  Rect rect;  // in the space of `pose`
  Pose pose;  // to the screen's units: origin in the middle, y up
  Color color;
  Rect clip = kEverywhere;  // in the screen's units
  bool operator==(const DrawItem&) const = default;
};

// One frame, back to front. Two equal lists look the same.
using DrawList = std::vector<DrawItem>;

}  // namespace varnock
