/*
 * Turns SVG pictures into images of a given pixel size. RasteriseOver first looks for a copy on
 * disk; failing that it draws the picture, whole or nine-sliced, surveys it, dithers it if it is
 * large and opaque, and keeps it if that took long enough. Both ways of drawing end in
 * RasteriseNested, which loads the file and has a Compositor stack its contents in document order;
 * a linked picture goes through RasteriseNested again, one level deeper. KeepBackdropsAhead takes
 * the same path early, so that later calls find their images on disk.
 */
#include "engine/sdl/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/Atlas.h"
#include "engine/Viewport.h"
#include "engine/sdl/KeptPictures.h"
#include "engine/sdl/Sdl.h"
#include "engine/sdl/Stamp.h"
#include "engine/sdl/Typeface.h"

namespace varnock::sdl {
namespace {

// The picture asked for has depth 0, so eight levels of links below it are drawn and a ninth
// throws. This also ends a picture that links to itself. KeptPictures fingerprints links to the
// same depth, so change both together.
constexpr int kDeepestNesting = 8;
// Opaque pictures of more pixels than this are backdrops, whose gradients would show bands.
constexpr std::size_t kDitherAbove = 256 * 256;
// Pictures that draw faster than this are not kept on disk: reading them back would gain little.
constexpr std::chrono::milliseconds kWorthKeeping{3};

// Declared ahead because it and Compositor call each other.
Image RasteriseNested(const Picture& picture, int width, int height, int depth);

std::string MarkupOf(pugi::xml_node node) {
  std::ostringstream markup;
  node.print(markup, "", pugi::format_raw);
  return markup.str();
}

// A missing attribute reads as 0.
Vec2 PairOf(pugi::xml_node node, const char* x, const char* y) {
  return {node.attribute(x).as_float(), node.attribute(y).as_float()};
}

// "#rgb" or "#rrggbb"; anything else is black.
Color FillOf(pugi::xml_node node) {
  std::string digits = node.attribute("fill").value();
  if (!digits.starts_with('#')) return kBlack;
  digits.erase(0, 1);
  // Each digit is doubled: "f80" becomes "ff8800".
  if (digits.size() == 3)
    digits = fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
  return Color::Hex(static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16)));
}

// Weights in between go to the lighter face: 600 is Regular, 800 is Bold. A missing one counts as
// 400.
FontWeight WeightOf(pugi::xml_node node) {
  const int weight = node.attribute("font-weight").as_int(400);
  if (weight >= 900) return FontWeight::Black;
  return weight >= 700 ? FontWeight::Bold : FontWeight::Regular;
}

// SDL_image draws shapes and gradients only. This hands it each run of shapes among the root's
// children as a document of its own, and draws the text, the images and the blurs in between.
class Compositor {
 public:
  Compositor(const Picture& picture, int width, int height, int depth)
      : size_(width, height),
        scale_(size_ * Vec2(1 / picture.size.x, 1 / picture.size.y)),
        depth_(depth) {}

  // Callable on a temporary only, since it moves the canvas out. The defs are gathered first
  // because a shape may use a gradient defined after it. Shapes at the end of the document have
  // nothing behind them to flush them, hence the last FlushShapes.
  Image Draw(pugi::xml_node root) && {
    for (const pugi::xml_node defs : root.children("defs")) defs_ += MarkupOf(defs);
    for (const pugi::xml_node child : root.children()) Add(child);
    FlushShapes();
    return std::move(Canvas());
  }

 private:
  void Add(pugi::xml_node node) {
    const std::string_view kind = node.name();
    if (kind == "defs") return;
    // Stays 0 without a filter, because sscanf then stores nothing.
    float blur = 0;
    std::sscanf(node.attribute("filter").value(), "blur(%f", &blur);
    const bool isShape = kind != "text" && kind != "image";
    if (isShape && blur <= 0) {
      shapes_ += MarkupOf(node);
      return;
    }
    // Shapes gathered so far come earlier in the document and must lie underneath.
    FlushShapes();
    if (blur <= 0) return PaintInset(Canvas(), node);
    // From units to pixels by the mean of both scales: a blur of 4 at scales 2 and 3 gives 10.
    const float deviation = blur * (scale_.x + scale_.y) / 2;
    if (isShape) return AddLayer(BlurredShapes(MarkupOf(node), deviation));
    // Blurred on a layer of its own, or the blur would smear what the canvas already holds.
    Image layer = Blank();
    PaintInset(layer, node);
    AddLayer(Blurred(std::move(layer), deviation));
  }

