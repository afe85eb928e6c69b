/*
 * Checks where other players sit and what their bets show, with the server's replies written by
 * hand. Bet and Depart name a player by position in the players list, so erasing an entry shifts
 * the numbers of those after it.
 */
#include "WarTest.h"

namespace varnock::test {
namespace {

class WarSeatsTest : public ScriptedWarTest {
 protected:
  void SetUp() override { SitDown(); }

  void Depart(std::size_t player) { Send(804, {{"player", players.at(player)}}); }
};

TEST_F(WarSeatsTest, ASeatShowsOnTheSideOfItsFirstBetUntilTheNextMatch) {
  StartBetting();
  Arrive(2, "Bo");
  Arrive(3, "Cy");
  EXPECT_FALSE(Sees("Bo"));

  Bet(1, 20, "red");
  Bet(1, 20, "black");
  // A pair bet is neither red nor black; it seats the player on the black side, and the background
  // tells the bet apart.
  Bet(2, 20, "pair");
  EXPECT_EQ(TextOf("slot_1/lbl_PlayerName"), "Bo");
  EXPECT_EQ(Find("slot_1")->Parent()->Parent()->name, "m_RedSeats");
  EXPECT_EQ(Find("slot_2")->Parent()->Parent()->name, "m_BlackSeats");
  EXPECT_EQ(SpriteOf("slot_2/PlayerBg"), "playerProfileBg_pair");

  EnterState(WarConstant::kNewMatch);
  EnterState(WarConstant::kBetting);
  EXPECT_EQ(FindAll("m_avata").size(), 1u);
}

TEST_F(WarSeatsTest, BetsShowTheirTotalsAndTheirChips) {
  StartBetting();
  Bet(0, 20, "nowhere/../x");
  AllowMissingPictures();
  EXPECT_EQ(TextOf("lbl_redPot"), "bet : 0");
  EXPECT_FALSE(Shows("MyBetBg"));
  EXPECT_FALSE(Shows("ChipBg"));

  // The player's hand pot adds the bets that are neither red nor black: 20 for the pair and 500
  // for the trail, sent as text, give 520.
  players[0].Put("bets", R"({"red":20,"black":100,"pair":20,"trail":"500"})");
  table.Put("bets", R"({"red":1020,"black":150000,"colour":600})");
  // The picture follows exact amounts, not ranges: 250 lies between 100 and 500 but gets picture
  // 5, as 1001 does.
  const std::pair<int, int> pictures[] = {{20, 1},   {100, 2},  {500, 3},
                                          {1000, 4}, {1001, 5}, {250, 5}};
  for (const auto& [amount, picture] : pictures) {
    Bet(0, amount, "black");
    EXPECT_EQ(FindAll("ChipBg").back()->Get<Sprite>()->spriteName,
              "ChipType_" + std::to_string(picture));
  }
  EXPECT_EQ(TextOf("lbl_myRedPot"), "My Bet 20");
  EXPECT_EQ(TextOf("lbl_myBlackPot"), "My Bet 100");
  EXPECT_EQ(TextOf("lbl_myHandPot"), "My Bet 520");
  EXPECT_EQ(TextOf("lbl_redPot"), "bet : 1,020");
  EXPECT_EQ(TextOf("lbl_blackPot"), "bet : 1.5 La");
  EXPECT_EQ(TextOf("lbl_handPot"), "600");
}

TEST_F(WarSeatsTest, ANinthOtherPlayerWaitsForAFreedSeatWhichIsNeverThePlayersOwn) {
  StartBetting();
  for (int lid = 1; lid <= 8; ++lid) Arrive(lid);
  Depart(0);
  // From here position 0 is lid 1, so the latecomer will be at position 8. Position 2 is lid 3,
  // whose departure frees slot_3.
  players.erase(players.begin());
  Arrive(9, "Late");
  Bet(8, 20, "red");
  EXPECT_FALSE(Sees("Late"));

  Depart(2);
  players.erase(players.begin() + 2);
  Send(800, {{"player", players.back()}});
  Bet(7, 20, "red");
  EXPECT_EQ(TextOf("slot_3/lbl_PlayerName"), "Late");
}

}  // namespace
}  // namespace varnock::test
