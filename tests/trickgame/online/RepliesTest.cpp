/*
 * Feeds scripted server replies to a real client table and checks what the screen shows and which
 * commands go back. Two plain tests cover the parsing of results and bids sent as text; the others
 * share a fixture that signs in and sits down before each test. Replies are queued with Send and
 * take effect as frames run, so the place of Step, Run and Until among them decides what arrives
 * together.
 */
#include "foundation/util/Lists.h"
#include "support/Cards.h"
#include "trickgame/online/OnlineTable.h"
#include "trickgame/online/ReplyTexts.h"

namespace varnock::test {
namespace {

using net::Object;
using testing::IsEmpty;
using testing::SizeIs;

// Thirteen cards with some of each suit, so whichever suit is led, the local player has to follow
// it and the other suits are locked.
constexpr char kHand[] = "H2 H3 H4 H5 C2 C3 C4 D2 D3 D4 S2 S3 S4";

// What our own server never sends, or never in this order. The local player has the first seat.
class Replies : public OnlineTable {
 protected:
  void SetUp() override {
    LaunchScripted();
    SignInForTable();
    PlayOnline();
  }

  // Seat 0 carries the signed-in player's own lid, which is how the client finds itself; the
  // others use their seat number. On screen the seats run the other way: seat 1 is at place 3,
  // seat 2 at 2 and seat 3 at 1.
  Object Player(int seat) const {
    return {{"lid", seat == 0 ? Lid() : seat},
            {"id", 100 + seat},
            {"username", "P" + std::to_string(seat)},
            {"avatar", 5},
            {"isActive", true}};
  }

  Object Table() const {
    return {{"round", 1},
            {"dealer", 0},
            {"roundsLimit", 5},
            {"players", net::Array{Player(0), Player(1), Player(2), Player(3)}}};
  }

