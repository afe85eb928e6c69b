/*
 * Checks where players, pots and messages appear once the five server seats are mapped to display
 * seats. The tests fill the model or send a table state, call the controller, and read the scene's
 * labels, icons and chips. A display seat is the server seat less the local player's, modulo five;
 * for someone who only watches, the two are equal. The model changes first, because the controller
 * call is what brings a change to the screen.
 */
#include "threecard/TableRig.h"

namespace varnock::test {
namespace {

class Seating : public TableRig {
 protected:
  void SetUp() override { OpenTable(); }

  // By display seat, with "-" for an empty one.
  static std::string NamesShown() {
    std::string names;
    for (int seat = 0; seat < kThreeCardSeats; ++seat) {
      const Ref<Label> name = Seat(seat).playerNameLabel;
      names += (seat > 0 ? " " : "") + (name->IsShown() ? name->text : "-");
    }
    return names;
  }

  static void Init() { controller().initTable(table(), "", 150, 0, 0, 0); }
};

TEST_F(Seating, TheTableTurnsWhenThePlayerSitsAndTurnsBackWhenHeLeaves) {
  const int stored = PlayerProfile::CurrentChips();
  Fill({0, 3, 4}, 3);
  At(4).isSpectator = true;
  controller().onPlayerJoined(At(0), 0);
  controller().onPlayerJoined(At(4), 4);
  EXPECT_EQ(NamesShown(), "Asha - - - Emeka");
  EXPECT_EQ(PlayerProfile::CurrentChips(), stored);
  EXPECT_EQ(ChipsOnTable(), 0u);

  // Dara is the local player, so her seat 3 becomes display seat 0: Emeka moves from 4 to 1, and
  // Asha from 0 to (0 - 3 + 5) % 5 = 2. Until she sits, the profile keeps its stored chips.
  controller().onPlayerJoined(At(3), 3);
  EXPECT_EQ(NamesShown(), "Dara Emeka Asha - -");
  EXPECT_EQ(PlayerProfile::CurrentChips(), kWallet);
  EXPECT_TRUE(Seat(2).CardsArray.front()->IsShown());
  EXPECT_FALSE(Seat(1).CardsArray.front()->IsShown());

  controller().removePlayer(4, true);
  // Removing a player twice, or from a seat that does not exist, changes nothing and must not
  // throw.
  controller().removePlayer(4, true);
  controller().removePlayer(7, true);
  EXPECT_EQ(NamesShown(), "Dara - Asha - -");
  EXPECT_FALSE(Sees("Sit here"));

  controller().removePlayer(3, false);
  EXPECT_EQ(Constant::myPos, -1);
  EXPECT_EQ(NamesShown(), "Asha - - - -");
  EXPECT_TRUE(Seat(3).lbl_SitHere->IsShown());
}

TEST_F(Seating, ARunningTableLaysItsPotInThreeWaves) {
  Fill({1, 2, 4}, 2);
  table().pot = 1234;
  Init();
  EXPECT_EQ(NamesShown(), "Chen - Emeka - Bilal");
  EXPECT_TRUE(Seat(4).dealerIcon->IsShown());
  EXPECT_EQ(TextOf("tablePotValue"), "1,234");
  EXPECT_EQ(topics.back(), "//TP_02_c_Connected");
  EXPECT_EQ(JsonValue(lastTopicData).Dump(),
            JsonValue(JsonObject{{"playercount", "3"},
                                 {"playerId", PlayerProfile::PlayerId()},
                                 {"roomId", "BLN"}})
                .Dump());
  // Puts each reading midway between two waves, which come 0.1 s apart with two chips each. The
  // repeated 6 shows that no fourth wave follows.
  Run(0.05);
  for (const size_t laid : {2, 4, 6, 6}) {
    EXPECT_EQ(ChipsOnTable(), laid);
    Run(0.1);
  }
}

TEST_F(Seating, ATableThatIsDealingShowsTheBootsAndNoChips) {
  Fill({0, 1, 2}, kWatching);
  At(2).isSpectator = true;
  table().isDealing = true;
  // This amount must not show: during a deal the label gives the boots, 150 * 2 here, since the
  // spectator pays none.
  table().pot = 5000;
  Init();
  Run(1);
  EXPECT_EQ(TextOf("tablePotValue"), "300");
  EXPECT_EQ(ChipsOnTable(), 0u);

  table().slots.at(1).reset();
  controller().removePlayer(1, true);
  EXPECT_FALSE(Shows("tablePot"));
}

TEST_F(Seating, ATableStatePlacesEvenAPlayerWhoseCardsAreUnreadable) {
  // A seat is the place in this list, so the empty first entry keeps Bilal at 1 and the local
  // player at 2. The lone bracket is not valid JSON.
  const net::Array players{
      {},
      net::Object{
          {"lid", -1}, {"name", "Bilal"}, {"avatarIndex", 5}, {"status", 1}, {"cards", "["}},
      net::Object{{"lid", controller().localId}, {"name", "Chen"}, {"pot", 700}}};
  net::Event event;
  event.params = {
      {"tableState",
       net::Object{{"dealer", 1}, {"players", players}, {"isActive", true}, {"pot", 900}}}};
  controller().onPlayerReady(event);

  EXPECT_EQ(NamesShown(), "Chen - - - Bilal");
  EXPECT_EQ(Seat(4).PlayerIcon->spriteName, "UserIcon_5");
  EXPECT_TRUE(Seat(4).seen && Seat(4).dealerIcon->IsShown());
  EXPECT_EQ(controller().core.current.pot, 900);
  EXPECT_EQ(TextOf("tablePotValue"), "900");
}

TEST_F(Seating, SeatsThatTheTableDoesNotHaveAreErrors) {
  Fill({0, 1}, 1);
  Init();
  // Seats run from 0 to 4, so 5 is the first past the end. The names are read last to show that
  // the failed calls moved nobody.
  EXPECT_THROW(controller().onPlayerJoined(At(0), 5), std::out_of_range);
  EXPECT_THROW(controller().onEndTurn(table(), Player{.id = -7}), std::out_of_range);
  table().playerTurn = 99;
  EXPECT_THROW(controller().onPlayTurn(table()), std::out_of_range);
  EXPECT_EQ(NamesShown(), "Bilal - - - Asha");
}

TEST_F(Seating, WhatAPlayerSendsShowsAtHisSeat) {
  server.Chat("Nobody is here", 5);
  Step();
  Deal({0, 3}, 3);
  server.Chat("Good luck", At(0).id);
  server.Chat("Thanks", At(3).id);
  Step();
  EXPECT_FALSE(Sees("Nobody is here"));
  EXPECT_EQ(TextOf("player2/m_ChatMsg/Plate/lbl_ChatMsg"), "Good luck");
  EXPECT_EQ(TextOf("player0/m_ChatMsg/Plate/lbl_ChatMsg"), "Thanks");

  const auto onAvatar = [](int seat) {
    return Seat(seat).PlayerIcon->gameObject()->Children().size();
  };
  const size_t bare = onAvatar(0);
  controller().emojiAnimation(At(3), 1);
  controller().giftAnimation(At(3), At(0), 1);
  controller().tipAnimation(At(3));
  // The local player's own emoji, gift and tip leave the avatars as they were, whereas Asha's add
  // two objects by 0.3 s.
  Run(1.1);
  EXPECT_EQ(onAvatar(0) + onAvatar(2), 2 * bare);
  EXPECT_FALSE(Sees("Thank you"));

  controller().emojiAnimation(At(0), 1);
  controller().giftAnimation(At(0), At(3), 1);
  controller().tipAnimation(At(0));
  Run(0.3);
  EXPECT_EQ(onAvatar(0) + onAvatar(2), 2 * bare + 2);
  Until("Thank you for the tip!,Asha", 1);
}

}  // namespace
}  // namespace varnock::test