  // Drawn straight at the smaller size on which the blur is worked out.
  Image BlurredShapes(const std::string& shapes, float deviation) const {
    const int width = SideOf(size_.x), height = SideOf(size_.y), shrink = BlurShrink(deviation);
    // A side no longer than `shrink` would come down to a single pixel.
    if (shrink == 1 || width <= shrink || height <= shrink) {
      return Blurred(DrawShapes(shapes, size_), deviation);
    }
    // Rounded up: 1001 pixels at a shrink of 4 become 251. The deviation is therefore scaled by
    // 251/1001, the true ratio, and not by a quarter.
    const Vec2 small((width + shrink - 1) / shrink, (height + shrink - 1) / shrink);
    const Image layer = Blurred(DrawShapes(shapes, small), deviation * small.x / width);
    return Resized(layer, width, height);
  }

  Image Blank() const { return {SideOf(size_.x), SideOf(size_.y)}; }

  Image& Canvas() {
    if (canvas_.pixels.empty()) canvas_ = Blank();
    return canvas_;
  }

  // The first layer becomes the canvas itself, which saves painting it onto an empty one; so each
  // layer must have the full size.
  void AddLayer(Image layer) {
    if (canvas_.pixels.empty()) {
      canvas_ = std::move(layer);
    } else {
      Paint(canvas_, layer);
    }
  }

  void FlushShapes() {
    if (!shapes_.empty()) AddLayer(DrawShapes(shapes_, size_));
    shapes_.clear();
  }

  // The whole picture's shapes, at `size` pixels.
  Image DrawShapes(const std::string& shapes, Vec2 size) const {
    // At half of size_, a scale of 2 becomes 1, so the shapes still fill the image.
    const Vec2 scale = scale_ * Vec2(size.x / size_.x, size.y / size_.y);
    // The scales are printed in fixed notation, so a tiny one never gets an exponent.
    const std::string svg = fmt::format(
        R"svg(<svg width="{}" height="{}">{}<g transform="scale({:f} {:f})">{}</g></svg>)svg",
        size.x, size.y, defs_, scale.x, scale.y, shapes);
    // Reads the bytes of `svg` in place, so the string has to outlive the stream.
    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    Surface surface(IMG_LoadSVG_RW(stream.get()));
    if (!surface) Fail("cannot draw a picture");
    return ToImage(std::move(surface));
  }

  void PaintInset(Image& target, pugi::xml_node node) const {
    const Vec2 position = PairOf(node, "x", "y");
    if (std::string_view(node.name()) == "text") {
      // Text is drawn for the larger scale, so the other axis shrinks it and never enlarges it. At
      // scales 2 and 1.5 a font size of 16 is drawn at 32, and dividing the line by 2 gives its
      // size in units.
      const float density = std::max(scale_.x, scale_.y);
      const FontWeight weight = WeightOf(node);
      const Image line =
          RenderLine(Shape(node.text().get(), weight), weight,
                     node.attribute("font-size").as_float(16) * density, PixelOf(FillOf(node)));
      return Place(target, line, Rect::Around(position, line.Size() / density), node);
    }
    const std::filesystem::path link = node.attribute("href").value();
    // The link's folder and extension are ignored; its stem names the picture.
    const Picture* other = FindPicture(link.stem().string());
    if (!other) throw std::runtime_error("a picture links to the missing " + link.string());
    const Vec2 size = PairOf(node, "width", "height"), pixels = size * scale_;
    Place(target, RasteriseNested(*other, SideOf(pixels.x), SideOf(pixels.y), depth_ + 1),
          {position, position + size}, node);
  }

  // Paints `image` over `area`, which is in the picture's units, as the node turns and fades it.
  void Place(Image& target, const Image& image, Rect area, pugi::xml_node node) const {
    // The steps below divide by the image's size.
    if (image.pixels.empty()) return;
    Pose turn;
    // `%*[ ,]` skips the spaces or commas between the numbers. Without a transform the pose stays
    // as it was made.
    std::sscanf(node.attribute("transform").value(), "rotate(%f%*[ ,]%f%*[ ,]%f", &turn.angle,
                &turn.position.x, &turn.position.y);
    const auto at = [&](Vec2 corner) {
      return turn.Apply(area.At(corner) - turn.position) * scale_;
    };
    const Vec2 origin = at({0, 0}), misfit = area.Size() * scale_ - image.Size();
    // The last two values are the steps on the target for one image pixel to the right and one
    // down: 100 pixels across an area 200 wide give steps of 2.
    Placement placement{origin, (at({1, 0}) - origin) / image.Size().x,
                        (at({0, 1}) - origin) / image.Size().y};
    // An unturned image that misses its area by less than a pixel keeps its own size and goes on
    // whole pixels, without resampling. For 100.4 by 50.3 against 100 by 50 the misfit is 0.5.
    if (turn.angle == 0 && Length(misfit) < 1) placement = {{Snap(origin.x), Snap(origin.y)}};
    Paint(target, image, placement,
          PixelOf(kWhite.WithAlpha(node.attribute("opacity").as_float(1))));
  }

