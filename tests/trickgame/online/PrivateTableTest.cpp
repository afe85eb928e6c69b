/*
 * Tests tables that are joined by code or id, with the local player as host, guest or late
 * spectator. Rig peers act as the friends: one either opens a table with a configuration of its
 * own or sits down at a given table id, and then plays without help. The local player enters
 * through Host or JoinFriend, and the checks of the online table run along with every PlayTo.
 * Several tests depend on who comes first, because that decides who is host and who finds a seat.
 */
#include "server/trick/TrickFixture.h"
#include "support/FakePlatform.h"
#include "trickgame/online/OnlineTable.h"

namespace varnock::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrivateTable : public OnlineTable {
 protected:
  void SetUp() override { LaunchAtRig(); }

  // The welcome shows the pin, but friends sit down by table id. An extra peer asks for it and
  // never takes a seat, so the number of players stays the same.
  std::string TableIdOf(const net::Object& welcome) {
    Peer& asker = rig.SignIn();
    asker.Command(1601, {{"pin", PinIn(welcome)}});
    return asker.Last(1805).GetString("tableId");
  }

  static int PinIn(const net::Object& reply) { return reply.GetObject("table").GetInt("pin"); }

  // What `ready` holds decides the role: a configuration opens a new table, a "tid" joins an
  // existing one. The peer plays by itself from before it sits, and the two frames let the game
  // show the newcomer.
  Peer& Friend(const std::string& name, net::Object ready) {
    Peer& peer = rig.SignIn(name);
    PlayEagerly(peer);
    // Each friend gets the next number, beginning with 1.
    peer.Sit(server::kTrickRoom, ++friends_, std::move(ready));
    Step(2);
    return peer;
  }

  static std::vector<std::string> NamesInPopup() {
    std::vector<std::string> names;
    for (const Ref<GameObject>& name : FindAll("NameBg/Name")) {
      names.push_back(name->Get<Label>()->text);
    }
    return names;
  }

 private:
  int friends_ = 0;
};

TEST_F(PrivateTable, TheHostInvitesSeesFriendsComeAndGoAndStartsEarly) {
  auto& shell = UseFake<FakeShell>(platform::Get().shell);
  Host();
  EXPECT_EQ(server.Commands(600).at(0).GetString("config"),
            R"({"minPlayers":4,"waitingTimeout":120000,"private":true,"rounds":3,"target":10})");
  const net::Object welcome = PlayTo(800);
  const std::string pin = std::to_string(PinIn(welcome));
  EXPECT_EQ(TextOf("lbl_RoomCode"), "Room code : " + pin);
  EXPECT_EQ(TextOf("lbl_RealPlayers"), "1/4");
  EXPECT_EQ(SpriteOf("Slot0/Portrait/Avatar"), PlayerProfile::AvatarName());
  EXPECT_EQ(PlayerProfile::ui_name, "vs_friends_room_created");

  Tap("m_InviteMoreButton");
  Step();
  EXPECT_EQ(shell.shares.at(0).text,
            "Install and Play Varnock with me.\n\"" + platform::Setting("storePageUrl") +
                "\"\nChoose Play with Friends, Join my Room with code \"" + pin + "\"\n\nOR\n\n" +
                platform::Setting("joinPageUrl") + "?pin=" + pin);
  // Sharing takes the player out of the game. Twenty seconds away would cost a seat at a public
  // table, but the host must still have this one.
  Focus(false);
  Run(20);
  Focus(true);

  const net::Object invitation{{"tid", TableIdOf(welcome)}};
  Peer& first = Friend("Bo", invitation);
  Friend("Cy", invitation);
  EXPECT_THAT(NamesInPopup(), ElementsAre("Asha", "Bo", "Cy"));
  // The names close up when somebody leaves, so Cy moves into Bo's row.
  first.Leave();
  Step(2);
  EXPECT_THAT(NamesInPopup(), ElementsAre("Asha", "Cy"));
  EXPECT_EQ(TextOf("lbl_RealPlayers"), "2/4");
  EXPECT_EQ(TextOf(AtSeat(0, "lbl_Name")), "Asha");

  // Two of four seats are taken, and the game still has to run through a whole round.
  Tap("m_StartGameButton");
  EXPECT_FALSE(Shows("inviteFriendPopupScript"));
  PlayTo(809);
  PlayFor(2);
  EXPECT_TRUE(Sees("Round 2 of 3"));
}

