/*
 * These tests cover the profile popup: the player's record, renaming, the avatar picker and the
 * downloaded social picture. Changes go through PlayerProfile, and the tests compare what the
 * popup, the header and the server each see afterwards. A rename is sent when it is accepted,
 * while an avatar is sent only when the picker closes.
 */
#include "engine/Bitmap.h"
#include "foundation/util/AvatarUrl.h"
#include "home/HomeTest.h"

namespace varnock::test {
namespace {

class ProfilePopup : public HomeTest {
 protected:
  void SetUp() override { OpenSignedInHome(); }
};

TEST_F(ProfilePopup, ShowsTheRecordAndEveryBestHand) {
  PlayerProfile::totalHands(9);
  PlayerProfile::totalHandsWin(7);
  Tap("m_AvatarIconButton");
  EXPECT_EQ(TextOf("lbl_TotalHandsWin"), "7");
  // 7 of 9 is 77.8 percent, and the fraction is cut off, not rounded.
  EXPECT_EQ(TextOf("lbl_HandsWinPer"), "77 %");
  EXPECT_EQ(TextOf("lbl_GamesWinPer"), "0 %");
  EXPECT_EQ(TextOf("lbl_Gold"), "12");

  // Levels 1 to 6 have names; 0 and 7 lie just outside and must show nothing.
  const char* names[] = {"",      "Trail", "Pure Sequence", "Sequence",
                         "Color", "Pair",  "High card",     ""};
  for (int level = 0; level < std::ssize(names); ++level) {
    // The popup left open by the previous step is closed first, so that opening it again picks up
    // the new level.
    Back();
    PlayerProfile::bestHand(level);
    Tap("m_AvatarIconButton");
    EXPECT_EQ(TextOf("lbl_BestHandString"), names[level]);
  }
}

TEST_F(ProfilePopup, RenamesOnlyToANewNameOfThreeCharacters) {
  Tap("m_AvatarIconButton");
  // The first tap opens the field, and later taps on the same button submit what it holds.
  Tap("m_EditNameButton");
  const std::pair<const char*, const char*> refusals[] = {
      {"", "Please enter a name!"},
      {"Al", "Name must be more than 3 characters!"},
      {"Asha", "Cannot use previously used name!"}};
  for (const auto& [name, message] : refusals) {
    Type(name);
    Tap("m_EditNameButton");
    EXPECT_EQ(TextOf("lbl_Msg"), message);
    Tap("m_OkButton");
  }
  Type("Ali");
  Tap("m_EditNameButton");
  EXPECT_EQ(TextOf("lbl_EditName"), "Change");
  // One command in all, so the refused names were never sent. It carries the avatar along with the
  // name.
  EXPECT_THAT(server.Commands(1600),
              testing::ElementsAre(net::Object{{"avatar", 3}, {"name", "Ali"}}));
  Back();
  EXPECT_EQ(TextOf("PlayerName"), "Ali");
}

// Typed key by key over the current name, as a keyboard sends it: the name is checked and kept
// without the spaces around it.
TEST_F(ProfilePopup, RenamesToTheTypedNameWithoutTheSpacesAround) {
  const struct {
    const char* typed;
    const char* refusal;
  } refusals[] = {{"Asha ", "Cannot use previously used name!"},
                  {" Asha", "Cannot use previously used name!"},
                  {"Al  ", "Name must be more than 3 characters!"},
                  {"  A", "Name must be more than 3 characters!"},
                  {"   ", "Please enter a name!"},
                  {"\u00a0Asha\u2009", "Cannot use previously used name!"},
                  {"\u00a0\u00a0\u00a0", "Please enter a name!"},
                  {"Al\u00a0", "Name must be more than 3 characters!"},
                  {"\u200bA\u200b\u200b", "Name must be more than 3 characters!"},
                  {"\u180e\u034f\ufe0f", "Please enter a name!"},
                  {"\u061c\u17b4\U0001d173", "Please enter a name!"},
                  {"\U000e0041\U000e0042\U000e0043", "Please enter a name!"},
                  {"\u0301\u0301\u0301", "Please enter a name!"},
                  {"Al\u0301", "Name must be more than 3 characters!"},
                  {"A\U0001f1eb\U0001f1f7", "Name must be more than 3 characters!"},
                  {"\u034fAsha\u180e", "Cannot use previously used name!"}};
  Tap("m_AvatarIconButton");
  Tap("m_EditNameButton");
  const Ref<TextInput> input = Find("InputName")->Get<TextInput>();
  // A refused name stays in the field, so it is deleted key by key before the next is typed.
  const auto retype = [&](const char* typed) {
    while (!input->Value().empty()) PressKey(Key::Backspace);
    TypeKeyByKey(typed);
    Tap("m_EditNameButton");
  };
  for (const auto& [typed, refusal] : refusals) {
    retype(typed);
    EXPECT_EQ(TextOf("lbl_Msg"), refusal) << '"' << typed << '"';
    Tap("m_OkButton");
  }
  EXPECT_EQ(PlayerProfile::PlayerName(), "Asha");
  // None of the refusals reached the server.
  EXPECT_TRUE(server.Commands(1600).empty());

  retype(" \u00a0Zara\u00a0 ");
  EXPECT_EQ(TextOf("lbl_EditName"), "Change");
  EXPECT_EQ(PlayerProfile::PlayerName(), "Zara");
  EXPECT_EQ(TextOf("lbl_PlayerName"), "Zara");
  EXPECT_THAT(server.Commands(1600),
              testing::ElementsAre(net::Object{{"avatar", 3}, {"name", "Zara"}}));
  Back();
  EXPECT_EQ(TextOf("PlayerName"), "Zara");

  // A mark stays with the letter under it.
  Tap("m_AvatarIconButton");
  Tap("m_EditNameButton");
  // The first accent has no letter before it and is trimmed with the invisible characters around
  // it. The second belongs to the "e" and is kept as a separate code point.
  retype("\u034f\u0301Jose\u0301\u180e");
  EXPECT_EQ(PlayerProfile::PlayerName(), "Jose\u0301");
  EXPECT_EQ(TextOf("lbl_PlayerName"), "Jose\u0301");
  EXPECT_EQ(server.Commands(1600).back(), (net::Object{{"avatar", 3}, {"name", "Jose\u0301"}}));
}

TEST_F(ProfilePopup, PickerStoresATapAtOnceAndTellsTheServerOnClosing) {
  Tap("m_AvatarIconButton");
  Tap("m_IconEditButton");
  // The profile sent at login has avatar 3, so exactly that tile is marked.
  EXPECT_THAT(FindAll("SelecteBg"), testing::ElementsAre(Find("Tile_UserIcon_3/SelecteBg")));
  Tap("Tile_UserIcon_15");
  EXPECT_EQ(PlayerProfile::AvatarIndex(), 15);
  // The choice is already stored here, but the picker is still open.
  EXPECT_TRUE(server.Commands(1600).empty());
  Back();
  // Several taps can thus end in a single command, which holds no name.
  EXPECT_EQ(server.Commands(1600).at(0), (net::Object{{"avatar", 15}}));
  EXPECT_EQ(SpriteOf("m_PlayerIcon"), "UserIcon_15");
  EXPECT_EQ(SpriteOf("sprt_CharacterIcon"), "UserIcon_15");
}

TEST_F(ProfilePopup, SocialAvatarIsDownloadedAndAFailureKeepsIt) {
  auto& http = UseFake<FakeHttp>(platform::Get().http);
  PlayerProfile::FacebookId("42");
  // The fake answers only for this exact address, so the download also proves that the id was
  // used.
  http.pages[Util::GetFBAvatarURL("42")] = Bitmap{1, 1, {{9, 9, 9, 255}}}.EncodePng();
  // An avatar of -1 selects the social picture in place of a built-in sprite.
  const net::Object update{{"profile", Profile().Put("avatar", -1)}};
  Answer(1803, update);
  Step(3);
  const BitmapPtr picture = Find("ttr_CharacterIcon")->Get<Texture>()->picture;
  EXPECT_TRUE(picture);
  EXPECT_FALSE(Shows("sprt_CharacterIcon"));

  // From here the download fails, and the picture already on show must stay.
  http.pages.clear();
  Answer(1803, update);
  Step(3);
  EXPECT_EQ(Find("ttr_CharacterIcon")->Get<Texture>()->picture, picture);
}

}  // namespace
}  // namespace varnock::test
