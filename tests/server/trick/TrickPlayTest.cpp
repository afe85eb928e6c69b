/*
 * Plays whole games in the trick room and checks the replies against the rules, the pauses between
 * steps, and what the table does with bad moves and chat. A referee replays one player's replies
 * after the game, keeping its own hands, bids, tricks and turn, and compares them with what the
 * server announced. It has to be fed from the first reply on and in order, since each step builds
 * on the state left by the one before.
 */
#include "rules/TrickScore.h"
#include "server/trick/TrickFixture.h"

namespace varnock::test {
namespace {

using net::Object;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using TrickPlay = TrickFixture;

// Play passes to the next lower seat. Adding 3 instead of subtracting 1 keeps the value from going
// negative: seat 0 gives 3 % 4 = 3.
int Before(int seat) { return (seat + 3) % 4; }

// Follows a table's replies as an independent referee. The lids are the seats.
class Referee {
 public:
  // The peers stay owned by the rig, and their positions must match their seats, because hands are
  // looked up by index.
  explicit Referee(std::vector<Peer*> peers) : peers_(std::move(peers)) {}

  void Follow(const Reply& reply) {
    const Object& params = reply.params;
    if (reply.action == 803) DealerChosen(params);
    if (reply.action == 804) bids_.at(LidOf(params)) = params.GetInt("callValue");
    if (reply.action == 805) Dealt();
    if (reply.action == 806) TurnStarted(params);
    if (reply.action == 807) Played(params);
    if (reply.action == 808) TrickWon(params);
    if (reply.action == 809) RoundEnded(params);
  }

 private:
  void DealerChosen(const Object& params) {
    // With a draw, each seat has a card in the list and the dealer's must be a spade. Without one,
    // the deal has moved on from the previous dealer, so the check must come before `dealer_` is
    // overwritten.
    if (const net::Array* draw = params.FindArray("cards")) {
      EXPECT_EQ(rules::ReadCard(draw->at(LidOf(params)).AsString()).type, "S");
    } else {
      EXPECT_EQ(LidOf(params), Before(dealer_));
    }
    dealer_ = LidOf(params);
    EXPECT_EQ(params.GetObject("table").GetInt("dealer"), dealer_);
    turn_ = Before(dealer_);
  }

  void Dealt() {
    std::vector<Card> all;
    for (int seat = 0; seat < 4; ++seat) {
      // A player is sent just its own hand, so the full deal is put together from the four peers'
      // logs. The same deal number must already have reached all of them.
      const Reply deal = peers_[seat]->Replies(805).at(deals_);
      hands_[seat] = rules::ReadCardList(deal.params.GetString("cards"));
      all.insert(all.end(), hands_[seat].begin(), hands_[seat].end());
    }
    // Together the four hands must make up the deck exactly, with no card missing or doubled.
    EXPECT_THAT(all, testing::UnorderedElementsAreArray(rules::Deck()));
    ++deals_;
    tricks_ = {};
  }

  void TurnStarted(const Object& params) {
    EXPECT_EQ(LidOf(params), turn_);
    // Whoever leads a trick is told "false"; the others are told the type of the card led.
    EXPECT_EQ(params.GetString("cardType"), trick_.empty() ? "false" : trick_[0].type);
  }

  void Played(const Object& params) {
    EXPECT_EQ(LidOf(params), turn_);
    // Legality is judged while the card is still in the hand and before it joins the trick.
    EXPECT_TRUE(rules::IsLegal(hands_[turn_], trick_, CardIn(params)));
    std::erase(hands_[turn_], CardIn(params));
    trick_.push_back(CardIn(params));
    turn_ = Before(turn_);
  }

  void TrickWon(const Object& params) {
    // After four cards `turn_` is back at the leader, and the winner's position in the trick is
    // counted down from there. If seat 1 leads, the order is 1, 0, 3, 2, so position 3 gives (1 +
    // 4 - 3) % 4 = 2. The exchange also empties the trick for the next one.
    turn_ = (turn_ + 4 - rules::TrickWinner(std::exchange(trick_, {}))) % 4;
    EXPECT_EQ(LidOf(params), turn_);
    ++tricks_[turn_];
  }