TEST_F(PrivateTable, AHostWhoWaitsTooLongGivesTheTableUp) {
  Host();
  Peer& guest = Friend("Bo", {{"tid", TableIdOf(PlayTo(800))}});
  EXPECT_EQ(TextOf("lbl_Timer"), "100");
  // The label has run down after 100.5 seconds, but the host is expected at home only half a
  // second later.
  Run(100.5);
  EXPECT_EQ(TextOf("lbl_Timer"), "0");
  Run(0.5);
  ExpectHome(std::nullopt);
  // The guest is told as well, so nobody is left waiting at a table without a host.
  EXPECT_EQ(guest.Last(799).GetInt("reason"), 405);
}

TEST_F(PrivateTable, AFriendWaitsWithTheOthersAndIsSentHomeWhenTheHostLeaves) {
  // Bo comes first, with a configuration, and is therefore the host.
  Peer& host = Friend("Bo", Config(3));
  const std::string tableId = TableIdOf(host.Last(800));
  Peer& other = Friend("Cy", {{"tid", tableId}});
  JoinFriend(tableId);
  EXPECT_EQ(server.Commands(600).at(0), (net::Object{{"lid", Lid()}, {"tid", tableId}}));
  PlayTo(800);
  EXPECT_THAT(NamesInPopup(), ElementsAre("Asha", "Bo", "Cy"));
  EXPECT_EQ(PlayerProfile::ui_name, "vs_friends_join_room");
  other.Leave();
  Step(2);
  EXPECT_EQ(TextOf("lbl_RealPlayers"), "2/4");

  host.Leave();
  ExpectHome("Disconnected from Table.");
  // The table went with its host, so its id leads nowhere now. This second refusal has a text of
  // its own.
  JoinFriend(tableId);
  ExpectHome("Could not Join Table.");
}

TEST_F(PrivateTable, TheLastSeatStartsTheGameAndAFurtherFriendIsTurnedAway) {
  Peer& host = Friend("Bo", Config(3));
  const std::string tableId = TableIdOf(host.Last(800));
  JoinFriend(tableId);
  PlayTo(800);
  Friend("Cy", {{"tid", tableId}});
  // Bo, the local player, Cy and Di make four, so the game starts without anyone asking for it.
  Friend("Di", {{"tid", tableId}});
  EXPECT_FALSE(Shows("inviteeFriendPopupScript"));
  PlayTo(808);

  ExitThroughMenu();
  ExpectHome(std::nullopt);
  // Ed comes after the local player has left, and is there first when the same id is tried again.
  Friend("Ed", {{"tid", tableId}});
  JoinFriend(tableId);
  ExpectHome("Table Full,\nCould not join.");
}

TEST_F(PrivateTable, ALateFriendWatchesWithoutStatisticsAndIsSeatedAtTheNextGame) {
  Peer& host = Friend("Bo", Config(3));
  // Bo starts alone. Waiting for a round's end and then for a trick makes sure that the local
  // player arrives in the middle of round 2.
  host.Command(804);
  rig.Await(host, 809);
  rig.Await(host, 808);
  JoinFriend(TableIdOf(host.Last(800)));
  PlayTo(800);
  Until("Round 2 of 3", 2);
  EXPECT_TRUE(Shows("spectatorMessage"));
  EXPECT_FALSE(Shows("inviteeFriendPopupScript"));
  // The local player has no seat yet, so the table is seen from the server's first one, which is
  // Bo's.
  EXPECT_EQ(TextOf(AtSeat(0, "lbl_Name")), "Bo");
  // Bo has the bottom seat's picture, and everyone at the table a status dot.
  EXPECT_EQ(Find(AtSeat(0, "m_PlayeriCon"))->Get<Sprite>()->Height(), 120);
  for (int place = 0; place < 4; ++place) EXPECT_TRUE(Shows(AtSeat(place, "m_iConStatus")));
  host.Command(1001, {{"message", "Hello"}});
  Step(2);
  EXPECT_EQ(TextOf(AtSeat(0, "m_ChatMsg")), "Hello");

  PlayToGameOver();
  // Only the next game has a seat for the spectator. Up to here no bid may have been sent and no
  // statistic changed.
  PlayTo(802);
  EXPECT_THAT(server.Commands(601), IsEmpty());
  EXPECT_EQ(PlayerProfile::totalGames() + PlayerProfile::totalHands(), 0);
  EXPECT_EQ(PlayerProfile::currentPosition(), 0);
  EXPECT_FALSE(Shows("spectatorMessage"));

  PlayTo(808);
  // One trick after the deal, 13 - 1 = 12 cards are left, so the seat is a real one.
  EXPECT_EQ(FannedCards().size(), 12U);
}

}  // namespace
}  // namespace varnock::test
