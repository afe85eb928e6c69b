/*
 * Checks the avatar, emoji, gift and chat catalogues in two ways. Some tests write a small JSON
 * document into the cache folder and look at how its entries are filtered, sorted and found. The
 * others read the packaged catalogues and check that ids, indexes and the server's computer
 * players agree with them.
 */
#include "core/catalog/Catalogs.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/profile/PlayerProfile.h"
#include "foundation/util/Lists.h"
#include "server/Table.h"
#include "support/EngineTest.h"

namespace varnock::test {
namespace {

using testing::ElementsAre;
using CatalogsTest = EngineTest;

void Override(const char* name, std::string_view document) {
  WriteFile(platform::Get().folders.cache / name, document);
}

TEST_F(CatalogsTest, VisibleAvatarsComeInSortOrder) {
  // The entry without "isv" is hidden. A missing "sort" comes ahead of 2, and the "2" given as a
  // string still sorts as a number, before 9.
  Override("Avatar", R"({"avataritems":[{"id":"late","sort":9,"isv":true}, {"id":"hidden","sort":1},
      {"id":"IGC-000","sort":"2","isv":true}, {"id":"unsorted","isv":true}]})");
  EXPECT_THAT(Util::Select(AvatarManager::AllVisibleAvatars(), &AvatarItem::Id),
              ElementsAre("unsorted", "IGC-000", "late"));
  // This variant also leaves out IGC-000, although that entry is visible.
  EXPECT_THAT(Util::Select(AvatarManager::AllVisibleAvatarsNoFB(), &AvatarItem::Id),
              ElementsAre("unsorted", "late"));
}

TEST_F(CatalogsTest, ALookUpFindsTheFirstEntryEvenWhenHidden) {
  Override("Emoji", R"({"emojiitems":[{"id":"EMJ_007","img":"first","loop":"yes"},
                                      {"id":"EMJ_007","img":"second"}]})");
  EXPECT_TRUE(EmojiManager::AllVisibleEmojis().empty());
  // Neither entry is visible, yet the look-up succeeds and returns the earlier of the two that
  // share the id.
  const EmojiItem emoji = EmojiManager::GetEmojiItemById(EmojiManager::IdOf(7)).value();
  EXPECT_EQ(emoji.ImageName(), "first");
  // A value of the wrong type throws only when it is read. The malformed "loop" did not stop the
  // entry from being found or its image from being read.
  EXPECT_THROW(emoji.Loop(), JsonError);
  // Ids are matched with regard to case.
  EXPECT_FALSE(EmojiManager::GetEmojiItemById("emj_007"));
}

TEST_F(CatalogsTest, ThePackagedOnesAreFullAndTheirIdsLeadBackToThem) {
  EXPECT_GE(AvatarManager::AllVisibleAvatars().size(), 12U);
  EXPECT_GE(ChatManager::AllVisibleChatMSGs().size(), 10U);
  EXPECT_GE(EmojiManager::AllVisibleEmojis().size(), 12U);
  EXPECT_GE(GiftManager::AllVisibleGifts().size(), 8U);
  for (const EmojiItem& emoji : EmojiManager::AllEmojis()) {
    // The number in an id must rebuild exactly that id, padding included, because an emoji is
    // handed on as a bare index: 7 has to give EMJ_007 again.
    EXPECT_EQ(EmojiManager::IdOf(IndexInName(emoji.Id()).value()), emoji.Id());
  }
  for (const GiftItem& gift : GiftManager::AllGifts()) {
    EXPECT_EQ(GiftManager::IdOf(IndexInName(gift.Id()).value()), gift.Id());
  }
}

TEST_F(CatalogsTest, TheServersComputerPlayersAreNamedAfterTheirPictures) {
  const std::vector<AvatarItem> avatars = AvatarManager::AllVisibleAvatarsNoFB();
  // The server knows its computer players by avatar number and the client by picture. Changing the
  // order or the names on one side alone breaks this match.
  for (int avatar = 0; avatar < server::ComputerAvatarCount(); ++avatar) {
    const std::string picture = PlayerProfile::AvatarSprite(avatar);
    const auto item = std::ranges::find(avatars, picture, &AvatarItem::Image);
    // This has to be an ASSERT, as the next line dereferences the iterator.
    ASSERT_NE(item, avatars.end()) << picture;
    EXPECT_EQ(item->Name(), server::ComputerName(avatar)) << picture;
  }
}

}  // namespace
}  // namespace varnock::test
