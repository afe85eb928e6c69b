/*
 * Tests the buttons a player gets on his turn and what pressing them does to the stake, the pot
 * and the messages to the server. BeginTurn sets the wallet and the turn's numbers first, then
 * starts the timer and shows the controls, whose choice of buttons depends on both. Offered and
 * Bets read the result back from the screen and the scripted server.
 */
#include "core/profile/Settings.h"
#include "support/FakePlatform.h"
#include "threecard/SeatRig.h"

namespace varnock::test {
namespace {

class SeatControlsTest : public SeatRig {
 protected:
  void BeginTurn(Core::Current turn, int wallet = 5000) {
    me->setPlayerWalletPot(wallet);
    controller().core.current = turn;
    me->startTimer();
    me->showControls();
    Run(0.4);
  }

  // Names the buttons that can be tapped in this fixed order, so expected strings must follow it.
  static std::string Offered() {
    std::string offered;
    for (const std::string name : {"Pack", "Less", "Bet", "More", "Show", "SideShow"}) {
      if (CanTap("m_" + name + "Button")) offered += (offered.empty() ? "" : " ") + name;
    }
    return offered;
  }

  std::vector<net::Object> Bets() const { return server.Commands(NetworkHandling::TP_BET); }
};

TEST_F(SeatControlsTest, OffersWhatTheTurnAllows) {
  // Doubling needs a wallet of twice the bet: 1000 covers 500 doubled, 999 doesn't. There is also
  // a ceiling, as 9600 may become 19200 but 10000 may not become 20000. In these rows Show needs
  // two active players, and SideShow needs three, with both this player and the last one having
  // seen their cards. INT_MAX checks that doubling doesn't overflow.
  const struct {
    Core::Current turn;
    int wallet;
    bool seen;
    const char* offered;
  } cases[] = {
      {{.bet = 500, .lastPlayerSeen = true, .activePlayers = 3}, 1000, false, "Pack Bet More"},
      {{.bet = 500, .activePlayers = 3}, 999, true, "Pack Bet"},
      {{.bet = 10000, .lastPlayerSeen = true, .activePlayers = 3},
       90000,
       true,
       "Pack Bet SideShow"},
      {{.bet = 9600, .lastPlayerSeen = true, .activePlayers = 2},
       90000,
       true,
       "Pack Bet More Show"},
      {{.bet = INT_MAX, .activePlayers = 3}, INT_MAX, false, "Pack Bet"}};
  for (const auto& row : cases) {
    me->seen = row.seen;
    BeginTurn(row.turn, row.wallet);
    EXPECT_EQ(Offered(), row.offered) << row.turn.bet;
  }
}

TEST_F(SeatControlsTest, TheStakeDoublesOnceAndIsSent) {
  BeginTurn({.bet = 500, .pot = 300, .activePlayers = 2});
  Tap("m_MoreButton");
  EXPECT_EQ(Offered(), "Pack Less Bet Show");
  // The doubled stake is 1000, but the price of a show stays at 500.
  EXPECT_EQ(TextOf("lbl_ShowValue"), "500");
  Tap("m_LessButton");
  EXPECT_EQ(TextOf("lbl_ChaalValue"), "500");
  Tap("m_MoreButton");
  Tap("m_BetButton");
  EXPECT_EQ(Offered(), "");
  Run(0.7);

  ASSERT_EQ(Bets().size(), 1);
  EXPECT_EQ(Bets()[0].GetInt("bet"), 1000);
  EXPECT_EQ(dealer().Pot(), 1300);
  EXPECT_EQ(Status(me), "BLIND\n1,000");
  EXPECT_EQ(ChipsOnTable(), 1);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 5000);
  // Two raises and one reduction leave two Inc_Bet events, so lowering the stake records none.
  EXPECT_EQ(Taps(), (Texts{"Inc_Bet", "Inc_Bet", "Bet"}));
  EXPECT_FALSE(me->timerActive() || Shows("m_BetButton"));
}

TEST_F(SeatControlsTest, ABetAboveTheWalletIsNeitherSentNorAddedToThePot) {
  BeginTurn({.bet = 700, .pot = 300}, 600);
  EXPECT_FALSE(me->timerActive());
  Tap("m_BetButton");
  Run(0.2);
  // A wallet of 600 can't meet 700, so the first Pack is recorded as the turn begins. The tap then
  // adds Bet and another Pack.
  EXPECT_EQ(Taps(), (Texts{"Pack", "Bet", "Pack"}));
  EXPECT_TRUE(Bets().empty());
  EXPECT_EQ(dealer().Pot(), 0);
  EXPECT_EQ(ChipsOnTable(), 0);
}

TEST_F(SeatControlsTest, PackShowAndSideShowWaitForTheServer) {
  BeginTurn({.bet = 300, .activePlayers = 2});
  Tap("m_PackButton");
  // The timer stops at once, but the seat isn't packed until the server says so.
  EXPECT_FALSE(me->packed || me->timerActive());
  Tap("m_ShowButton");
  EXPECT_EQ(ChipsOnTable(), 1);

  me->seeCards(Cards("H2 D9 SK"));
  BeginTurn({.bet = 600, .lastPlayerSeen = true, .activePlayers = 3});
  Tap("m_SideShowButton");
  Step();
  EXPECT_EQ(TextOf("controllsMessage"), "Waiting...");
  EXPECT_EQ(Status(me), "CHAAL\n600");
  EXPECT_EQ(ChipsOnTable(), 1);
  EXPECT_EQ(Taps(), (Texts{"Pack", "Show", "Side_Show"}));
  EXPECT_TRUE(Bets().empty());
}

TEST_F(SeatControlsTest, ATurnThatComesStraightBackKeepsItsButtons) {
  BeginTurn({.bet = 150});
  Tap("m_BetButton");
  // The new turn starts right after the bet, and the hiding of the old buttons must not take the
  // new ones away.
  BeginTurn({.bet = 150});
  Run(1);
  EXPECT_EQ(Offered(), "Pack Bet More");
  EXPECT_EQ(me->m_PackButton->Alpha(), 1);
}

TEST_F(SeatControlsTest, OnlyTheOwnTurnVibratesAndRunningOutDecidesNothing) {
  const auto& device = UseFake<FakeDevice>(platform::Get().device);
  rival->startTimer();
  BeginTurn({.bet = 150});
  Run(9);
  EXPECT_TRUE(me->timerActive() && rival->timerActive());
  Run(1);
  EXPECT_FALSE(me->Timerbg->IsShown() || rival->Timerbg->IsShown());
  EXPECT_EQ(device.vibrations, 2);
  // Running out of time neither packs nor removes the buttons.
  EXPECT_EQ(Offered(), "Pack Bet More");
  EXPECT_TRUE(Taps().empty());
}

TEST_F(SeatControlsTest, ChipsSoundOnlyWhileEffectsAreOn) {
  const Texts& sounds = RecordSounds();
  me->placeBet(150);
  Settings::IsSoundFxOn(false);
  rival->placeBet(150);
  EXPECT_EQ(sounds, Texts{"BetOnDesk"});
}

}  // namespace
}  // namespace varnock::test
