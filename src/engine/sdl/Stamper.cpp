#include "engine/sdl/Stamper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/Picture.h"
#include "engine/sdl/TextImage.h"

namespace varnock::sdl {
namespace {

// A frame waits this long for its new pictures before it is held, and is held for this long at
// most: after that it waits for them, so that something that asks for new ones all the time shows.
constexpr auto kLongestWait = std::chrono::milliseconds(2);
constexpr auto kLongestHold = std::chrono::milliseconds(500);

// The cache holds this many screens of pixels, and no less in a small window.
constexpr float kCachedScreens = 2.5f;

// Turning an image blurs it by half a pixel, which shows unless the screen's pixels are tiny.
constexpr float kTurnedSharpening = 1.5f, kSharpenBelowDensity = 1.6f;
constexpr float kLargestSharpened = 256;  // units

std::size_t CacheBudget(Viewport viewport) {
  const Vec2 screen = viewport.Area().Size() * viewport.PixelsPerUnit();
  const float pixels = std::max(screen.x * screen.y, kDesignSize.x * kDesignSize.y);
  return static_cast<std::size_t>(pixels * kCachedScreens) * sizeof(Pixel);
}

// The size is rounded on its own, so that it does not flicker as the box moves.
Box SnappedBox(Vec2 center, Vec2 size) {
  const int width = std::max(1, Snap(size.x)), height = std::max(1, Snap(size.y));
  const int left = Snap(center.x - width / 2.f), top = Snap(center.y - height / 2.f);
  return {left, top, left + width, top + height};
}

Box SnappedBox(Rect rect, Viewport viewport) {
  if (rect.Empty()) return {};
  return SnappedBox(viewport.ToPixels(rect.Center()), rect.Size() * viewport.PixelsPerUnit());
}

bool IsUpright(const Pose& pose) { return std::abs(std::remainder(pose.angle, 360.f)) < 0.01f; }

float DraftScale(float scale) {
  // Leans towards the smaller image, so that a pop that overshoots a little needs no second one.
  constexpr float kLean = 0.45f;
  return std::exp2(std::clamp(std::ceil(std::log2(scale) - kLean), 0.f, 2.f));
}

Vec2 FlipOf(const DrawItem& item) {
  const auto* picture = std::get_if<PictureDraw>(&item.content);
  return {picture && picture->flipX ? -1 : 1, picture && picture->flipY ? -1 : 1};
}

// An upright image that is within a pixel of its size on the screen is laid on whole pixels.
Placement Place(const Image& image, Rect extent, const DrawItem& item, Viewport viewport) {
  const Vec2 flip = FlipOf(item), size = image.Size();
  const auto at = [&](Vec2 corner) {
    return viewport.ToPixels(item.pose.Apply(item.rect.Center() + extent.At(corner) * flip));
  };
  const Vec2 origin = at({0, 1}), across = at({1, 1}) - origin, down = at({0, 0}) - origin;
  const bool fits =
      std::abs(std::abs(across.x) - size.x) < 1 && std::abs(std::abs(down.y) - size.y) < 1;
  if (!IsUpright(item.pose) || !fits) return {origin, across / size.x, down / size.y};
  const Box box = SnappedBox(at({0.5, 0.5}), size);
  return {{across.x < 0 ? box.right : box.left, down.y < 0 ? box.bottom : box.top},
          {across.x < 0 ? -1 : 1, 0},
          {0, down.y < 0 ? -1 : 1}};
}

ImagePtr Share(Image image) { return std::make_shared<const Image>(std::move(image)); }

}  // namespace

std::vector<Stamp> Stamper::Prepare(const DrawList& frame, Viewport viewport, Quality quality) {
  return *Prepare(frame, viewport, quality, false);
}

std::optional<std::vector<Stamp>> Stamper::PrepareOrHold(const DrawList& frame, Viewport viewport,
                                                         Quality quality) {
  return Prepare(frame, viewport, quality, PictureJobs::HasHelpers());
}

std::optional<std::vector<Stamp>> Stamper::Prepare(const DrawList& frame, Viewport viewport,
                                                   Quality quality, bool mayHold) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point began = Clock::now();
  viewport_ = viewport;
  quality_ = quality;
  const bool hadDrafts = std::exchange(hasDrafts_, false);
  previousScales_ = std::exchange(scales_, {});
  previousSizes_ = std::exchange(sizes_, {});
  previousShown_ = std::exchange(shown_, {});
  const Box window{0, 0, viewport.width, viewport.height};
  const Box screen = Intersection(window, SnappedBox(viewport.Area(), viewport));
  // Items whose pictures are new wait while the rest are prepared, and are done once those are.
  std::vector<std::optional<Stamp>> prepared(frame.size());
  std::vector<std::size_t> waiting;
  drawingAside_ = true;
  drawsPictures_ = false;
  for (std::size_t index = 0; index < frame.size(); ++index) {
    waits_ = false;
    prepared[index] = StampFor(frame[index], screen);
    if (waits_) waiting.push_back(index);
  }
  drawingAside_ = false;
  // New texts are drawn aside too when the frame is waiting for pictures anyway.
  std::vector<PictureJobs::Job> texts = std::exchange(texts_, {});
  if (mayHold && drawsPictures_) {
    for (PictureJobs::Job& text : texts) jobs_.Add(std::move(text));
    const bool heldTooLong = heldSince_ && began - *heldSince_ >= kLongestHold;
    if (!heldTooLong && !jobs_.WaitUntil(began + kLongestWait)) {
      if (!heldSince_) heldSince_ = began;
      hasDrafts_ = hadDrafts;  // the frame on the screen is still the last one
      cache_.EndFrame(CacheBudget(viewport));
      return std::nullopt;
    }
  }
  heldSince_.reset();
  // Without new pictures of its own, the frame does not wait for those of a frame held before.
  if (drawsPictures_) {
    for (PictureJobs::Done& done : jobs_.Finish()) {
      cache_.Get(done.key, [&] { return std::move(done.entry); });
    }
  }
  for (const std::size_t index : waiting) prepared[index] = StampFor(frame[index], screen);
  std::vector<Stamp> stamps{{.tint = PixelOf(kMarginColor), .box = window}};
  for (std::optional<Stamp>& stamp : prepared) {
    if (stamp && !stamp->box.Empty()) stamps.push_back(*std::move(stamp));
  }
  cache_.EndFrame(CacheBudget(viewport));
  return stamps;
}