  void RoundEnded(const Object& params) {
    // The results are a bare list in text form, so they are wrapped in an object before decoding.
    const Object results = net::Decode("{\"rows\":" + params.GetString("results") + "}");
    const net::Array& rows = results.GetArray("rows");
    // There is one row for each round so far, and the last row belongs to the round just ended.
    ASSERT_THAT(rows, SizeIs(params.GetObject("table").GetInt("round")));
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_THAT(hands_[seat], IsEmpty());
      EXPECT_NEAR(rows.back().AsArray().at(seat).AsDouble(),
                  rules::RoundPoints(bids_[seat], tricks_[seat]), 1e-4);
    }
  }

  std::vector<Peer*> peers_;
  std::array<std::vector<Card>, 4> hands_;
  std::array<int, 4> bids_{};
  std::array<int, 4> tricks_{};
  std::vector<Card> trick_;
  // Counts the deals seen, which is also the index of the next one in each peer's log.
  int deals_ = 0;
  int dealer_ = 0;
  int turn_ = 0;
};

TEST_F(TrickPlay, AGameFollowsTheRulesShowsNoOtherHandAndIsFollowedByANewOne) {
  Peer& host = Seated(0, Config(2));
  const Object invitation = Invitation(host);
  // The braces seat the guests from left to right, so that lids 0 to 3 become seats 0 to 3.
  const std::vector peers = {&host, &Seated(1, invitation), &Seated(2, invitation),
                             &Seated(3, invitation)};
  // Seat 3 stays silent, so the referee also judges the moves that the table makes for a player.
  for (int seat = 0; seat < 3; ++seat) PlayEagerly(*peers[seat]);
  rig.Await(host, 802);
  EXPECT_THAT(host.Replies(809), SizeIs(2));
  EXPECT_TRUE(rig.Await(host, 803).Has("cards"));

  // The replay waits until the game is over because the referee reads the hands from all four
  // logs.
  Referee referee(peers);
  for (const Reply& reply : host.replies) {
    referee.Follow(reply);
    EXPECT_EQ(reply.room, "Varnock");
    Object rest = reply.params;
    EXPECT_TRUE(rest.Has("table"));
    // These are the replies that may show cards. With those fields removed, a "path" left anywhere
    // would mean that a card was shown where it shouldn't be.
    if (reply.action == 803 || reply.action == 805) rest.Remove("cards");
    if (reply.action == 807) rest.Remove("card");
    EXPECT_EQ(net::Encode(rest).find("path"), std::string::npos) << rest;
  }
}

TEST_F(TrickPlay, AGameEndsOnceATotalReachesTen) {
  const Peer& peer = Seated(7);
  rig.Await(peer, 802);
  // The first wait ends at this game's start and the second at the next one's, so the log then
  // holds the rounds of one finished game.
  rig.Await(peer, 802);
  const std::vector<Reply> rounds = peer.Replies(809);
  ASSERT_LT(rounds.size(), 5U);
  const Object results =
      net::Decode("{\"rows\":" + rounds.back().params.GetString("results") + "}");
  std::array<double, 4> totals{};
  for (const net::Value& row : results.GetArray("rows")) {
    // Before each row is added nobody may have reached ten, or the game should have ended a round
    // earlier. The bound 9.95 leaves room for inexact decimal sums.
    EXPECT_THAT(totals, testing::Each(testing::Lt(9.95)));
    for (int seat = 0; seat < 4; ++seat) totals[seat] += row.AsArray().at(seat).AsDouble();
  }
  EXPECT_THAT(totals, testing::Contains(testing::Gt(9.95)));
}

TEST_F(TrickPlay, WaitsOutTheClientsAnimationsAndCountdowns) {
  const Peer& peer = *FourSeated()[0];
  rig.Await(peer, 809);
  // Waiting on for the next dealer gives the last check its second 803.
  rig.Await(peer, 803);
  const auto at = [&](int action, int nth = 0) { return peer.Replies(action).at(nth).time; };
  EXPECT_GT(at(805) - at(803), 6.2);
  EXPECT_GT(at(804) - at(805), 6.5 + 11);
  // A player who doesn't bid in time gets a bid of 1.
  EXPECT_EQ(peer.Last(804).GetInt("callValue"), 1);
  EXPECT_NEAR(at(806) - at(804, 3), 0.5, 1e-6);
  EXPECT_GT(at(807) - at(806), 2 + 6);
  EXPECT_GT(at(807, 1) - at(806, 1), 6);
  // Four turns make a trick, so index 4 is the first turn of the second one.
  EXPECT_GT(at(806, 4) - at(808), 1.51);
  EXPECT_GT(at(803, 1) - at(809), 1.5 + 11);
}

TEST_F(TrickPlay, IgnoresEveryMoveThatBreaksTheRules) {
  const auto peers = FourSeated();
  Peer& watcher = *peers[0];
  const auto handOf = [](const Peer& peer) {
    return rules::ReadCardList(peer.Last(805).GetString("cards"));
  };
  const auto play = [](Peer& peer, const Card& card) {
    peer.Command(602, {{"card", rules::CardText(card)}});
  };

  // Nobody has been dealt a hand yet, so this bid must not count.
  watcher.Command(601, {{"callValue", 3}});
  rig.Await(watcher, 805);
  // Too low, too high, text and a fraction are all passed over. Then 8 is accepted, and 4 comes
  // too late to change it.
  for (const net::Value& bid : net::Array{0, 9, "3", 2.5, 8, 4}) {
    watcher.Command(601, {{"callValue", bid}});
  }
  // Cards sent while the bidding is still open are ignored.
  for (Peer* peer : peers) play(*peer, handOf(*peer)[0]);
  ASSERT_THAT(watcher.Replies(804), SizeIs(1));
  EXPECT_EQ(watcher.Last(804).GetInt("callValue"), 8);

  Peer& leader = *peers[LidOf(rig.Await(watcher, 806))];
  Peer& second = *peers[Before(leader.lid)];
  play(second, handOf(second)[0]);
  // The leader is on turn but offers a card from someone else's hand.
  play(leader, handOf(second)[0]);
  leader.Command(602, {{"card", "{not a card"}});
  leader.Command(804);
  leader.Command(600, {{"lid", 50}});
  EXPECT_EQ(watcher.replies.back().action, 806);

  const Card led = handOf(leader)[0];
  // The type and value identify the card. The reply must carry the card as dealt, not the forged
  // path.
  play(leader, {"<forged>", led.type, led.value});
  play(leader, handOf(leader)[1]);
  rig.Await(watcher, 806);
  // Makes sure that the second player holds at least one card that may not follow the lead;
  // otherwise the loop would try nothing.
  ASSERT_LT(rules::LegalCards(handOf(second), {led}).size(), 13U);
  for (const Card& card : handOf(second)) {
    if (!rules::IsLegal(handOf(second), {led}, card)) play(second, card);
  }
  EXPECT_THAT(watcher.Replies(807), SizeIs(1));
  EXPECT_EQ(CardIn(watcher.Last(807)), led);
}

TEST_F(TrickPlay, ChatAndEmojisReachTheWholeTable) {
  const auto peers = FourSeated();
  // The first table is full, so this player lands at another one, with the same lid as the sender.
  const Peer& elsewhere = Seated(2);
  peers[2]->Command(1001, {{"message", "Well played"}});
  peers[2]->Command(805, {{"type", 1001}, {"animationIndex", 4}});
  // The negative index is dropped, so the last emoji that each peer has seen is still 4.
  peers[2]->Command(805, {{"type", 1001}, {"animationIndex", -4}});
  for (const Peer* peer : peers) {
    EXPECT_EQ(peer->Events("publicMessage").at(0).GetObject("data").GetInt("uid"), 2);
    EXPECT_EQ(peer->Last(811).GetObject("from").GetInt("lid"), 2);
    EXPECT_EQ(peer->Last(811).GetInt("animationIndex"), 4);
  }
  EXPECT_THAT(elsewhere.Actions(), ElementsAre(800));
}

}  // namespace
}  // namespace varnock::test