  Vec2 size_, scale_;
  int depth_;
  std::string defs_, shapes_;
  Image canvas_;
};

Image RasteriseNested(const Picture& picture, int width, int height, int depth) {
  pugi::xml_document document;
  if (depth > kDeepestNesting || !document.load_file(picture.file.c_str())) {
    throw std::runtime_error("cannot draw " + picture.file.string());
  }
  // With a detail of 0.5, a picture for 1920 by 1080 is drawn at 960 by 540 and enlarged at the
  // end.
  const Vec2 drawn = Vec2(width, height) * picture.detail;
  Image image =
      Compositor(picture, SideOf(drawn.x), SideOf(drawn.y), depth).Draw(document.child("svg"));
  if (image.width == width && image.height == height) return image;
  return Resized(image, width, height);
}

Image Sliced(const Picture& picture, Vec2 size, int width, int height) {
  const Border& border = picture.border;
  // Where the corners do not fit they shrink, and keep their shape.
  const float shrink = 1 / std::max({1.f, (border.left + border.right) / size.x,
                                     (border.top + border.bottom) / size.y});
  // Borders of 30 and 30 over 40 units give a shrink of 2/3, so each takes 20 units; at 80 pixels
  // the scale is 4/3 and each takes 40 pixels.
  const Vec2 scale = Vec2(width / size.x, height / size.y) * shrink;
  const Vec2 whole = picture.size * scale;
  return Resized(Rasterise(picture, SideOf(whole.x), SideOf(whole.y)), width, height,
                 {border.left * scale.x, border.top * scale.y, border.right * scale.x,
                  border.bottom * scale.y});
}

}  // namespace

Image Rasterise(const Picture& picture, int width, int height) {
  return RasteriseNested(picture, width, height, 0);
}

// The same pixels over other units need corners of another size: 200 pixels over 100 units draw
// them at scale 2, over 200 units at 1. A bordered "panel" might get "panel 200 80 over 100 40".
std::string SizedKey(const Picture& picture, Vec2 size, int width, int height) {
  std::string key = fmt::format("{} {} {}", picture.file.stem().string(), width, height);
  if (picture.border != Border()) key += fmt::format(" over {:.0f} {:.0f}", size.x, size.y);
  return key;
}

Image RasteriseOver(const Picture& picture, Vec2 size, int width, int height) {
  const bool sliced = picture.border != Border();
  const std::string key = SizedKey(picture, size, width, height);
  if (std::optional<Image> kept = KeptPictures::Find(picture, key, width, height)) {
    return *std::move(kept);
  }

  const auto began = std::chrono::steady_clock::now();
  Image image = sliced ? Sliced(picture, size, width, height) : Rasterise(picture, width, height);
  // Has to come before Dither, which depends on `opaque`, and before Keep, which stores what it
  // finds. The kept copy is already dithered, so one read back skips all of this.
  Survey(image);
  if (image.opaque && image.pixels.size() > kDitherAbove) Dither(image);
  if (std::chrono::steady_clock::now() - began >= kWorthKeeping) {
    KeptPictures::Keep(picture, key, image);
  }
  return image;
}

void KeepBackdropsAhead(const std::stop_token& stop, float pixelsPerUnit) {
  if (!KeptPictures::InUse()) return;
  const int width = SideOf(kDesignSize.x * pixelsPerUnit);
  const int height = SideOf(kDesignSize.y * pixelsPerUnit);
  for (const std::string& name : Atlas::NamesStartingWith("")) {
    if (stop.stop_requested()) return;
    // Inside the loop, so that one bad picture does not hold up the rest.
    try {
      const Picture* picture = FindPicture(name);
      // The key is built as RasteriseOver builds it, so Has looks for the very file that the call
      // below would write.
      if (picture->size != kDesignSize || picture->border != Border() ||
          KeptPictures::Has(picture->file, SizedKey(*picture, kDesignSize, width, height))) {
        continue;
      }
      RasteriseOver(*picture, kDesignSize, width, height);
    } catch (const std::exception&) {
      // The scene that shows it draws it again, and reports what is wrong.
    }
  }
}

}  // namespace varnock::sdl
