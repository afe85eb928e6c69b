#pragma once

#include <set>

#include "rules/Showdown.h"
#include "support/ServerRig.h"

// What the Clash tests read in the replies.
namespace varnock::test::clash {

enum Action {
  kDismissed = 799,
  kJoined,
  kLeft,
  kStart,
  kTurn,
  kPlaced,
  kEnd,
  kSignedIn = 1801,
  kProfile = 1803
};

inline int LidOf(const net::Object& reply) { return reply.GetObject("player").GetInt("lid"); }

inline std::vector<Card> CardsOf(const net::Object& reply, const char* holder) {
  return rules::ReadCardList(reply.GetObject(holder).GetString("cards"));
}

// Each column of the latest match in `replies`, with the cards that the player `lid` put under it.
inline rules::ClashHands ColumnsFilledBy(const std::vector<Reply>& replies, int lid) {
  const auto start = std::find_if(replies.rbegin(), replies.rend(),
                                  [](const Reply& reply) { return reply.action == kStart; });
  if (start == replies.rend()) throw std::runtime_error("no match");
  const std::vector<Card> centre = CardsOf(start->params, "table");
  rules::ClashHands columns{{{centre.at(0)}, {centre.at(1)}, {centre.at(2)}}};
  std::set<int> slots;
  for (auto reply = start.base(); reply != replies.end(); ++reply) {
    if (reply->action != kPlaced || LidOf(reply->params) != lid) continue;
    const int slot = reply->params.GetInt("index");
    slots.insert(slot);
    columns.at(slot % 3).push_back(rules::ReadCard(reply->params.GetString("card")));
  }
  EXPECT_THAT(slots, testing::ElementsAre(0, 1, 2, 3, 4, 5));
  return columns;
}

}  // namespace varnock::test::clash
