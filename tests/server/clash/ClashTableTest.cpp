/*
 * Seats test peers at a Clash table on an in-process rig, lets them place cards, leave or lose
 * their connection, and checks the replies and chip balances. Expected results are worked out
 * again from the replies: the placed cards are gathered into columns, scored from the first hands'
 * side, and multiplied by 500. Replies pile up per peer, so a test clears them before checking an
 * exact sequence. The order of sitting down matters, since it decides who joins whom and which
 * deal follows.
 */
#include <set>

#include "server/clash/ClashFixture.h"
#include "support/Cards.h"

namespace varnock::test {
namespace {

using namespace clash;
using net::Object;
using server::kClashRoom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kFirstChips = 100000;

// Sends the placement without checking it, so a test can also pass a card from elsewhere or a slot
// out of range.
void Place(Peer& peer, const Card& card, int slot) {
  peer.Command(601, {{"index", slot}, {"card", rules::CardText(card)}});
}

class ClashTable : public testing::Test {
 protected:
  // The chips are set before sitting down because the table judges the balance at that moment and
  // may answer with a dismissal instead of a seat.
  Peer& Sit(int lid, int chips = kFirstChips) {
    Peer& peer = rig.SignIn();
    rig.SetChips(peer, chips);
    peer.Sit(kClashRoom, lid);
    return peer;
  }

  // Ann departs as her first hand is dealt, and Bob stays to the end.
  void ExpectPlayedForAndBookedAfterTheFirstTurnIsDealt(void (Peer::*depart)()) {
    Peer &ann = Sit(1), &bob = Sit(2);
    rig.Await(ann, kTurn);
    (ann.*depart)();
    for (int turn = 0; turn < 6; ++turn) {
      if (turn > 0) rig.Await(bob, kTurn);
      const Reply dealt = bob.Replies(kTurn).back();
      const std::vector<Reply> placed = bob.Replies(kPlaced);
      // Both players have one card down for each earlier turn, and Ann's card for this turn is
      // there already: at turn 2 that makes 2 * 2 + 1 = 5.
      ASSERT_THAT(placed, SizeIs(2 * turn + 1));
      EXPECT_EQ(LidOf(placed.back().params), 1);
      // Equal times show that the table doesn't wait for someone who has gone: the card falls
      // together with the next deal.
      EXPECT_EQ(placed.back().time, dealt.time);
      Place(bob, CardsOf(dealt.params, "player").at(0), turn);
    }
    // Ann was dealt her first hand before departing, so the card played for her must come from it.
    const Card firstForAnn = rules::ReadCard(bob.Replies(kPlaced).at(0).params.GetString("card"));
    EXPECT_THAT(CardsOf(ann.Last(kTurn), "player"), testing::Contains(firstForAnn));

    ASSERT_TRUE(rig.Await(bob, kEnd).Has("results"));
    const int score =
        rules::ClashScore(ColumnsFilledBy(bob.replies, 1), ColumnsFilledBy(bob.replies, 2));
    EXPECT_EQ(rig.Chips(ann), kFirstChips + 500 * score);
    EXPECT_EQ(rig.Chips(bob), kFirstChips - 500 * score);
    // After leaving the room, Ann can still be told her new balance; after a cut connection there
    // is nobody to tell.
    EXPECT_EQ(ann.Replies(kProfile).size(), ann.IsConnected() ? 1U : 0U);

    // Dropping the replies up to the results leaves just what follows them: the departure is
    // announced late, and then comes an end without results.
    bob.Clear();
    EXPECT_FALSE(rig.Await(bob, kEnd).Has("results"));
    EXPECT_THAT(bob.Actions(), ElementsAre(kLeft, kEnd));
  }

