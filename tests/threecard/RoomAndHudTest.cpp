/*
 * Covers joining and leaving the three-card room, the timed bonus and the popups around the table.
 * The bonus test runs on the built-in server so that the reward makes the full trip to the stored
 * profile, while the joining tests launch scripted and decide what the client gets to hear.
 */
#include "core/profile/Settings.h"
#include "threecard/TableRig.h"

namespace varnock::test {
namespace {

using ThreeCardRoom = TableRig;

TEST_F(ThreeCardRoom, TheBonusReachesTheStoredProfileThroughTheServerEveryMinute) {
  Launch({.game = "three-card"});
  PassFirstRun();
  UntilScene(kThreeCardScene);
  Until("00:00:59", 1);
  const int before = PlayerProfile::CurrentChips();

  for (const int paid : {1000, 2000}) {
    // Clearing here makes the check of command 1600 cover this round alone, while paid counts the
    // rewards of both rounds together.
    server.received.clear();
    Run(58.5);
    // Too early: this tap must collect nothing, and the countdown goes on.
    Tap("GiftButton");
    EXPECT_TRUE(Sees("00:00:01"));
    Run(0.6);
    EXPECT_EQ(SpriteOf("GiftButton"), "GiftButtonOpen");
    EXPECT_FALSE(Shows("bonusScript/lbl_RemainingTimer"));

    Tap("GiftButton");
    // The second tap must not collect again; exactly one command with 1000 is expected.
    Tap("GiftButton");
    EXPECT_EQ(TextOf("lbl_Reward"), "+1,000");
    Until("00:00:59", 1.1);
    Step(3);
    EXPECT_EQ(server.Commands(1600), std::vector({net::Object{{"pot", 1000}}}));
    EXPECT_EQ(PlayerProfile::CurrentChips(), before + paid);
    EXPECT_EQ(SpriteOf("GiftButton"), "GiftButtonClose");
  }
  EXPECT_FALSE(Shows("m_ConnectingScreen"));
  EXPECT_TRUE(table().slots.empty());
}

TEST_F(ThreeCardRoom, ShowsItIsConnectingUntilItHasJoinedAndThenIgnoresReplies) {
  LaunchScripted();
  SignIn();
  // Holds back the answer to the join, so the connecting screen stays until the test sends
  // roomJoin itself.
  server.confirms = false;
  Open(kThreeCardScene);
  const auto fill = [](const char* bar) { return Find(bar)->Get<Sprite>()->fillAmount; };
  Until([&] { return fill("Filler_2") > 0; }, 0.6);
  EXPECT_EQ(fill("Filler_1"), 1);
  Until([&] { return fill("Filler_4") == 1; }, 1.2);
  Until([&] { return fill("Filler_1") + fill("Filler_4") == 0; }, 0.1);
  EXPECT_EQ(server.Ops("join").at(0).GetString("room"), "Brasslune150");
  EXPECT_TRUE(server.Commands(600).empty());

  server.Send({{"event", "roomJoin"}, {"room", "Brasslune150"}});
  Step();
  EXPECT_FALSE(Shows("m_ConnectingScreen"));
  EXPECT_EQ(server.Commands(600), std::vector({net::Object{{"lid", controller().localId}}}));
  // The table is a number here instead of an object, and the reply must leave the slots empty.
  Reply("Brasslune150", {{"action", 800}, {"table", 3}});
  EXPECT_TRUE(table().slots.empty());
}

TEST_F(ThreeCardRoom, GoesHomeWithoutAClient) {
  LaunchScripted();
  LeaveOutHomeScreen();
  Open(kThreeCardScene);
  UntilScene(kMainScene, 1);
}

TEST_F(ThreeCardRoom, NoticesALostConnectionEvenAfterAnotherAlert) {
  OpenTable();
  Tap("m_MenuButton");
  Run(0.6);
  Tap("m_ExitLobbyButton");
  Run(7);
  // The exit question is declined after 7 seconds, and only then is the connection cut: an alert
  // that has come and gone must not stop the watch for a lost connection.
  Tap("m_NegativeButton");
  server.Cut();
  Until("Connection Lost", 3.1);
  EXPECT_TRUE(Sees("Reconnect"));
  Tap("m_OkButton");
  UntilScene(kMainScene, 1);
}

TEST_F(ThreeCardRoom, TheHudOpensItsPopupsAndTheMenuLeavesTheRoom) {
  OpenTable();
  const std::pair<const char*, const char*> popups[] = {
      {"m_StoreButton", "m_ChipButton"},
      {"m_SettingsButton", "m_MusicButton"},
      {"m_TabaleInfoButton", "m_TabaleInfoShowPopup"}};
  for (const auto& [button, inside] : popups) {
    Tap(button);
    Run(0.6);
    EXPECT_TRUE(Shows(inside)) << button;
    Back();
    Run(0.6);
    EXPECT_FALSE(Shows(inside)) << button;
  }

  Settings::iTableChallLimit(19200);
  Tap("m_TabaleInfoButton");
  EXPECT_EQ(TextOf("lbl_TableBoot"), "0");
  EXPECT_EQ(TextOf("lbl_TableChallLimit"), "19,200");
  Tap("m_CloseButton");

  Local().m_LowChipsPopup->SetActive(true);
  Step();
  Tap("m_BuyButton");
  Tap("m_CancelButton");

  Tap("m_MenuButton");
  Run(0.6);
  EXPECT_FALSE(Shows("m_ScoreButton"));
  Tap("m_ExitLobbyButton");
  Tap("m_PositiveButton");
  UntilScene(kMainScene, 1);
  EXPECT_EQ(server.Ops("leave").at(0).GetString("room"), "Brasslune150");
}

}  // namespace
}  // namespace varnock::test