std::optional<Stamp> Stamper::StampFor(const DrawItem& item, Box screen) {
  const Rect visible = Intersection(item.clip, viewport_.Area());
  const Rect bounds = item.pose.Bounds(item.rect);
  Pixel tint = PixelOf(item.color);
  if (tint == 0 || !std::isfinite(Length(bounds.Size())) || item.rect.Empty() ||
      item.pose.scale.x * item.pose.scale.y == 0 || Intersection(bounds, visible).Empty()) {
    return std::nullopt;
  }
  const Box clip = Intersection(screen, SnappedBox(visible, viewport_));
  const bool upright = IsUpright(item.pose);
  if (upright && std::holds_alternative<SolidDraw>(item.content)) {
    const Box box = SnappedBox(Intersection(bounds, viewport_.Area()), viewport_);
    return Stamp{.tint = tint, .box = Intersection(clip, box)};
  }

  const Vec2 size = item.rect.Size();
  const Vec2 density = DensityFor(item.pose, !upright && Length(size) < kLargestSharpened);
  const auto render = [&]<class Content>(const Content& content) {
    if constexpr (std::is_same_v<Content, TextDraw>) {
      if (!HasEmoji(content)) return Render(content, size, density, kOpaqueWhite);
      tint = PixelOf(kWhite.WithAlpha(item.color.a));
      return Render(content, size, density, PixelOf(item.color.WithAlpha(1)));
    } else {
      return Render(content, size, density);
    }
  };
  const Entry entry = std::visit(render, item.content);
  if (!entry.image || entry.image->pixels.empty()) return std::nullopt;
  const Placement placement = Place(*entry.image, entry.extent, item, viewport_);
  return Stamp{entry.image, placement, tint,
               Intersection(clip, placement.Reach(entry.image->Size()))};
}

Vec2 Stamper::DensityFor(const Pose& pose, bool sharpen) {
  Vec2 scale(std::abs(pose.scale.x), std::abs(pose.scale.y));
  scales_.emplace(scale.x, scale.y);
  if (quality_ == Quality::AllowDrafts && !previousScales_.contains({scale.x, scale.y})) {
    const float draft = DraftScale(std::max(scale.x, scale.y));
    hasDrafts_ = hasDrafts_ || scale != Vec2(draft, draft);
    scale = {draft, draft};
  }
  const Vec2 density = scale * viewport_.PixelsPerUnit();
  return sharpen && density.y < kSharpenBelowDensity ? density * kTurnedSharpening : density;
}

