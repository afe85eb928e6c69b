#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CatalogItems.h"
#include "foundation/models/BaseConfig.h"

// What players choose from. A visible list is a new one on every call, in ascending sort order;
// a look-up by id also finds hidden entries.
namespace varnock {

class AvatarManager : public Orlo::Core::BaseConfig<AvatarManager, AvatarItem> {
 public:
  std::string ResourceName() const override { return "Avatar"; }
  std::string RootKey() const override { return "avataritems"; }

  static const std::vector<AvatarItem>& AllAvatars() { return Instance().Items(); }
  static std::vector<AvatarItem> AllVisibleAvatars();
  // Without the social-network picture.
  static std::vector<AvatarItem> AllVisibleAvatarsNoFB();
};

class ChatManager : public Orlo::Core::BaseConfig<ChatManager, ChatItem> {
 public:
  std::string ResourceName() const override { return "Chat"; }
  std::string RootKey() const override { return "chatitems"; }

  static const std::vector<ChatItem>& AllChatMSGs() { return Instance().Items(); }
  static std::vector<ChatItem> AllVisibleChatMSGs();
  static std::optional<ChatItem> GetChatItemById(std::string_view id);
};

class EmojiManager : public Orlo::Core::BaseConfig<EmojiManager, EmojiItem> {
 public:
  std::string ResourceName() const override { return "Emoji"; }
  std::string RootKey() const override { return "emojiitems"; }

  static const std::vector<EmojiItem>& AllEmojis() { return Instance().Items(); }
  static std::vector<EmojiItem> AllVisibleEmojis();
  static std::optional<EmojiItem> GetEmojiItemById(std::string_view id);
  // 7 gives "EMJ_007".
  static std::string IdOf(int index);
};

class GiftManager : public Orlo::Core::BaseConfig<GiftManager, GiftItem> {
 public:
  std::string ResourceName() const override { return "Gift"; }
  std::string RootKey() const override { return "giftitems"; }

  static const std::vector<GiftItem>& AllGifts() { return Instance().Items(); }
  static std::vector<GiftItem> AllVisibleGifts();
  static std::optional<GiftItem> GetGiftItemById(std::string_view id);
  // 12 gives "GIFT_012".
  static std::string IdOf(int index);
};

// The number after the "_" of "EMJ_007", "GIFT_012" or "UserIcon_-1"; none when there is none.
std::optional<int> IndexInName(std::string_view name);

}  // namespace varnock
