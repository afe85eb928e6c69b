/*
 * Turns widgets into entries of the frame's draw list. Each Draw here completes an item that
 * arrives placed and coloured, and adds nothing when there is no name, text or picture to show.
 * SpriteAnimation adds no item itself: its Update writes a picture name into the sprite on the
 * same object, and that sprite's Draw reads it.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>

#include "engine/Atlas.h"
#include "engine/Fonts.h"
#include "engine/Time.h"

namespace varnock {

void Widget::Width(float width) {
  // The ratio needs the old width, so this comes before size.x changes: 100 by 50 set to width 200
  // becomes 200 by 100. A zero width has no ratio, and the height then stays.
  if (aspectLock == AspectLock::ByWidth && size.x > 0) size.y *= width / size.x;
  size.x = width;
}

void Widget::Height(float height) {
  if (aspectLock == AspectLock::ByHeight && size.y > 0) size.x *= height / size.y;
  size.y = height;
}

void Sprite::MakePixelPerfect() { size = Atlas::NaturalSize(spriteName).value_or(size); }

void Sprite::Draw(DrawItem item, DrawList& frame) const {
  if (spriteName.empty()) return;
  item.content =
      PictureDraw{spriteName, flipX, flipY, fill, std::clamp(fillAmount, 0.f, 1.f), invertFill};
  frame.push_back(std::move(item));
}

Vec2 Label::PrintedSize() const { return Fonts::Measure(text, style, size.x); }

void Label::Draw(DrawItem item, DrawList& frame) const {
  if (text.empty()) return;
  item.content = TextDraw{text, style};
  frame.push_back(std::move(item));
}

void Texture::MakePixelPerfect() {
  if (picture) size = {picture->width, picture->height};
}

void Texture::Draw(DrawItem item, DrawList& frame) const {
  if (!picture) return;
  item.content = BitmapDraw{picture};
  frame.push_back(std::move(item));
}

void SpriteAnimation::NamePrefix(std::string prefix) {
  prefix_ = std::move(prefix);
  frames_ = prefix_.empty() ? std::vector<std::string>() : Atlas::NamesStartingWith(prefix_);
  Restart();
}

bool SpriteAnimation::IsPlaying() const {
  return IsLive() && framesPerSecond > 0 && !frames_.empty() &&
         (loop || elapsed_ * framesPerSecond < FrameCount());
}

void SpriteAnimation::Update() {
  if (!IsPlaying()) return;
  Time::KeepAwake();
  elapsed_ += Time::Delta();
  const auto index = static_cast<size_t>(elapsed_ * framesPerSecond);
  // The time was added after the IsPlaying check, so index can lie past the end: with 4 frames,
  // index 5 loops to 1 or stays at 3.
  Get<Sprite>()->spriteName =
      frames_[loop ? index % frames_.size() : std::min(index, frames_.size() - 1)];
}

}  // namespace varnock
