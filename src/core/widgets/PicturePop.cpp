/*
 * Hangs a catalogue picture on an avatar, plays its frames if it has any, and books its
 * destruction in the same call, so callers have nothing to keep track of. Emojis play at once.
 * Gifts start half transparent at a world point and fly to the avatar while their frames wait.
 */
#include "core/widgets/PicturePop.h"

#include "core/catalog/Catalogs.h"
#include "engine/Tween.h"
#include "engine/ui/Builders.h"

namespace varnock {
namespace {

constexpr Seconds kStillLife = 1, kFlightTime = 0.5;
constexpr Vec2 kOnAvatar{1, 1};
// Above the cards of a hand, even one that is being dragged.
constexpr int kDepth = 1000;

Ref<Sprite> AddItem(Ref<GameObject> avatar, std::string name, const PictureItem& item) {
  const Ref<Sprite> picture = ui::Picture(avatar, std::move(name), item.ImageName(), kOnAvatar);
  picture->depth += kDepth;
  return picture;
}

// Plays the item's frames, if it has any, after `delay`, and removes the picture when it is done.
void PlayAndRemove(Ref<GameObject> picture, const PictureItem& item, Seconds delay) {
  // A rate of zero or less would spoil the division below, so such an item is treated as a still
  // picture.
  if (!item.IsAnimated() || item.FramesPerSecond() <= 0) {
    Destroy(picture, kStillLife);
    return;
  }
  const Ref<SpriteAnimation> frames = picture->Add<SpriteAnimation>();
  frames->loop = item.Loop();
  frames->framesPerSecond = item.FramesPerSecond();
  frames->NamePrefix(item.NamePrefix());
  if (delay > 0) {
    frames->Enabled(false);
    frames->Invoke("Play", delay, [frames] { frames->Enabled(true); });
  }
  const Seconds onePass = static_cast<Seconds>(frames->FrameCount()) / frames->framesPerSecond;
  // Without a delay, 12 frames at 8 per second last 1.5 seconds. A looping item with a stop time
  // of 4 stays for 4 seconds instead.
  Destroy(picture, delay + (item.Loop() && item.StopTime() != 0 ? item.StopTime() : onePass));
}

}  // namespace

void PopEmoji(Ref<GameObject> avatar, int animationIndex) {
  const auto item = EmojiManager::GetEmojiItemById(EmojiManager::IdOf(animationIndex));
  if (item) PopEmoji(avatar, *item);
}

void PopEmoji(Ref<GameObject> avatar, const EmojiItem& item) {
  PlayAndRemove(AddItem(avatar, "prf_Emoji", item), item, 0);
}

void FlyGift(Vec2 from, Ref<GameObject> avatar, int animationIndex) {
  const auto item = GiftManager::GetGiftItemById(GiftManager::IdOf(animationIndex));
  if (!item) return;
  const Ref<GameObject> gift = AddItem(avatar, "prf_Gift", *item);
  // The gift is already the avatar's child, so this turns the world point into a local position,
  // from which the tween sets out.
  gift->WorldPosition(from);
  gift->Alpha(0.5);
  Tween::Position(gift, kOnAvatar, kFlightTime, Ease::Out);
  Tween::Alpha(gift, 1, kFlightTime, Ease::Linear);
  PlayAndRemove(gift, *item, kFlightTime);
}

}  // namespace varnock
