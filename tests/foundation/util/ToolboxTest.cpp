/*
 * These tests cover helpers that depend on the running engine or platform: sprite sizing,
 * timestamps, avatar addresses and logging. The fixture supplies a clock and platform settings
 * that a test sets before it calls the helper.
 */
#include <gtest/gtest.h>

#include "engine/Atlas.h"
#include "engine/widgets/Widget.h"
#include "foundation/util/AvatarUrl.h"
#include "foundation/util/Logging.h"
#include "foundation/util/SpriteSize.h"
#include "foundation/util/Timestamps.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

using Toolbox = test::EngineTest;

TEST_F(Toolbox, SizesASpriteByTheLongerSideOfItsPicture) {
  const Ref<GameObject> object = GameObject::Create("Picture");
  // An object that has no sprite yet must be tolerated.
  Util::SetObjectBySize(50, object);

  const Ref<Sprite> sprite = object->Add<Sprite>();
  const std::pair<const char*, Widget::AspectLock> cases[] = {
      {"Wordmark", Widget::AspectLock::ByWidth},
      {"CARD_BASE", Widget::AspectLock::ByHeight},
      {"UserIcon_1", Widget::AspectLock::ByHeight}};
  for (const auto& [picture, lock] : cases) {
    sprite->spriteName = picture;
    Util::SetObjectBySize(50, sprite);
    const Vec2 natural = Atlas::NaturalSize(picture).value();
    // The longer side becomes 50 and the other follows the picture's own proportions, with the
    // lock set to match.
    EXPECT_EQ(std::max(sprite->Width(), sprite->Height()), 50) << picture;
    EXPECT_FLOAT_EQ(sprite->Width() / sprite->Height(), natural.x / natural.y) << picture;
    EXPECT_EQ(sprite->aspectLock, lock) << picture;
  }
}

TEST_F(Toolbox, OnlyOrlosTimestampOutlasts32Bits) {
  // This is 2^32 + 5.9. Both functions drop the fraction, but a 32-bit result wraps round to 5.
  clock->SetUtc(4'294'967'301.9);
  EXPECT_EQ(Orlo::Util::CurrentUTCTimestamp(), 4'294'967'301);
  EXPECT_EQ(Util::CurrentUTCTimestamp(), 5);
}

TEST_F(Toolbox, AnAvatarIdCannotChangeTheRestOfItsAddress) {
  platform::Get().settings.Set("socialPictureHost", "https://pictures.example");
  EXPECT_EQ(Util::GetFBAvatarURL(""), "");
  // The slash and question mark are escaped, so they cannot start a new path segment or query.
  EXPECT_EQ(Util::GetFBAvatarURL("12/me?"),
            "https://pictures.example/12%2Fme%3F/picture?type=square&width=100&height=100");
}

TEST_F(Toolbox, OnlyOrlosLogIsWritten) {
  testing::internal::CaptureStderr();
  Util::LogError("dropped");
  Orlo::Util::Log(7, GameObject::Create("Deck"));
  Orlo::DebugLogger::LogException(std::runtime_error("torn"));
  // The text from LogError is absent.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "varnock: info: 7 (Deck)\nvarnock: exception: torn\n");
}

}  // namespace
}  // namespace varnock
