/*
 * Checks number texts and picture trimming as plain calls, and nicknames and texture downloads
 * inside a launched game. The download test fills the pages of a fake HTTP service and runs one
 * routine per page on a single texture, so the texture's final state tells which page got through.
 */
#include "trickgame/VN_Util.h"

#include <gmock/gmock.h>
#include <climits>

#include "core/startup/GameManager.h"
#include "engine/widgets/Widget.h"
#include "support/FakePlatform.h"
#include "support/GameTest.h"

namespace varnock::test {
namespace {

using testing::MatchesRegex;

TEST(VN_Util, NumberTexts) {
  // The two texts group differently: 1234567 is "1,234,567" in one, while the currency puts commas
  // after every two digits above the last three, "12,34,567". INT_MIN is listed because its
  // negation doesn't fit an int; its plain text has no commas.
  const struct {
    int number;
    const char *grouped, *currency;
  } cases[] = {{999, "999", "₹999.00"},
               {1005, "1,005", "₹1,005.00"},
               {1234567, "1,234,567", "₹12,34,567.00"},
               {-123, "-123", "-₹123.00"},
               {INT_MIN, "-2147483648", "-₹2,14,74,83,648.00"}};
  for (const auto& each : cases) {
    EXPECT_EQ(VN_Util::DisplayIndianFormet(each.number), each.grouped);
    EXPECT_EQ(VN_Util::DisplayIndianCurrency(each.number), each.currency);
  }
}

TEST(VN_Util, TrimmingKeepsEveryVisiblePixel) {
  constexpr Bitmap::Pixel kRed{200, 0, 0, 255}, kFaint{0, 0, 9, 1}, kClear{255, 255, 255, 0};
  const auto picture = std::make_shared<Bitmap>(Bitmap{4, 3, std::vector<Bitmap::Pixel>(12)});
  // With no visible pixel there is no box to cut out, so the result is null.
  EXPECT_FALSE(VN_Util::EmptySpacesRemovalFromTexture(picture));

  // In a picture 4 wide, index 6 is column 2, row 1 and index 11 is column 3, row 2, so the
  // smallest box around both is 2 by 2. An alpha of 1 still counts as visible.
  picture->pixels[6] = kRed;
  picture->pixels[11] = kFaint;
  const BitmapPtr trimmed = VN_Util::EmptySpacesRemovalFromTexture(picture);
  EXPECT_EQ(trimmed->width, 2);
  EXPECT_EQ(trimmed->pixels, (std::vector{kRed, kClear, kClear, kFaint}));
}

using VN_UtilInGame = GameTest;

TEST_F(VN_UtilInGame, NicknamesFallBackOnPlayer) {
  Launch();
  EXPECT_THAT(VN_Util::RandomNickname(), testing::Not(testing::StartsWith("Player")));
  for (const char* document : {"null", "{}", R"({"Names":[]})"}) {
    EXPECT_THAT(VN_Util::NicknameFrom(JsonValue::Parse(document).AsObject()),
                MatchesRegex("Player[1-9][0-9]{3}"));
  }
}

TEST_F(VN_UtilInGame, OnlyAGoodDownloadReachesTheWidgetAndFitsItsBox) {
  Launch();
  Open(kEmptyScene);
  auto& http = UseFake<FakeHttp>(platform::Get().http);
  http.pages["https://a.example/good"] =
      Bitmap{400, 200, std::vector<Bitmap::Pixel>(80000)}.EncodePng();
  http.pages["https://a.example/huge"] =
      Bitmap{5000, 1, std::vector<Bitmap::Pixel>(5000)}.EncodePng();

  const Ref<Texture> texture = GameObject::Create("Picture")->Add<Texture>();
  int loaded = 0;
  // The good page goes first, so a later page that wrongly got through would raise the count or
  // replace the picture.
  for (const std::string page : {"good", "huge", "missing"}) {
    texture->StartRoutine(VN_Util::DownloadTextureFromURL(
        true, true, "https://a.example/" + page, texture, 80, [&loaded](bool) { ++loaded; }));
    Step(3);
  }
  EXPECT_EQ(loaded, 1);
  // 400 by 200 is scaled by 80/400, which keeps its shape: 80 by 40.
  EXPECT_EQ(texture->size, Vec2(80, 40));
  EXPECT_EQ(GameManager::Instance->mFaceBookTex, texture->picture);
}

}  // namespace
}  // namespace varnock::test