  ServerRig rig;
};

TEST_F(ClashTable, TwoPeoplePlayMatchAfterMatch) {
  Peer &ann = Sit(1), &bob = Sit(2);
  for (const Peer* peer : {&ann, &bob}) {
    ASSERT_THAT(peer->Actions(), ElementsAre(kJoined, kJoined));
    EXPECT_EQ(LidOf(peer->replies[0].params), peer->lid);
    // Each player sees its own arrival first and then the other's; 3 - lid turns 1 into 2 and 2
    // into 1.
    EXPECT_EQ(LidOf(peer->replies[1].params), 3 - peer->lid);
  }
  // Ann's expected balance runs on through all the matches, so one wrongly booked match would also
  // upset those after it.
  int chips = kFirstChips;
  for (int match = 0; match < 15; ++match) {
    ann.Clear();
    for (int turn = 0; turn < 6; ++turn) {
      // A hand has four cards, so the picks run through positions 0, 1, 2, 3, 0, 1.
      Place(ann, CardsOf(rig.Await(ann, kTurn), "player").at(turn % 4), turn);
      EXPECT_EQ(LidOf(ann.Last(kPlaced)), 1);
      // Bob fills the slots from the other end. In turn 0 Ann takes slot 0, in column 0, and Bob
      // slot 5, in column 5 % 3 = 2.
      Place(bob, CardsOf(bob.Last(kTurn), "player").at(0), 5 - turn);
    }
    const Object end = rig.Await(ann, kEnd);
    EXPECT_EQ(bob.Last(kEnd), end);

    const rules::ClashHands anns = ColumnsFilledBy(ann.replies, 1),
                            bobs = ColumnsFilledBy(ann.replies, 2);
    // The results travel as encoded text inside the reply and need a decoding of their own.
    const Object results = net::Decode(end.GetString("results"));
    for (int column = 0; column < 3; ++column) {
      const auto detail = [&](const rules::ClashHands& hands) {
        const rules::ClashHand hand = rules::RateClashHand(hands[column]);
        return Object{{"hand", hand.name}, {"value", hand.points}};
      };
      const auto order = rules::CompareHands(anns[column], bobs[column]);
      // The winner is named by lid, and a drawn column by -1.
      const int winner = std::is_gt(order) ? 1 : std::is_lt(order) ? 2 : -1;
      EXPECT_EQ(results.GetObject(std::to_string(column)),
                (Object{{"winner", winner},
                        {"details", Object{{"1", detail(anns)}, {"2", detail(bobs)}}}}));
    }
    chips += 500 * rules::ClashScore(anns, bobs);
    EXPECT_EQ(end.GetObject("table").GetArray("players").at(0).AsObject().GetInt("pot"), chips);
    EXPECT_EQ(ann.Last(kProfile).GetObject("profile").GetInt("pot"), chips);
    // What one wins the other loses, so both balances add up to 200000 after each match.
    EXPECT_EQ(rig.Chips(bob), 2 * kFirstChips - chips);
  }
}

TEST_F(ClashTable, AHandIsFreshAndGoesToItsPlayerAlone) {
  Peer &ann = Sit(1), &bob = Sit(2);
  // Neither player places anything, so the match reaches its end on the table's own moves.
  rig.Await(ann, kEnd);
  std::set<std::string> dealt;
  for (const Card& card : CardsOf(ann.Last(kStart), "table")) dealt.insert(NameOf(card));
  for (const Peer* peer : {&ann, &bob}) {
    for (const Reply& reply : peer->Replies(kTurn)) {
      EXPECT_EQ(LidOf(reply.params), peer->lid);
      for (const Card& card : CardsOf(reply.params, "player")) dealt.insert(NameOf(card));
    }
    // Six hands of its own, twelve placed cards, and the centre at the start and at the end.
    std::size_t cardsSent = 0;
    // The raw lines are searched, not just the known fields, so another player's hand would be
    // noticed wherever it was sent. One leaked hand would raise the count of 42 by 4.
    for (const Object& line : peer->lines) {
      const std::string text = net::Encode(line);
      for (auto at = text.find("path"); at != text.npos; at = text.find("path", at + 1))
        ++cardsSent;
    }
    EXPECT_EQ(cardsSent, 6U * 4 + 12 + 2 * 3);
  }
  // Three centre cards and 2 * 6 * 4 = 48 dealt ones are all different, so unplaced cards don't
  // come back in a later hand.
  EXPECT_THAT(dealt, SizeIs(51));
}

TEST_F(ClashTable, AComputerSitsDownAndASilentPlayerIsPlayedFor) {
  Peer& peer = Sit(1);
  const int computer = LidOf(rig.Await(peer, kJoined));
  EXPECT_NEAR(rig.Now(), 5, 0.001);
  const std::vector<Card> hand = CardsOf(rig.Await(peer, kTurn), "player");
  // Long enough for the computer to have placed its card, but not for the table to have moved for
  // the silent player, whose card is awaited next.
  rig.Wait(15.5);
  EXPECT_EQ(LidOf(peer.Last(kPlaced)), computer);
  EXPECT_THAT(hand, testing::Contains(rules::ReadCard(rig.Await(peer, kPlaced).GetString("card"))));

  rig.Await(peer, kEnd);
  const int score =
      rules::ClashScore(ColumnsFilledBy(peer.replies, 1), ColumnsFilledBy(peer.replies, computer));
  EXPECT_EQ(rig.Chips(peer), kFirstChips + 500 * score);
}

TEST_F(ClashTable, AWrongPlacementChangesNothing) {
  Peer &ann = Sit(1), &bob = Sit(2);
  // These two come too early: one before the match starts, the other, a centre card, before a hand
  // is dealt.
  Place(ann, CardOf("SA"), 0);
  Place(ann, CardsOf(rig.Await(ann, kStart), "table").at(0), 0);
  const std::vector<Card> first = CardsOf(rig.Await(ann, kTurn), "player");
  // A card that is in play, but in Bob's hand.
  Place(ann, CardsOf(bob.Last(kTurn), "player").at(0), 0);
  // The slots run from 0 to 5, so these are the nearest values outside.
  for (const int slot : {-1, 6}) Place(ann, first[0], slot);
  ann.Command(601, {{"index", 0}, {"card", "{"}});
  ann.Command(601, {{"card", rules::CardText(first[0])}});
  EXPECT_THAT(ann.Replies(kPlaced), IsEmpty());

  // A card is recognised by type and value. The path sent along is dropped, and Bob receives the
  // text of the card as it was dealt.
  Place(ann, {"a path of her own", first[0].type, first[0].value}, 0);
  // The second placement in the same turn is ignored, though both card and slot would do.
  Place(ann, first[1], 1);
  ASSERT_THAT(bob.Replies(kPlaced), SizeIs(1));
  EXPECT_EQ(bob.Last(kPlaced).GetString("card"), rules::CardText(first[0]));

  const std::vector<Card> second = CardsOf(rig.Await(ann, kTurn), "player");
  ann.Clear();
  // Slot 0 is taken since the first turn; the next try has a free slot, but a card from the hand
  // before.
  Place(ann, second[0], 0);
  Place(ann, first[1], 1);
  EXPECT_THAT(ann.Actions(), IsEmpty());
}

TEST_F(ClashTable, WhoLeavesAtTheFirstTurnIsPlayedForAndPaysAsTheCardsSay) {
  ExpectPlayedForAndBookedAfterTheFirstTurnIsDealt(&Peer::Leave);
}

TEST_F(ClashTable, WhoseConnectionDropsAtTheFirstTurnIsPlayedForAndPaysAsTheCardsSay) {
  ExpectPlayedForAndBookedAfterTheFirstTurnIsDealt(&Peer::Cut);
}

TEST_F(ClashTable, AMatchThatBothLeaveIsPlayedOutAndBookedBeforeTheTableCloses) {
  Peer &ann = Sit(1), &bob = Sit(2);
  rig.Await(ann, kTurn);
  ann.Leave();
  bob.Leave();
  // Cleared after both have left, so that the profile awaited next is the one sent when the match
  // is booked.
  ann.Clear();
  rig.Await(ann, kProfile);
  EXPECT_EQ(rig.Chips(ann) + rig.Chips(bob), 2 * kFirstChips);
  EXPECT_EQ(rig.server.GetZone().TableCount(), 0U);
}

TEST_F(ClashTable, NothingButALeaverIsAnnouncedOverTheResults) {
  Peer &ann = Sit(1), &bob = Sit(2);
  rig.Await(ann, kEnd);
  ann.Clear();
  bob.Leave();
  // This visitor comes and goes while the results are shown, and Ann hears of neither.
  Sit(3).Leave();
  Peer& newcomer = Sit(4);
  rig.Wait(27.5);
  EXPECT_THAT(ann.Actions(), ElementsAre(kLeft));

  rig.Await(ann, kStart);
  // The newcomer's arrival was held back until the results were closed by the end without results.
  EXPECT_THAT(ann.Actions(), ElementsAre(kLeft, kEnd, kJoined, kStart));
  EXPECT_FALSE(ann.Last(kEnd).Has("results"));
  EXPECT_THAT(newcomer.Actions(), ElementsAre(kJoined, kJoined, kStart));
}

TEST_F(ClashTable, ANewcomerDoesNotWaitOutResultsThatNobodyWatches) {
  Peer &ann = Sit(1), &bob = Sit(2);
  rig.Await(ann, kEnd);
  bob.Leave();
  // The newcomer sits down while Ann is still watching; her leaving then ends the wait, and the
  // start must come within 10 seconds.
  Peer& newcomer = Sit(3);
  ann.Leave();
  rig.Await(newcomer, kStart, 10);
  EXPECT_THAT(newcomer.Actions(), ElementsAre(kJoined, kJoined, kStart));
}

TEST_F(ClashTable, APlayerMustCoverTheLargestLoss) {
  // The least balance is 18000, or 36 points at 500 each, and one chip less is refused.
  EXPECT_EQ(Sit(1, 17999).Last(kDismissed).GetInt("reason"), 402);

  Peer &ann = Sit(2, 18000), &bob = Sit(3, 18000);
  while (rig.Chips(ann) == 18000) rig.Await(ann, kEnd);
  // The loop before this plays on through drawn matches, so here one balance is above 18000 and
  // the other below.
  const bool annWon = rig.Chips(ann) > 18000;
  Peer &winner = annWon ? ann : bob, &loser = annWon ? bob : ann;
  winner.Clear();
  loser.Clear();
  EXPECT_EQ(rig.Await(loser, kDismissed).GetInt("reason"), 402);
  EXPECT_THAT(loser.Actions(), ElementsAre(kDismissed));
  EXPECT_THAT(winner.Actions(), ElementsAre(kLeft, kEnd));
}

TEST_F(ClashTable, AnOpenWarStakeDoesNotCountTowardsTheCover) {
  Peer& peer = rig.SignIn();
  rig.SetChips(peer, 18000);
  peer.Sit(server::kWarRoom, 1);
  rig.Wait(9);
  // With exactly 18000 chips, a stake of 20 leaves 17980 free, which is too little for Clash.
  peer.Command(601, {{"betValue", 20}, {"betProp", "red"}});
  peer.Sit(kClashRoom, 1);
  EXPECT_EQ(peer.Last(kDismissed).GetInt("reason"), 402);
}

}  // namespace
}  // namespace varnock::test
