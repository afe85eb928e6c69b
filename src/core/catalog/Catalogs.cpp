/*
 * Answers look-ups over the four catalogues by filtering, sorting or searching the full lists
 * their managers hold. The two templates do the shared work, and the managers' methods pass them
 * their own list. Results are separate objects, so changing a returned list leaves the catalogue's
 * own list alone.
 */
#include "core/catalog/Catalogs.h"

#include <fmt/core.h>

#include "core/startup/GameConfig.h"
#include "foundation/util/Lists.h"
#include "foundation/util/ParseNumber.h"

namespace varnock {
namespace {

template <class Item>
std::vector<Item> VisibleInOrder(const std::vector<Item>& items) {
  std::vector<Item> visible = Util::FilterList(items, &Item::IsVisible);
  Util::Sort(visible, Util::GetComparisonAscending(&Item::SortOrder));
  return visible;
}

// If two entries share an id, the first in the catalogue's own order wins; an unknown id gives
// none.
template <class Item>
std::optional<Item> WithId(const std::vector<Item>& items, std::string_view id) {
  return Util::FirstOrDefault(items, [id](const Item& item) { return item.Id() == id; });
}

}  // namespace

std::vector<AvatarItem> AvatarManager::AllVisibleAvatars() { return VisibleInOrder(AllAvatars()); }

std::vector<AvatarItem> AvatarManager::AllVisibleAvatarsNoFB() {
  return Util::FilterList(AllVisibleAvatars(), [](const AvatarItem& avatar) {
    return avatar.Id() != GameConfig::FACEBOOK_ID;
  });
}

std::vector<ChatItem> ChatManager::AllVisibleChatMSGs() { return VisibleInOrder(AllChatMSGs()); }

std::optional<ChatItem> ChatManager::GetChatItemById(std::string_view id) {
  return WithId(AllChatMSGs(), id);
}

std::vector<EmojiItem> EmojiManager::AllVisibleEmojis() { return VisibleInOrder(AllEmojis()); }

std::optional<EmojiItem> EmojiManager::GetEmojiItemById(std::string_view id) {
  return WithId(AllEmojis(), id);
}

// Pads to at least three places and never cuts, so 1234 gives "EMJ_1234".
std::string EmojiManager::IdOf(int index) { return fmt::format("EMJ_{:03}", index); }

std::vector<GiftItem> GiftManager::AllVisibleGifts() { return VisibleInOrder(AllGifts()); }

std::optional<GiftItem> GiftManager::GetGiftItemById(std::string_view id) {
  return WithId(AllGifts(), id);
}

std::string GiftManager::IdOf(int index) { return fmt::format("GIFT_{:03}", index); }

// Undoes `IdOf`: in "EMJ_007" the mark is at 3 and "007" is parsed to 7. The first "_" counts, so
// a prefix must not contain one.
std::optional<int> IndexInName(std::string_view name) {
  const std::size_t mark = name.find('_');
  if (mark == std::string_view::npos) return std::nullopt;
  return ParseNumber<int>(name.substr(mark + 1));
}

}  // namespace varnock
