/*
 * Plays a private game between two game processes and a rig peer that share one server over a
 * port. The processes are steered by text commands and their labels read back, while the peer's
 * replies give the truth to compare them with. Seating comes first, because every later check
 * works out screen places from the order in which the players sat down. Then rounds of dealing,
 * bidding and results repeat until the board offers a new game, and finally the server is taken
 * away.
 */
#include <fmt/core.h>

#include "server/trick/TrickFixture.h"
#include "support/RigOnPort.h"
#include "trickgame/online/RemotePlayer.h"
#include "trickgame/online/ReplyTexts.h"

namespace varnock::test {
namespace {

// Asha hosts and Bodhi joins, each in a process of their own. Cy, a peer of the rig, has the third
// seat and tells what the server really said.
class OverTcp : public testing::Test {
 protected:
  // Where the player at the server's seat `viewer` sees `seat`.
  static int PlaceOf(int seat, int viewer) { return (viewer - seat + 4) % 4; }

  // Both processes need this once, before the home screen's buttons can be used.
  static void PassFirstRun(RemotePlayer& player, const std::string& name) {
    player.TapWhenReady("m_PlayerInput");
    player.Do("type " + name);
    player.Do("tap avatarNickNameScript/Box/m_CloseButton");
    player.TapWhenReady("m_NoButton");
  }

  void GatherByRoomCode() {
    RemotePlayer::AllDo(players, "until Let's Play");
    PassFirstRun(asha, "Asha");
    PassFirstRun(bodhi, "Bodhi");
    asha.TapWhenReady("m_VsFriendButton");
    // The code is read only after the count shows the host seated, when the label has been filled.
    asha.Await("the code", [&] { return asha.Read("lbl_RealPlayers") == "1/4"; });
    // The size of the literal includes its closing null, 11 + 1 = 12, which also skips the blank
    // after the colon: "Room code : 1234" gives "1234".
    const std::string pin = asha.Read("lbl_RoomCode").substr(std::size("Room code :"));

    bodhi.TapWhenReady("m_JoinFriendButton");
    bodhi.TapWhenReady("inputPin");
    bodhi.Do("type " + pin);
    bodhi.Do("tap m_JoinButton");
    // Bodhi must be seated before Cy comes, or the seats would not match the order in `players`.
    RemotePlayer::AllDo(players, "until 2/4");
    host->With([&](ServerRig& rig) {
      cy = &rig.SignIn("Cy");
      // The pin is exchanged for the table's id, which is what sitting down needs. Cy is made to
      // play by itself first, so that it misses no turn.
      cy->Command(1601, {{"pin", std::stoi(pin)}});
      PlayEagerly(*cy);
      cy->Sit(server::kTrickRoom, 0, {{"tid", cy->Last(1805).Get("tableId")}});
    });
    // Only three of four seats are taken, so the game doesn't start unless the host asks for it.
    asha.Do("tap m_StartGameButton");
    RemotePlayer::AllDo(players, "until Cy");
    bodhi.Await("the start", [&] { return bodhi.Read("lbl_RoomCode").empty(); });
  }

  net::Object RunTo(int action) {
    net::Object reply;
    // The reply is copied out, so it can be used after the rig has been let go.
    host->With([&](ServerRig& rig) { reply = rig.Await(*cy, action); });
    return reply;
  }

  void DealAndBid() {
    RunTo(805);
    // Both bid screens must be up before either is tapped. Cy bids without help.
    RemotePlayer::AllDo(players, "until OK(");
    RemotePlayer::AllDo(players, "tap Button_2");
    RemotePlayer::AllDo(players, "tap vn_MakeBitScreen/Box/m_OkButton");
  }

