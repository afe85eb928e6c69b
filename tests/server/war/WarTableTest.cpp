/*
 * Plays war matches on a simulated server and checks what the players at the table are told and
 * what becomes of their chips. Each test builds its own ServerRig, seats peers with Sit and moves
 * the match on by awaiting replies; the checks then read the replies that the peers have recorded.
 * Tables carry bets, results and hands as text, which MapIn and HandIn decode. A bet counts only
 * during kBetting, so a test that wants one taken awaits that state first.
 */
#include <set>

#include "rules/Showdown.h"
#include "support/ServerRig.h"
#include "support/TempFolder.h"

namespace varnock::test {
namespace {

using net::Object;
using server::kWarRoom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Values count up from 799, so kState is 801 and kLeft 804. An entry put in between would shift
// the later ones off the numbers in the replies.
enum Action { kDismissed = 799, kJoined, kState, kRevealed, kBet, kLeft, kProfile = 1803 };
// In the order a match runs through them, from 0 to 5. The tests depend on it, both for `(state +
// 1) % 6` and for `state < kDealing`.
enum State { kNewMatch, kBetting, kClosed, kDealing, kRevealing, kMatchEnd };
constexpr int kFirstChips = 100000;

// The chips are set before the peer sits, because a player with too few is turned away on sitting
// down.
Peer& Sit(ServerRig& rig, int lid, int chips = kFirstChips) {
  Peer& peer = rig.SignIn();
  rig.SetChips(peer, chips);
  peer.Sit(kWarRoom, lid);
  return peer;
}

// Only sends the command. A bet that is taken shows as a kBet reply to the table; a refused one
// brings none.
void Bet(Peer& peer, const char* side, int amount) {
  peer.Command(601, {{"betValue", amount}, {"betProp", side}});
}

// Passes over the changes to other states, so awaiting kMatchEnd during kBetting plays the rest of
// the match.
Object AwaitState(ServerRig& rig, const Peer& peer, State state) {
  while (true) {
    const Object table = rig.Await(peer, kState).GetObject("table");
    if (table.GetInt("state") == state) return table;
  }
}

// An empty object means that nobody at the table has that lid, which one test uses to prove that a
// player is gone.
Object PlayerIn(const Object& table, int lid) {
  for (const net::Value& player : table.GetArray("players")) {
    if (player.AsObject().GetInt("lid") == lid) return player.AsObject();
  }
  return {};
}

// "bets" and "results" are objects encoded as text inside the table, so they need a decoding of
// their own.
Object MapIn(const Object& object, const char* key) { return net::Decode(object.GetString(key)); }

std::vector<Card> HandIn(const Object& table, int team) {
  return rules::ReadCardList(table.GetString(team == 0 ? "redCards" : "blackCards"));
}

// Has a meaning only at kMatchEnd; until then "results" is "{}" and names no team.
bool RedWon(const Object& table) { return MapIn(table, "results").GetInt("team") == 0; }

TEST(WarTable, TheBetterHandPaysTwiceItsStakes) {
  ServerRig rig;
  Peer& peer = Sit(rig, 7);
  int chips = kFirstChips;
  std::set<bool> outcomes;
  // One match has one winner. Forty give both sides room to win, which the check of `outcomes`
  // demands.
  for (int match = 0; match < 40; ++match) {
    AwaitState(rig, peer, kBetting);
    // Bets on one side add up, 500 + 100 = 600, and both sides may be backed at once. The pot
    // falls by all 620 straight away.
    Bet(peer, "red", 500);
    Bet(peer, "red", 100);
    Bet(peer, "black", 20);
    const Object me = peer.Last(kBet).GetObject("player");
    EXPECT_EQ(me.GetString("bets"), R"({"red":600,"black":20})");
    EXPECT_EQ(me.GetInt("pot"), chips - 620);

    const Object table = AwaitState(rig, peer, kMatchEnd);
    const auto order = rules::CompareHands(HandIn(table, 0), HandIn(table, 1));
    // An equal order is neither greater nor less, so a draw between the hands would fail here too.
    ASSERT_TRUE(RedWon(table) ? std::is_gt(order) : std::is_lt(order));
    EXPECT_EQ(MapIn(table, "results").GetInt("level"),
              rules::LevelOf(HandIn(table, RedWon(table) ? 0 : 1)));
    // Twice the stake on the winning side: 2 * 600 or 2 * 20. Less the 620 staked, a match brings
    // 580 or costs 580.
    const int prize = RedWon(table) ? 1200 : 40;
    chips += prize - 620;
    EXPECT_EQ(PlayerIn(table, 7).GetInt("prize"), prize);
    EXPECT_EQ(PlayerIn(table, 7).GetInt("pot"), chips);
    EXPECT_EQ(peer.Last(kProfile).GetObject("profile").GetInt("pot"), chips);
    outcomes.insert(RedWon(table));
  }
  EXPECT_EQ(rig.Chips(peer), chips);
  EXPECT_THAT(outcomes, SizeIs(2));
}

TEST(WarTable, StatesFollowEachOtherWhenNextSaysSo) {
  ServerRig rig;
  Peer& peer = Sit(rig, 7);
  EXPECT_EQ(peer.replies.front().params.GetObject("player").GetInt("lid"), 7);
  rig.Wait(100);
  const std::vector<Reply> changes = peer.Replies(kState);
  EXPECT_EQ(changes.at(0).params.GetObject("table").GetInt("state"), kBetting);

  // `next` is the first state change after the reply at hand. A kState reply moves it on before
  // the checks, so it is compared with its successor and not with itself; the last change has none
  // and ends the loop. A reply at 3.0 whose "next" is 2000 needs a change at 5.0.
  auto next = changes.begin();
  for (const Reply& reply : peer.replies) {
    if (reply.action == kState && ++next == changes.end()) break;
    const Object& table = reply.params.GetObject("table");
    EXPECT_NEAR(reply.time + table.GetInt("next") / 1000.0, next->time, 0.001);
    EXPECT_EQ(next->params.GetObject("table").GetInt("state"), (table.GetInt("state") + 1) % 6);
  }
}

TEST(WarTable, ACardIsInNoReplyBeforeItIsTurnedUp) {
  ServerRig rig;
  Peer& peer = Sit(rig, 7);
  // Players who come and go every 0.7 seconds cause replies at many moments of a match, each a
  // chance for a card to show too early.
  for (int lid = 100; rig.Now() < 80; ++lid) {
    Sit(rig, lid).Leave();
    rig.Wait(0.7);
  }
  std::vector<Card> thirds[2];
  for (const Reply& reply : peer.replies) {
    const Object& table = reply.params.GetObject("table");
    const int state = table.GetInt("state");
    EXPECT_EQ(table.GetString("results") != "{}", state == kMatchEnd);
    for (const int team : {0, 1}) {
      if (state == kNewMatch) thirds[team].clear();
      const std::vector<Card> hand = HandIn(table, team);
      // No cards before kDealing, then two and those turned up so far. A kRevealed reply is
      // checked before its own card is added below, so its table must not hold that card yet.
      ASSERT_THAT(hand, SizeIs(state < kDealing ? 0 : 2 + thirds[team].size()));
      if (state == kMatchEnd) {
        EXPECT_THAT(thirds[team], ElementsAre(hand.at(2)));
      }
    }
    if (reply.action != kRevealed) continue;
    thirds[reply.params.GetInt("team")].push_back(rules::ReadCard(reply.params.GetString("card")));
  }
  // One card a side in two matches. Without this count, a run that turned up no card could pass.
  EXPECT_THAT(peer.Replies(kRevealed), SizeIs(4));
}

TEST(WarTable, AWrongBetChangesNothing) {
  ServerRig rig;
  Peer& peer = Sit(rig, 7, 499);
  Bet(peer, "red", 20);
  AwaitState(rig, peer, kBetting);
  Peer& latecomer = Sit(rig, 8);
  Bet(latecomer, "red", 20);
  // With 499 chips, 500 is one too many. The lines after it try an unknown side, an amount sent as
  // text and another command.
  for (const int amount : {0, -20, 21, 500}) Bet(peer, "red", amount);
  Bet(peer, "pair", 20);
  peer.Command(601, {{"betValue", "20"}, {"betProp", "red"}});
  peer.Command(602, {{"betValue", 20}, {"betProp", "red"}});
  // The peer also hears of bets by others, so this covers the latecomer, who sat down after
  // betting had begun.
  EXPECT_THAT(peer.Replies(kBet), IsEmpty());

  AwaitState(rig, peer, kClosed);
  Bet(peer, "red", 20);
  const Object table = AwaitState(rig, peer, kMatchEnd);
  for (const int lid : {7, 8}) EXPECT_EQ(PlayerIn(table, lid).GetString("bets"), "{}");
  EXPECT_EQ(rig.Chips(peer), 499);

  // From the next match on the latecomer may bet, so the refusal lay in the moment and not in the
  // player.
  AwaitState(rig, peer, kBetting);
  Bet(latecomer, "red", 20);
  EXPECT_EQ(peer.Last(kBet).GetObject("player").GetInt("lid"), 8);
}

TEST(WarTable, ComputersBetAndGiveWayToPeople) {
  ServerRig rig;
  Peer& first = Sit(rig, 1);
  const Object table = AwaitState(rig, first, kClosed);
  EXPECT_THAT(table.GetArray("players"), SizeIs(first.Replies(kJoined).size()));
  // The only person here has not bet, so these bets are the computers'.
  EXPECT_NE(table.GetString("bets"), "{}");

  for (int lid = 2; lid <= 9; ++lid) {
    EXPECT_EQ(Sit(rig, lid).Actions().front(), kJoined);
  }
  // Replays the joins and leaves. A computer has to leave before the person who takes its place
  // joins, or the set would grow past nine or lose that person's lid.
  std::set<int> seated;
  for (const Reply& reply : first.replies) {
    if (reply.action == kJoined) {
      EXPECT_FALSE(reply.params.Has("betProp"));
      seated.insert(reply.params.GetObject("player").GetInt("lid"));
    }
    if (reply.action == kLeft) seated.erase(reply.params.GetObject("player").GetInt("lid"));
    EXPECT_LE(seated.size(), 9U);
  }
  EXPECT_THAT(seated, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_NE(Sit(rig, 10).Last(kJoined).GetObject("table").GetInt("id"), table.GetInt("id"));
}

TEST(WarTable, AStakeStandsWhenItsPlayerLeaves) {
  ServerRig rig;
  Peer& peer = Sit(rig, 7);
  AwaitState(rig, peer, kBetting);
  Bet(peer, "black", 500);
  peer.Leave();
  const int chips = rig.Await(peer, kProfile).GetObject("profile").GetInt("pot");
  // Winning returns 1000 for the 500 staked and losing returns nothing, so the difference is 500
  // either way.
  EXPECT_EQ(std::abs(chips - kFirstChips), 500);
  EXPECT_EQ(rig.Chips(peer), chips);
  EXPECT_EQ(rig.server.GetZone().TableCount(), 0U);
}

TEST(WarTable, ChipsAtStakeOnOneTableCannotBeBetOnAnother) {
  ServerRig rig;
  Peer& peer = Sit(rig, 7, 520);
  AwaitState(rig, peer, kBetting);
  Bet(peer, "red", 500);
  peer.Leave();
  // With its "lid" taken at the first table, the player is given a new one.
  Sit(rig, 8);
  peer.Sit(kWarRoom, 8);
  AwaitState(rig, peer, kBetting);
  peer.Clear();
  // Of 520 chips, 500 still lie on the first table. Only 20 are free, so 500 and 100 are refused,
  // the first 20 is taken and the second finds nothing left.
  for (const int amount : {500, 100, 20, 20}) Bet(peer, "red", amount);
  ASSERT_THAT(peer.Replies(kBet), SizeIs(1));
  EXPECT_EQ(peer.Last(kBet).GetObject("player").GetInt("pot"), 0);
  AwaitState(rig, peer, kMatchEnd);
  // The first table pays 0 or 1000 and the second 0 or 40, which makes these four sums.
  EXPECT_THAT(rig.Chips(peer), testing::AnyOf(0, 40, 1000, 1040));
}

TEST(WarTable, APlayerWithoutChipsIsSentAwayOnlyBetweenMatches) {
  ServerRig rig;
  EXPECT_EQ(Sit(rig, 1, 19).Last(kDismissed).GetInt("reason"), 402);

  Peer &red = Sit(rig, 2, 20), &black = Sit(rig, 3, 20);
  AwaitState(rig, red, kBetting);
  // Both stake all they have on opposite sides, so one ends with 40 chips and the other with none.
  Bet(red, "red", 20);
  Bet(black, "black", 20);
  const bool redWon = RedWon(AwaitState(rig, red, kMatchEnd));
  Peer &winner = redWon ? red : black, &loser = redWon ? black : red;
  EXPECT_THAT(loser.Replies(kDismissed), IsEmpty());
  // Drops what came during the match, so that the dismissal must be the only thing the loser hears
  // afterwards.
  loser.Clear();

  EXPECT_EQ(PlayerIn(AwaitState(rig, winner, kNewMatch), loser.lid), Object());
  EXPECT_EQ(winner.Last(kLeft).GetObject("player").GetInt("lid"), loser.lid);
  EXPECT_THAT(loser.Actions(), ElementsAre(kDismissed));
  EXPECT_EQ(loser.Last(kDismissed).GetInt("reason"), 402);
}

TEST(WarTable, AMatchIsBookedWhollyOrNotAtAll) {
  TempFolder folder;
  ServerRig rig(1, folder.Path());
  Peer &first = Sit(rig, 1), &second = Sit(rig, 2);
  AwaitState(rig, first, kBetting);
  Bet(first, "red", 500);
  Bet(second, "black", 500);
  AwaitState(rig, first, kRevealing);

  // Account 1 can still be written while account 2 fails, so a booking that is not undone as a
  // whole would show in the first player's chips.
  server::Database(folder.Path() / server::Accounts::kFileName)
      .Run(
          "CREATE TRIGGER broken BEFORE UPDATE ON accounts WHEN old.id = 2 "
          "BEGIN SELECT RAISE(ABORT, 'disk on fire'); END");
  rig.Await(first, kDismissed);
  EXPECT_THAT(std::exchange(rig.errors, {}), SizeIs(1));
  // The failed match never got as far as announcing kMatchEnd, and below both stakes are free
  // again.
  EXPECT_EQ(first.Last(kState).GetObject("table").GetInt("state"), kRevealing);
  for (const Peer* peer : {&first, &second}) {
    EXPECT_EQ(rig.server.GetServices().FreeChips(peer->id), kFirstChips);
  }
}

}  // namespace
}  // namespace varnock::test