  // Several of these before a frame arrive in one bunch.
  void Send(int action, Object extra = {}) {
    // The extras go in last, so that a "table" among them replaces the usual one.
    server.Reply(Object{{"action", action}, {"table", Table()}}.PutAll(std::move(extra)),
                 "Varnock");
  }
  void Turn(int seat) { Send(806, {{"player", Player(seat)}}); }
  void Play(int seat, const char* card) {
    Send(807, {{"player", Player(seat)}, {"card", rules::CardText(CardOf(card))}});
  }
  void Deal() {
    Send(802);
    Send(805, {{"cards", rules::CardListText(Cards(kHand))}});
    Until("OK(10)", 7);
  }
};

// An entry that is no number is dropped and the rest close up, so [1,"x",2] gives {1,2}. Text that
// is no list of rounds gives no rounds.
TEST(ResultsText, KeepsTheNumbersOfEachRound) {
  const struct {
    const char* text;
    RoundResults rounds;
  } cases[] = {{"[[3.3,-2,4,3],[3,2,4,3]]", {{3.3f, -2, 4, 3}, {3, 2, 4, 3}}},
               {R"([[1,"x",2]])", {{1, 2}}},
               {"{}", {}},
               {"rubbish", {}}};
  for (const auto& [text, rounds] : cases) {
    EXPECT_EQ(ReplyTexts::GetResults({{"results", text}}, "results"), rounds) << text;
  }
}

// One entry without its bet empties the whole list, so a half-read set of bids is never shown.
TEST(CallBetsText, GivesEachSeatsBidAndTricksOrNothing) {
  const struct {
    const char* text;
    std::vector<int> bets;
  } cases[] = {{R"([{"current":2,"bet":4},{"current":0,"bet":1}])", {4, 1}},
               {R"([{"current":2}])", {}},
               {"[3]", {}},
               {"rubbish", {}}};
  for (const auto& [text, bets] : cases) {
    const std::vector<Constant::CallBet> read = ReplyTexts::GetCallBets({{"callBets", text}});
    EXPECT_EQ(Util::Select(read, &Constant::CallBet::bet), bets) << text;
  }
  EXPECT_THAT(ReplyTexts::GetCallBets({}), IsEmpty());
}

TEST_F(Replies, BidsAreShownTogetherAndHoldTheTurnForTwoSeconds) {
  Deal();
  Send(804, {{"player", Player(1)}, {"callValue", 4}});
  Send(804, {{"player", Player(2)}, {"callValue", 3}});
  Run(0.5);
  EXPECT_EQ(TextOf(AtSeat(3, "Tricks")), "0/0");

  // The turn comes while the bids are still held back. At 1.9 seconds after it both bids are up
  // but the turn is not; at 2.1 the card can be tapped.
  Turn(0);
  Run(1.9);
  EXPECT_EQ(TextOf(AtSeat(3, "Tricks")), "0/4");
  EXPECT_EQ(TextOf(AtSeat(2, "Tricks")), "0/3");
  EXPECT_FALSE(Shows("vn_MakeBitScreen") || Shows("m_YourTurnBg"));
  Run(0.2);

  // The bid screen was closed unanswered, and the card is sent all the same.
  Tap("S : 2");
  Step(2);
  EXPECT_THAT(server.Commands(601), IsEmpty());
  EXPECT_EQ(server.Commands(602).at(0).GetString("card"), rules::CardText(CardOf("S2")));
  // One card is all a turn allows, so the rest of the hand is locked again without waiting for the
  // server.
  EXPECT_FALSE(CanTap("S : 3"));
}

TEST_F(Replies, ABunchOfRepliesLeavesNoStaleTurnAndKeepsTheNextLead) {
  Deal();
  Turn(0);
  Play(0, "H2");
  // The digit gives the seat: '9' - '6' is 3, then 2, then 1, which is the order of play after
  // seat 0.
  for (const char* card : {"H9", "H8", "H7"}) Play(card[1] - '6', card);
  Step(3);
  // The turn and the card that ended it came in one bunch, so the turn must not light up
  // afterwards.
  EXPECT_FALSE(Shows("m_YourTurnBg"));

  // Seat 3 takes the trick with H9 and leads at once. That D9 has to outlast the clearing of the
  // old trick, or the local player would not be held to diamonds.
  Send(808, {{"player", Player(3)}});
  Play(3, "D9");
  Run(2);
  Turn(0);
  Run(1);
  EXPECT_EQ(CardAt(1), "D9");
  EXPECT_TRUE(CanTap("D : 2"));
  EXPECT_FALSE(CanTap("H : 3"));

  // The round is never played out, and the next deal still gives a hand of 13.
  Deal();
  EXPECT_THAT(FannedCards(), SizeIs(13));
  EXPECT_EQ(CardAt(1), "");
}

TEST_F(Replies, IncompleteRepliesAndStrangersChangeNothing) {
  Send(802);
  Step();
  // Each action in the range comes with nothing but the table, so the fields it needs are absent.
  for (int action = 800; action <= 812; ++action) Send(action);
  server.Reply({{"action", 799}, {"reason", 403}}, "Varnock");
  Send(805, {{"cards", "[]"}});
  Send(807, {{"player", Player(1)}, {"card", "[]"}});
  // No seat has the lid 7, so this player's arrival, emoji and chat belong to nobody at the table.
  Send(801, {{"player", Player(7)}});
  Send(811, {{"from", Player(7)}, {"animationIndex", 1}});
  server.Chat("Who is this?", 7);
  Step(2);
  EXPECT_FALSE(Shows("prf_Emoji") || Shows("m_ChatMsg"));

  // Longer than the 7 seconds in which Deal expects the bid screen, so a screen wrongly set going
  // would be up by now.
  Run(8);
  EXPECT_EQ(TextOf(AtSeat(0, "lbl_Name")), "Asha");
  EXPECT_FALSE(Shows("vn_MakeBitScreen") || Shows("vn_ShowScoreBoardScreen"));
}

TEST_F(Replies, MalformedRepliesAreErrorsThatTheTableSurvives) {
  // Six players who all claim the local lid, and a dealer far outside the four seats.
  const Object crowd = Table().Put("players", net::Array(6, Player(0))).Put("dealer", 99);
  Send(802, {{"table", crowd}});
  Send(803, {{"player", Player(1)}, {"cards", net::Array{1, 2}}});
  Send(805, {{"cards", "rubbish"}});
  Send(806, {{"player", 3}});
  Send(809, {{"results", "[1,2]"}});
  Step();
  // One error for each of the five replies above; none of them may stop the ones after it.
  EXPECT_THAT(TakeErrors(), SizeIs(5));

  Send(803, {{"player", Player(1)}, {"cards", net::Array{rules::CardText(CardOf("SA"))}}});
  Run(7);
  EXPECT_TRUE(Shows(AtSeat(3, "m_iConDealer")));
  // Rows of uneven length and the crowded table again, after which the next round must still be
  // dealt.
  Send(809, {{"results", "[[],[1]]"}, {"table", crowd}});
  Until("Round 2 of 5", 2);
  Deal();
}

TEST_F(Replies, EveryWayOutEndsAtHomeWithItsReason) {
  const struct {
    std::function<void()> cause;
    std::optional<std::string> reason;
  } cases[] = {{[this] {
                  Send(799, {{"reason", 402}});
                },
                std::nullopt},
               {[this] {
                  Send(799, {{"reason", 405}});
                },
                "Disconnected from Table."},
               {[this] {
                  server.Reply({{"action", 810}}, "CardWar");
                },
                std::nullopt},
               {[this] {
                  server.Send({{"event", "userExit"}, {"room", "Varnock"}, {"user", 1}});
                },
                std::nullopt}};
  for (const auto& [cause, reason] : cases) {
    cause();
    ExpectHome(reason);
    EXPECT_THAT(server.Ops("leave"), SizeIs(1));
    // Forgetting what was received and sitting down again lets each case start at a table and
    // count a single "leave" of its own.
    server.received.clear();
    PlayOnline();
  }
}

TEST_F(Replies, AFifthArrivalAddsNoSeatToTheHostsPopup) {
  Host();
  // Player(4) is the fifth to arrive, while the table sent along still lists four, so the count
  // has to stay at 4/4.
  for (int seat = 0; seat < 5; ++seat) {
    Send(800, {{"player", Player(seat)}, {"table", Table().Put("private", true)}});
  }
  Step();
  EXPECT_EQ(TextOf("lbl_RealPlayers"), "4/4");
}

TEST_F(Replies, TheWatchdogGoesOnAfterTheMenusQuestion) {
  Tap("m_BackButton");
  TapWhenReady("m_ExitLobbyButton");
  server.Cut();
  // The open question keeps the message back even after 7 seconds without a connection. Once it is
  // answered with no, the message follows within 3.1.
  Run(7);
  EXPECT_FALSE(Sees("Connection Lost"));
  Tap("m_NegativeButton");
  Until("Connection Lost", 3.1);
}

TEST_F(Replies, TheTutorialStartsOnlyAfterTheTableIsLeft) {
  Host();
  Tap("m_StartGameButton");
  Tap("m_BackButton");
  TapWhenReady("m_SettingsButton");
  TapWhenReady("m_TutorialButton");
  Step(2);
  // The leave has been sent once, but the tutorial scene is only expected after the server's 799
  // below.
  EXPECT_THAT(server.Ops("leave"), SizeIs(1));
  Send(799, {{"reason", 405}});
  Run(1);
  EXPECT_EQ(CurrentScene(), kTrickGameScene);
  EXPECT_TRUE(PlayerProfile::isTutorialMode);
  EXPECT_FALSE(Shows("inviteFriendPopupScript"));
}

}  // namespace
}  // namespace varnock::test