Stamper::Entry Stamper::Render(const PictureDraw& picture, Vec2 size, Vec2 density) {
  const Picture* source = FindPicture(picture.name);
  const bool whole = picture.fill == Fill::Whole || picture.fillAmount >= 1;
  if (!source || !(whole || picture.fillAmount > 0)) return {};
  const int width = SideOf(size.x * density.x), height = SideOf(size.y * density.y);
  std::string key = "picture " + SizedKey(*source, size, width, height);
  const Sized sized{picture.name, size.x, size.y};
  sizes_.insert(sized);
  // An item whose size is changing is stretched from the nearest size of its picture that the last
  // frame showed, until it keeps one size for two frames.
  const Shown* draft =
      quality_ == Quality::AllowDrafts && !previousSizes_.contains(sized) && !cache_.Find(key)
          ? NearestShown(picture.name, width, height)
          : nullptr;
  const Entry* drafted = draft ? cache_.Find(draft->key) : nullptr;
  ImagePtr image;
  if (drafted) {
    hasDrafts_ = true;
    key = draft->key;
    shown_[picture.name].push_back(*draft);
    image = drafted->image;
  } else if (drawingAside_ && !cache_.Find(key)) {
    jobs_.Add({key, [=, this] { return Entry{Share(rasterise_(*source, size, width, height))}; }});
    waits_ = drawsPictures_ = true;
    return {};
  } else {
    shown_[picture.name].push_back({key, width, height});
    image = cache_.Get(key, [&] { return Entry{Share(rasterise_(*source, size, width, height))}; })
                .image;
  }
  if (!whole) {
    key += fmt::format(" filled {} {} {:.3f}", fmt::underlying(picture.fill), picture.invertFill,
                       picture.fillAmount);
    const auto fill = [&] {
      return Entry{.image = Share(Filled(*image, picture)), .fleeting = true};
    };
    image = cache_.Get(key, fill).image;
  }
  return {image, Rect::Around({}, size)};
}

const Stamper::Shown* Stamper::NearestShown(const std::string& name, int width, int height) const {
  const auto found = previousShown_.find(name);
  if (found == previousShown_.end()) return nullptr;
  const auto distance = [&](const Shown& shown) {
    return std::abs(shown.width - width) + std::abs(shown.height - height);
  };
  return &*std::ranges::min_element(found->second, {}, distance);
}

Stamper::Entry Stamper::Render(const TextDraw& text, Vec2 size, Vec2 density, Pixel ink) {
  if (text.text.empty()) return {};
  const TextStyle& style = text.style;
  const float evenDensity = std::max(density.x, density.y);
  const std::string key =
      fmt::format("text {:.2f} {:.2f} {} {} {} {} {} {} {} {} {}", size.x, size.y, evenDensity, ink,
                  style.size, fmt::underlying(style.weight), fmt::underlying(style.align),
                  fmt::underlying(style.place), style.maxLines, style.shadow, text.text);
  const auto draw = [text, size, evenDensity, ink] {
    TextImage rendered = RenderText(text, size, evenDensity, ink);
    return Entry{Share(std::move(rendered.image)), rendered.extent};
  };
  if (drawingAside_ && !cache_.Find(key)) {
    texts_.push_back({key, draw});
    waits_ = true;
    return {};
  }
  return cache_.Get(key, draw);
}

Stamper::Entry Stamper::Render(const BitmapDraw& bitmap, Vec2 size, Vec2 density) {
  if (!bitmap.bitmap) return {};
  const int width = SideOf(size.x * density.x), height = SideOf(size.y * density.y);
  const auto resize = [&] {
    return Entry{.image = Share(Resized(ToImage(*bitmap.bitmap), width, height)),
                 .source = bitmap.bitmap};
  };
  const std::string key =
      fmt::format("bitmap {} {} {}", width, height, fmt::ptr(bitmap.bitmap.get()));
  return {cache_.Get(key, resize).image, Rect::Around({}, size)};
}

Stamper::Entry Stamper::Render(const SolidDraw&, Vec2 size, Vec2 density) {
  const int width = SideOf(size.x * density.x), height = SideOf(size.y * density.y);
  const auto fill = [&] {
    return Entry{.image = Share({width, height, kOpaqueWhite}), .fleeting = true};
  };
  return {cache_.Get(fmt::format("solid {} {}", width, height), fill).image,
          Rect::Around({}, size)};
}

}  // namespace varnock::sdl
