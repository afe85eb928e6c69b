/*
 * Plays two offline games in a row from the home screen and carries their results through to the
 * profile. The first is won on points with a rigged deck, the second runs for five rounds. The
 * expected wins come from the referee and must still show after a relaunch.
 */
#include <algorithm>

#include "trickgame/TrickTable.h"
#include "trickgame/VN_CardEngine.h"

namespace varnock::test {
namespace {

class FromHome : public TrickTableTest {
 protected:
  // Once the deck is shuffled, and before it is dealt, moves every spade to the player's turns.
  static void StackTheDeck() {
    std::vector<Card>& deck = Table().VN_CardEngine->listCards;
    std::ranges::sort(deck, std::greater(), &Card::type);
    // The loop overwrites the deck as it goes, so it reads from a copy. Sorting types downward
    // puts the spades at 0 to 12, the block for seat 0.
    const std::vector<Card> sorted = deck;
    for (size_t k = 0; k < deck.size(); ++k) {
      // Cards go out singly from the seat after the dealer. With dealer 2, k = 1 is seat 0 and
      // takes sorted[0], and k = 5 takes sorted[1].
      const size_t seat = (Table().iDealerInedx + 1 + k) % 4;
      deck[k] = sorted[seat * 13 + k / 4];
    }
  }

  void ExpectProfileShows(int handsWon, int gamesWon) {
    TapWhenReady("m_AvatarIconButton");
    Run(0.5);
    EXPECT_EQ(TextOf("lbl_TotalHandsWin"), std::to_string(handsWon));
    EXPECT_EQ(TextOf("lbl_TotalGamesWin"), std::to_string(gamesWon));
  }
};

TEST_F(FromHome, OneGameEndsByPointsTheNextByRoundsAndTheProfileKeepsBoth) {
  Launch();
  GoHome();
  TapWhenReady("m_PlayWithComButton");
  UntilScene(kTrickGameScene);
  const Ref<Referee> referee = Referee::Seat();

  // All thirteen tricks on a bid of 8 make 8.5 a round.
  for (int round = 1; round <= 3; ++round) {
    Until([&] { return Table().lbl_RoundAnim->text == "Round : " + std::to_string(round); });
    StackTheDeck();
    Until(IsBidding);
    Tap("Button_8");
    Tap("m_OkButton");
    PlayRound();
    referee->CheckBoard();
    if (round < 3) Tap("m_NextRoundButton");
  }
  EXPECT_EQ(TextOf("Cln_Player_0/lbl_Total_Point"), "25.5");
  TapWhenReady("m_ClosedButton");
  Tap("m_NewGameButton");

  referee->NewGame();
  PlayGame(referee);
  EXPECT_EQ(referee->rounds.size(), 5U);
  // NewGame() emptied the referee's list, so the 39 tricks of the first game are added by hand.
  const int handsWon = 3 * 13 + referee->TricksWonBy(0);
  const int gamesWon = SpriteOf("Cln_Player_0/Rank") == "Rank_1" ? 2 : 1;

  OpenMenu();
  Tap("m_ExitLobbyButton");
  TapWhenReady("m_PositiveButton");
  UntilScene(kTrickHomeScene);
  ExpectProfileShows(handsWon, gamesWon);

  Quit();
  game.reset();
  Launch();
  ExpectProfileShows(handsWon, gamesWon);
}

TEST_F(FromHome, TheWelcomePromptLeadsToTheTutorial) {
  Launch();
  PassFirstRun("Asha");
  TapWhenReady("m_YesButton");
  Until("Welcome to Varnock Tutorial.");
  Until("Dealer Selection : ");
}

}  // namespace
}  // namespace varnock::test
