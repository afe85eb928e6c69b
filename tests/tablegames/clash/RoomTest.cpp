/*
 * Drives the clash room with scripted server replies: the search for an opponent, an opponent who
 * leaves in mid-match, and the ways back to the home screen. The widgets show how the client took
 * a reply, and the messages recorded by the server show whether it gave up its seat.
 */
#include "tablegames/clash/ClashTest.h"

namespace varnock::test {
namespace {

using ClashRoom = ScriptedClashTest;

TEST_F(ClashRoom, SearchesUntilAnOpponentComesAndAgainWhenTheyLeave) {
  Enter();
  EXPECT_THAT(server.Commands(600), testing::ElementsAre(net::Object{{"lid", me}}));
  EXPECT_TRUE(Shows("m_ConnectingScreen"));
  TellOf(800, me);
  Run(1.4);
  EXPECT_FALSE(Shows("m_ConnectingScreen") || Shows("m_PlayerContainer"));
  EXPECT_EQ(TextOf("lbl_BlueName") + " " + TextOf("lbl_BluePot"), "Asha 50,000");
  EXPECT_EQ(SpriteOf("spr_SearchPlayerIcon"), "UserIcon_3");
  EXPECT_EQ(Find("Dot_1")->Alpha(), 1);
  EXPECT_EQ(Find("Dot_2")->Alpha(), 0.5);

  TellOf(800, kRavi);
  EXPECT_EQ(TextOf("lbl_RedName"), "Ravi");
  EXPECT_FALSE(Shows("CancelButton") || Shows("m_SearchContainer"));

  // He leaves while the screen is still closing, with the centre cards yet to be dealt.
  Tell(802, {{"table", net::Object{{"cards", rules::CardListText(Cards("H5 SK D9"))}}}});
  // The opponent goes before the match gets under way, so the centre cards from the 802 above must
  // not turn up once the search is back.
  TellOf(801, kRavi);
  Tell(805);
  Run(3);
  EXPECT_TRUE(CanTap("CancelButton"));
  EXPECT_FALSE(Shows("m_OpponentContainer") || Board().CenterCards[0]->gameObject()->IsActive());

  TellOf(800, kRavi);
  StartMatch();
  Deal();
  Placed(kRavi, 0, "CJ");
  Drop(0, 0);
  Tell(805);
  StartMatch();
  // Six own slots, six opposing ones and four hand places are joined without a space, hence the
  // double dashes. Nothing from the abandoned match may remain in the new one.
  EXPECT_EQ(Mine() + Theirs() + Hand(), "- - - - - -- - - - - -- - - -");
  EXPECT_TRUE(server.Ops("leave").empty());
}

TEST_F(ClashRoom, EveryWayOutLeavesTheRoomAndGoesHome) {
  Enter();
  const std::function<void()> ways[] = {
      [&] {
        Reply(std::nullopt, {{"action", 799}});
      },
      [&] {
        TellOf(800, me);
        TapWhenReady("CancelButton");
      },
      [&] {
        Pair();
        Tap("m_BackButton");
        EXPECT_TRUE(Sees("Game is still in progress.\nExit anyway?"));
        Tap("m_PositiveButton");
      },
      [&] {
        Find("m_BackButton")->SetActive(false);
        Back();
      },
      [&] {
        Pair();
        StartMatch();
        EndMatch({{{me, 2, 0}, {-1, 0, 0}, {-1, 0, 0}}});
        TapWhenReady("ExitToLobbyButton");
      }};
  for (const auto& leave : ways) {
    // Earlier exits sent a leave too, so the record is emptied to make the check below count this
    // exit alone.
    server.received.clear();
    leave();
    UntilScene(kMainScene, 1);
    EXPECT_THAT(server.Ops("leave"),
                testing::ElementsAre(net::Object{{"op", "leave"}, {"room", "ClashCards"}}));
    Rejoin();
  }
}

TEST_F(ClashRoom, TheBackKeyClosesWhatIsOpenAndTheWatchdogOutlastsIt) {
  BeginTurn();
  Tap("m_StoreButton");
  Back();
  EXPECT_TRUE(CanTap(HandCard(0)));
  Back();
  // The open dialog blocks the hand for longer than the 3.1 seconds allowed below for noticing a
  // cut, so waiting in it must not count as a lost connection.
  Run(4);
  EXPECT_FALSE(CanTap(HandCard(0)));
  Back();
  EXPECT_TRUE(CanTap(HandCard(0)));

  server.Cut();
  Until("Connection Lost", 3.1);
  Back();
  UntilScene(kMainScene, 1);
}

TEST_F(ClashRoom, GoesHomeWithoutAConnection) {
  LaunchScripted();
  LeaveOutHomeScreen();
  Open(kClashScene);
  UntilScene(kMainScene, 1);
}

}  // namespace
}  // namespace varnock::test
