/*
 * Covers how players come to a seat in the trick room and lose it: public and private tables,
 * refusals, leaving, dropped connections and watching. Peers sit down with or without an
 * invitation or a config, and the tests read the seats from the table state that comes with the
 * replies. Tables are told apart by the id in the latest 800, and refusals by the reason in the
 * latest 799. Several tests depend on the order of sitting down, which decides the seats.
 */
#include <set>

#include "server/trick/TrickFixture.h"

namespace varnock::test {
namespace {

using net::Object;
using server::kTrickRoom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using TrickSeating = TrickFixture;

int TableId(const Peer& peer) { return peer.Last(800).GetObject("table").GetInt("id"); }

// A refusal also has to carry a table, which is checked here for each test that asks for the
// reason.
int Refusal(const Peer& peer) {
  EXPECT_TRUE(peer.Last(799).Has("table"));
  return peer.Last(799).GetInt("reason");
}

TEST_F(TrickSeating, APublicTableStartsAfterFiveSecondsWithComputerPlayers) {
  // Two players with the same lid can't share a table, so the fourth is sent to another one.
  Peer &first = Seated(1), &leaver = Seated(2), &second = Seated(3), &sameLid = Seated(1);
  EXPECT_EQ(TableId(second), TableId(first));
  EXPECT_NE(TableId(sameLid), TableId(first));
  leaver.Leave();
  // At a public table the start command has no effect, and the game still begins at five seconds.
  first.Command(804);

  const Object start = rig.Await(first, 802);
  EXPECT_NEAR(rig.Now(), 5, 1e-6);
  EXPECT_EQ(start.GetObject("table").GetInt("roundsLimit"), 5);
  // Lid 3 sat down third but is now in seat 1: the seats close up when someone leaves before the
  // start.
  EXPECT_EQ(SeatIn(start, 1), net::Decode(R"({"lid":3,"id":3,"username":"Guest3","avatar":2,
      "isBot":false,"isActive":true,"isDealer":false,"isSpectator":false})"));
  EXPECT_TRUE(SeatIn(start, 2).GetBool("isBot") && SeatIn(start, 3).GetBool("isBot"));
  EXPECT_NE(TableId(Seated(4)), TableId(first));
}

TEST_F(TrickSeating, NoTwoAtATableWearTheSamePicture) {
  // One game could have four different pictures by luck, so the check is repeated over many.
  for (int game = 0; game < 48; ++game) {
    const Object start = rig.Await(Seated(1), 802);
    std::set<int> avatars;
    for (int seat = 0; seat < 4; ++seat) avatars.insert(SeatIn(start, seat).GetInt("avatar"));
    EXPECT_EQ(avatars.size(), 4U) << game;
  }
}

TEST_F(TrickSeating, APrivateTableIsFoundByItsPinAndStartedOnlyByItsHost) {
  Peer& host = Seated(1, Config(99));
  const Object table = host.Last(800).GetObject("table");
  EXPECT_TRUE(table.GetBool("private"));
  // The 99 rounds asked for are not granted, and the table plays 5.
  EXPECT_EQ(table.GetInt("roundsLimit"), 5);
  EXPECT_THAT(table.GetInt("pin"), testing::AllOf(testing::Ge(1000), testing::Le(9999)));
  EXPECT_EQ(LookUp(host).GetString("room"), "Varnock");
  EXPECT_NE(TableId(Seated(2)), TableId(host));
  // The invitation is right, but the host already uses lid 1 at this table.
  EXPECT_EQ(Refusal(Seated(1, Invitation(host))), 404);
  EXPECT_EQ(Refusal(Seated(2, {{"tid", "guess"}})), 404);
  // A config that can't be decoded gets no reply at all, not even a refusal.
  EXPECT_THAT(Seated(2, {{"config", "{"}}).replies, IsEmpty());

  Seated(2, Invitation(host)).Command(804);
  rig.Wait(100);
  // The host has seen its own welcome and the guest's arrival; the guest's start command did
  // nothing.
  EXPECT_THAT(host.Actions(), ElementsAre(800, 800));
  host.Command(804);
  EXPECT_THAT(host.Replies(802), SizeIs(1));
  // This brings the time to 200 seconds, past the 120 that the table was allowed to wait, so a
  // started game must no longer be closed by that limit.
  rig.Wait(100);
  EXPECT_THAT(host.Replies(799), IsEmpty());
}

TEST_F(TrickSeating, AWaitingTableClosesWhenItsHostLeavesOrItsTimeRunsOut) {
  Peer &host = Seated(1, Config(3)), &patient = Seated(1, Config(3, 30000));
  Peer& hourly = Seated(1, Config(3, 3'600'000));
  const Peer& guest = Seated(2, Invitation(host));
  host.Leave();
  EXPECT_EQ(Refusal(guest), 405);
  // The pin is still known from the host's old welcome, but it no longer leads to a table.
  EXPECT_EQ(LookUp(host), (Object{{"action", 1805}, {"mode", -1}}));
  rig.Await(patient, 799);
  EXPECT_NEAR(rig.Now(), 30, 1e-6);
  // No longer than the two minutes that the client asks for.
  rig.Await(hourly, 799);
  EXPECT_NEAR(rig.Now(), 120, 1e-6);
  EXPECT_EQ(rig.server.GetZone().TableCount(), 0U);
}

TEST_F(TrickSeating, HomeRepliesWaitUntilThePlayerHasLeftTheRoom) {
  Peer& peer = Seated(1);
  peer.Command(1600, {{"name", "Asha"}});
  peer.Command(1601, {{"pin", 1}});
  // Both commands have been sent, yet the log holds just the welcome.
  EXPECT_THAT(peer.Actions(), ElementsAre(800));
  peer.Clear();
  peer.Leave();
  // The exit has to be the first line, with the held replies after it.
  EXPECT_EQ(peer.lines.at(0).GetString("event"), "userExit");
  EXPECT_THAT(peer.Actions(), ElementsAre(1803, 1805));
}

TEST_F(TrickSeating, WheneverAPlayerLeavesAComputerPlayerTakesOverTheSeatAndItsId) {
  // The player leaves at different stages: after the choice of dealer, the deal, a turn's start, a
  // trick and a round.
  for (const int moment : {803, 805, 806, 808, 809}) {
    const auto peers = FourSeated();
    Peer& stayer = *peers[0];
    for (Peer* peer : peers) PlayEagerly(*peer);
    rig.Await(stayer, moment);
    peers[2]->Leave();
    const Object left = stayer.Last(801);
    EXPECT_EQ(LidOf(left), 2);
    EXPECT_EQ(SeatIn(left, 2).GetInt("id"), peers[2]->id);
    EXPECT_TRUE(SeatIn(left, 2).GetBool("isBot"));
    // The round must still come to its end, so the computer has to carry on from whatever stage it
    // took over.
    EXPECT_NO_THROW(rig.Await(stayer, 809, 120)) << moment;
    // With no people left the table must close, or the count would grow from one stage to the
    // next.
    for (Peer* peer : peers) peer->Cut();
    EXPECT_EQ(rig.server.GetZone().TableCount(), 0U);
  }
}

TEST_F(TrickSeating, ADroppedPlayerGetsTheSeatBackAndIsPlayedForUntilTheNextDeal) {
  const auto peers = FourSeated();
  Peer &stayer = *peers[0], &dropped = *peers[1];
  for (Peer* peer : peers) PlayEagerly(*peer);
  rig.Await(stayer, 809);
  rig.Await(stayer, 808);
  dropped.Cut();
  const Object kept = SeatIn(rig.Await(stayer, 808, 7), 1);
  // A dropped player's seat is neither active nor a computer's, which sets it apart from the seat
  // of someone who left.
  EXPECT_FALSE(kept.GetBool("isActive") || kept.GetBool("isBot"));
  EXPECT_EQ(kept.GetInt("avatar"), 1);

  Peer& back = rig.SignInAgain(dropped);
  back.Sit(kTrickRoom, 2);
  // Lid 2 belongs to another player here. The refusal doesn't cost the kept seat, as the next try
  // shows.
  EXPECT_EQ(Refusal(back), 404);
  back.Sit(kTrickRoom, 77);
  const Object welcome = back.Last(800);
  EXPECT_EQ(SeatIn(welcome, 1).GetInt("lid"), 77);
  // Two tricks of this round are over, one before the drop and one after it, so 13 - 2 = 11 cards
  // are left.
  EXPECT_THAT(rules::ReadCardList(welcome.GetObject("player").GetString("cards")), SizeIs(11));
  EXPECT_EQ(welcome.GetString("results"), stayer.Last(809).GetString("results"));
  EXPECT_FALSE(stayer.Last(800).GetObject("player").Has("cards"));

  // The trick still finishes within 7 seconds though the returned player does nothing, since the
  // table plays for it until the next deal.
  rig.Await(back, 808, 7);
  rig.Await(back, 805);
  // After the new deal the table waits for this player's own bid. None comes, so the first turn
  // can't start within 17.5 seconds.
  EXPECT_THROW(rig.Await(back, 806, 17.5), std::runtime_error);
}

TEST_F(TrickSeating, AnyOtherReadyCommandGivesUpAKeptSeat) {
  const auto peers = FourSeated();
  for (int seat = 1; seat < 4; ++seat) peers[seat]->Cut();
  // Asking for a private table gives up the seat, and so does sitting down in another room on the
  // next line.
  rig.SignInAgain(*peers[1]).Sit(kTrickRoom, 9, Config(3));
  rig.SignInAgain(*peers[2]).Sit(server::kThreeCardRoom, 9);
  const Object table = peers[0]->Last(801);
  EXPECT_TRUE(SeatIn(table, 1).GetBool("isBot") && SeatIn(table, 2).GetBool("isBot"));
  EXPECT_FALSE(SeatIn(table, 3).GetBool("isBot"));

  // The last player present leaves, so the seat kept for the dropped one is gone too, and that
  // player gets a new table.
  peers[0]->Leave();
  Peer& late = rig.SignInAgain(*peers[3]);
  late.Sit(kTrickRoom, 9);
  EXPECT_NE(TableId(late), TableId(*peers[0]));
}

TEST_F(TrickSeating, AFriendWatchesForAComputersSeatAndTakesItAtTheNextGame) {
  Peer& host = Seated(0, Config(1));
  const Object invitation = Invitation(host);
  Seated(1, invitation);
  Seated(2, invitation);
  Peer& returner = Seated(3, invitation);
  EXPECT_EQ(Refusal(Seated(4, invitation)), 403);

  returner.Leave();
  returner.Clear();
  returner.Sit(kTrickRoom, 5, invitation);
  const Object welcome = returner.Last(800);
  EXPECT_TRUE(welcome.GetObject("player").GetBool("isSpectator"));
  // The computer took over the returner's id together with the seat, so the watcher needs a
  // different one.
  EXPECT_NE(welcome.GetObject("player").GetInt("id"), SeatIn(welcome, 3).GetInt("id"));
  // The one seat held by a computer is already spoken for by the first watcher.
  EXPECT_EQ(Refusal(Seated(6, invitation)), 403);

  // A watcher gets the deal with an empty hand, and its bid is ignored.
  EXPECT_EQ(rig.Await(returner, 805).GetString("cards"), "[]");
  returner.Command(601, {{"callValue", 3}});
  EXPECT_THAT(host.Replies(804), IsEmpty());

  const Object start = rig.Await(returner, 802);
  EXPECT_EQ(SeatIn(start, 3).GetInt("lid"), 5);
  EXPECT_THAT(start.GetObject("table").GetArray("spectators"), IsEmpty());
  EXPECT_THAT(rules::ReadCardList(rig.Await(returner, 805).GetString("cards")), SizeIs(13));
}

}  // namespace
}  // namespace varnock::test
