/*
 * Tests open tables, both on the game's built-in server and at the rig with three peers. The
 * built-in games compare the commands the game sent with the number of rounds. At the rig a helper
 * seats the local player at a chosen server seat, and the tests then have somebody leave, drop
 * out, chat or cheat at a certain reply. The peers play by themselves, so the game moves on while
 * the local player is driven from reply to reply.
 */
#include "server/trick/TrickFixture.h"
#include "support/Cards.h"
#include "trickgame/online/OnlineTable.h"

namespace varnock::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PublicTable : public OnlineTable {
 protected:
  // Three eager players, and the local one at `ownSeat` among them.
  void SitWithOthers(int ownSeat) {
    others.clear();
    // The empty name gives the loop a fourth pass, for a local player who sits down last. With
    // `ownSeat` 1 the order is Bo, the local player, Cy, Di.
    for (const char* name : {"Bo", "Cy", "Di", ""}) {
      if (std::ssize(others) == ownSeat) PlayOnline();
      if (*name == '\0') break;
      Step();
      Peer& peer = rig.SignIn(name);
      PlayEagerly(peer);
      peer.Sit(server::kTrickRoom, static_cast<int>(others.size()));
      // Indexes here skip the local player: from `ownSeat` on, a peer's server seat is its index
      // plus one.
      others.push_back(&peer);
    }
    PlayTo(802);
  }

  // The peers belong to the rig. Each new seating replaces the list.
  std::vector<Peer*> others;
};

TEST_F(PublicTable, APlayerWhoTapsPlaysAWholeGameOnTheBuiltInServerAndANewOneFollows) {
  Launch();
  SignInForTable();
  PlayOnline();
  EXPECT_EQ(server.Commands(600).at(0), (net::Object{{"lid", Lid()}}));
  Until("Finding Players...", 1);
  PlayToGameOver();

  // The length of a game isn't fixed here, so the expected counts follow from the rounds played:
  // one bid and 13 cards in each.
  const int rounds = static_cast<int>(server.Replies(809).size());
  EXPECT_THAT(server.Commands(601), SizeIs(rounds));
  EXPECT_THAT(server.Commands(602), SizeIs(13 * rounds));
  EXPECT_EQ(PlayerProfile::totalHands(), 13 * rounds);
  EXPECT_EQ(PlayerProfile::totalGames(), 1);

  PlayTo(802);
  PlayTo(808);
  EXPECT_EQ(TextOf("lbl_Round"), "Round 1");
}

TEST_F(PublicTable, APlayerWhoNeverTapsIsPlayedForToTheEnd) {
  Launch();
  SignInForTable();
  // Cleared before the table opens, so that not even the first bid is tapped.
  taps = false;
  PlayOnline();
  PlayToGameOver();

  // The bid screen answers by itself, and a last card needs no choice.
  const size_t rounds = server.Replies(809).size();
  EXPECT_EQ(server.Commands(601), std::vector(rounds, net::Object{{"callValue", 1}}));
  EXPECT_THAT(server.Commands(602), SizeIs(rounds));
  EXPECT_EQ(PlayerProfile::totalGames(), 1);
}

TEST_F(PublicTable, EverySeatSeesTheDrawTheCardsAndTheChatFromItsOwnPlace) {
  LaunchAtRig();
  for (int ownSeat = 0; ownSeat < 4; ++ownSeat) {
    SCOPED_TRACE(ownSeat);
    SitWithOthers(ownSeat);
    const net::Array drawn = PlayTo(803).GetArray("cards");
    // The drawn cards need time to reach their places.
    PlayFor(4);
    for (int seat = 0; seat < 4; ++seat) {
      const Card card = rules::ReadCard(drawn.at(seat).AsString());
      const int place = (ownSeat - seat + 4) % 4;
      EXPECT_EQ(CardAt(place), NameOf(card)) << seat;
    }
    PlayTo(808);
    PlayTo(808);

    // Bo is at the server's first seat, unless the local player is.
    const int place = ownSeat == 0 ? 3 : ownSeat;
    others[0]->Command(1001, {{"message", "Well played"}});
    others[0]->Command(805, {{"type", 1001}, {"animationIndex", 3}});
    Step(2);
    EXPECT_EQ(TextOf(AtSeat(place, "m_ChatMsg")), "Well played");
    EXPECT_THAT(FindAll("m_ChatMsg"), SizeIs(1));
    EXPECT_TRUE(Shows(AtSeat(place, "m_PlayeriCon/prf_Emoji")));
    // Leaving frees the local player for the next pass, which seats three new peers.
    ExitThroughMenu();
    ExpectHome(std::nullopt);
  }
}