  void ExpectOneTrickOnEveryScreen() {
    for (int played = 0; played < 4; ++played) {
      const net::Object reply = RunTo(807);
      int seat = 0;
      while (SeatIn(reply, seat).GetInt("lid") != LidOf(reply)) ++seat;
      const Card card = CardIn(reply);
      for (int viewer = 0; viewer < std::ssize(players); ++viewer) {
        RemotePlayer& player = *players[viewer];
        // Cy's card, from seat 2, lies at (0 - 2 + 4) % 4 = 2 for Asha and at (1 - 2 + 4) % 4 = 3
        // for Bodhi.
        const std::string lying =
            fmt::format("Center_player_Card_{}/MyChaal/", PlaceOf(seat, viewer));
        player.Await(lying, [&] { return !player.Read(lying + "spr_Value").empty(); });
        EXPECT_EQ(player.Read(lying + "spr_Value"), std::to_string(card.value));
        EXPECT_THAT(player.Read(lying + "spr_Type"), testing::EndsWith(card.type));
      }
    }
  }

  // Asha is at seat 0 and Bodhi at seat 1, so Asha sees him at place 3 and he sees her at place 1.
  void ExpectChatAtTheSendersSeat() {
    bodhi.TapWhenReady("m_ChatButton");
    bodhi.TapWhenReady("m_ChatInput");
    bodhi.Do("type Nice one");
    bodhi.TapWhenReady("m_SendButton");
    asha.Await("Bodhi's text",
               [&] { return asha.Read("Seat3/m_ChatMsg/Plate/lbl_ChatMsg") == "Nice one"; });

    asha.TapWhenReady("m_EmojiButton");
    asha.Do("wait 0.6");
    asha.Do("tap EMJ_001");
    asha.Do("wait 0.3");
    bodhi.Await("Asha's emoji",
                [&] { return !bodhi.Read("Seat1/m_PlayeriCon/prf_Emoji").empty(); });
  }

  // Tells whether the game is over.
  bool ExpectResultsOnEveryBoard() {
    const RoundResults results = ReplyTexts::GetResults(RunTo(809), "results").value();
    RemotePlayer::AllDo(players, "until Score Board");
    for (int viewer = 0; viewer < std::ssize(players); ++viewer) {
      RemotePlayer& player = *players[viewer];
      player.Await("the board's button", [&] {
        // Which of the two buttons comes depends on whether the game is over, so either will do
        // here.
        return !(player.Read("m_NextRoundButton") + player.Read("m_NewGameButton")).empty();
      });
      for (int seat = 0; seat < 4; ++seat) {
        // The number of results so far is also the label number of the newest round, the only one
        // compared.
        const std::string cell =
            fmt::format("Cln_Player_{}/lbl_Round_{}_Point", PlaceOf(seat, viewer), results.size());
        EXPECT_FLOAT_EQ(std::stof(player.Read(cell)), results.back().at(seat)) << cell;
      }
    }
    return !asha.Read("m_NewGameButton").empty();
  }

  // Declared before the players, as they need its port, and optional so that the test can end the
  // server while they still run. `cy` belongs to the rig and must not be used after that.
  std::optional<RigOnPort> host{std::in_place};
  RemotePlayer asha{host->Port(), 1}, bodhi{host->Port(), 2};
  // The order is that of the server's seats: an index in this list serves as the viewer's seat.
  const std::vector<RemotePlayer*> players{&asha, &bodhi};
  Peer* cy = nullptr;
};

TEST_F(OverTcp, FriendsInSeparateProcessesPlayAPrivateGameToItsEndAndNoticeTheServerGo) {
  GatherByRoomCode();
  DealAndBid();
  ExpectOneTrickOnEveryScreen();
  ExpectChatAtTheSendersSeat();
  while (!ExpectResultsOnEveryBoard()) DealAndBid();

  host.reset();
  RemotePlayer::AllDo(players, "until Connection Lost");
  asha.Do("tap alertPopupScript/Box/m_OkButton");
  // The home screen has no seats, so the name there reads as empty.
  asha.Await("the home screen", [&] { return asha.Read("Seat0/lbl_Name").empty(); });
}

}  // namespace
}  // namespace varnock::test
