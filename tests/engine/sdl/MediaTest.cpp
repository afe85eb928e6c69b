/*
 * Checks that images, packaged files and sounds load when they are valid, and that bad input gives
 * an empty result or silence instead of an error.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Atlas.h"
#include "engine/Resources.h"
#include "engine/Speakers.h"

namespace varnock {
namespace {

TEST(Bitmap, DecodesWhatItEncodesAndRefusesTheRest) {
  const BitmapPtr picture = Atlas::Rasterise("UserIcon_1", 48, 32);
  // PNG loses nothing, so the pixels must come back equal. JPEG does not promise that, and below
  // only its size is checked.
  EXPECT_TRUE(Bitmap::Decode(picture->EncodePng())->pixels == picture->pixels);
  for (const std::string& bytes : {picture->EncodePng(), picture->EncodeJpeg()}) {
    // The second argument limits the sides: the picture is 48 wide, so 48 lets it through and 47
    // does not. Cut to 30 bytes, neither format may decode.
    ASSERT_TRUE(Bitmap::Decode(bytes, 48));
    EXPECT_EQ(Bitmap::Decode(bytes)->height, 32);
    EXPECT_FALSE(Bitmap::Decode(bytes, 47));
    EXPECT_FALSE(Bitmap::Decode(bytes.substr(0, 30)));
  }
  EXPECT_FALSE(Bitmap::Decode(""));
  EXPECT_FALSE(Bitmap::Decode(R"(<svg width="9" height="9"/>)"));
}

TEST(Resources, FindsPackagedFilesAndNothingOutside) {
  EXPECT_TRUE(Resources::LoadText("Avatar"));
  EXPECT_TRUE(Resources::LoadTexture("UserIcon_1"));
  EXPECT_FALSE(Resources::LoadText("../settings"));
  EXPECT_FALSE(Resources::LoadTexture("Missing"));
}

TEST(Speakers, TakeAnyOrderWithOrWithoutADevice) {
  EXPECT_GT(ClipLength("MusicMenu"), 5);
  EXPECT_EQ(ClipLength("Missing"), 0);
  for (const char* driver : {"dummy", "none"}) {
    // Must come before OpenSpeakers, as SDL reads the variable when it opens the audio. The value
    // stays set for the rest of the process.
    setenv("SDL_AUDIODRIVER", driver, 1);
    const auto speakers = OpenSpeakers();
    // There is nothing to expect here but getting through: a missing clip, a new clip on a busy
    // source and stopping a source that never played must all be harmless.
    for (const char* clip : {"MusicMenu", "ButtonTap", "Missing", "MusicGame"}) {
      speakers->Play(1, clip, 1, true);
      speakers->SetVolume(1, 0.5f);
    }
    speakers->Stop(2);
  }
}

}  // namespace
}  // namespace varnock