TEST_F(PublicTable, OwnChatShowsAtOnceAndAnOwnEmojiWhenItComesBack) {
  LaunchAtRig();
  SitWithOthers(1);
  EXPECT_FALSE(Shows("m_ChatButton"));
  PlayTo(806);

  Tap("m_ChatButton");
  TapWhenReady("m_ChatInput");
  Type("Good luck");
  TapWhenReady("m_SendButton");
  // Checked before another frame runs, so the text can't have come back from the server.
  EXPECT_EQ(TextOf(AtSeat(0, "m_ChatMsg")), "Good luck");
  EXPECT_FALSE(Shows("chatScreenScript"));
  Step(2);
  // With the local player at seat 1, others[2] is Di, who must get the text under the sender's
  // lid.
  EXPECT_EQ(others[2]->Events("publicMessage").at(0).GetObject("data").GetInt("uid"), Lid());

  Tap("m_EmojiButton");
  Run(1);
  Tap("EMJ_002");
  // Unlike the text, the emoji must not show before the server has sent it back.
  EXPECT_FALSE(Shows("prf_Emoji"));
  Run(0.3);
  EXPECT_EQ(server.Commands(805).at(0), (net::Object{{"type", 1001}, {"animationIndex", 2}}));
  EXPECT_TRUE(Shows(AtSeat(0, "m_PlayeriCon/prf_Emoji")));
}

TEST_F(PublicTable, LeavingDuringTheDrawTheDealOrTheBidLetsTheOthersPlayOn) {
  LaunchAtRig();
  taps = false;
  const struct {
    int after;
    Seconds wait;
  } moments[] = {{803, 2}, {805, 0.2}, {805, 8}};
  for (const auto& [after, wait] : moments) {
    // The sum only labels the pass: 805, 805.2 and 813 tell the three moments apart.
    SCOPED_TRACE(after + wait);
    SitWithOthers(2);
    PlayTo(after);
    PlayFor(wait);
    ExitThroughMenu();
    ExpectHome(std::nullopt);
    // The others finish the round, with a computer player at the seat that was left.
    EXPECT_TRUE(SeatIn(rig.Await(*others[0], 809, 150), 2).GetBool("isBot"));
  }
}

TEST_F(PublicTable, TheGameGoesOnPastALeaverADroppedPlayerAndACheat) {
  LaunchAtRig();
  SitWithOthers(3);
  PlayTo(803);
  PlayFor(2);
  others[0]->Leave();
  // The new name comes with the substitute's first move, so the check waits for a finished trick.
  PlayTo(808);
  EXPECT_NE(TextOf(AtSeat(3, "lbl_Name")), "Bo");

  others[1]->Cut();
  PlayTo(801);
  // Seen from seat 3, Cy at seat 1 is at place 2.
  EXPECT_EQ(Find(AtSeat(2, "m_iConStatus"))->Get<Sprite>()->color, kRed);

  Peer& cheat = *others[2];
  // On every 806 the peer sends a bid, a start command and all the cards last dealt to the local
  // player.
  cheat.onReply = [&](const test::Reply& reply) {
    if (reply.action != 806) return;
    cheat.Command(601, {{"callValue", 8}});
    cheat.Command(804);
    for (const Card& card : rules::ReadCardList(server.Replies(805).back().GetString("cards"))) {
      cheat.Command(602, {{"card", rules::CardText(card)}});
    }
  };
  PlayTo(809);
  PlayFor(2);
  // The local player must still have sent all 13 cards, which fails if the peer could play one of
  // them.
  EXPECT_THAT(server.Commands(602), SizeIs(13));
}

TEST_F(PublicTable, APlayerWhoseConnectionDroppedComesBackAndPlaysFromTheNextDeal) {
  LaunchAtRig();
  SitWithOthers(2);
  // A whole round is played first, so a return that began at round 1 again would be noticed.
  PlayTo(809);
  // In mid-round the server names the hand, and at the score board there is none.
  for (const int moment : {808, 809}) {
    SCOPED_TRACE(moment);
    PlayTo(moment);
    server.Cut();
    Until("Connection Lost", 3.1);
    Tap("alertPopupScript/Box/m_OkButton");
    ExpectHome(std::nullopt);

    SignIn();
    PlayOnline();
    const std::string round = std::to_string(PlayTo(800).GetObject("table").GetInt("round"));
    Until("Round " + round + " of 5", 2);
    EXPECT_FALSE(Sees("Finding Players..."));
    EXPECT_EQ(TextOf("lbl_Round"), "Round " + round);
    // Cy at seat 1 is on the left only from seat 2, so the player has come back to the old seat.
    EXPECT_EQ(TextOf(AtSeat(1, "lbl_Name")), "Cy");
    EXPECT_THAT(FannedCards(), IsEmpty());
    EXPECT_EQ(PlayerProfile::totalGames(), 0);

    PlayTo(805);
    // The log is emptied so that the one card counted below belongs to the first trick after the
    // return.
    server.received.clear();
    PlayTo(808);
    EXPECT_THAT(server.Commands(602), SizeIs(1));
  }
}

TEST_F(PublicTable, MoreThanFourteenWholeSecondsAwayLeavesTheTable) {
  LaunchAtRig();
  SitWithOthers(0);
  Run(20);
  // Gaining focus without having lost it is no absence, whatever time has passed before.
  Focus(true);
  for (const Seconds absence : {14, 15}) {
    // Checked at the start of each pass: the second time, it proves that 14 seconds did no harm.
    // The 15 seconds are judged after the loop.
    EXPECT_EQ(CurrentScene(), kTrickGameScene);
    Focus(false);
    Run(absence);
    Focus(true);
  }
  ExpectHome("Please start new game");
  // The others are told who left.
  EXPECT_EQ(LidOf(others[0]->Last(801)), Lid());
}

}  // namespace
}  // namespace varnock::test
