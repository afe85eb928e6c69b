/*
 * Checks how a player gets out of the war room: by button, by back key, by the server's order or
 * by a lost connection. The ways out end in the home scene, and where the room had been joined
 * through the server, the leave message is checked too.
 */
#include "WarTest.h"
#include "engine/Screen.h"

namespace varnock::test {
namespace {

using WarExitTest = ScriptedWarTest;

TEST_F(WarExitTest, EveryWayOutLeavesTheRoomForTheHomeScreen) {
  SitDown();
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"cancel", [this] { TapWhenReady("warVsSCreenScript/CancelButton"); }},
      {"back button",
       [this] {
         Tap("m_BackButton");
         TapWhenReady("m_PositiveButton");
       }},
      {"back key without the button",
       [this] {
         // With the button hidden, the back key has to leave at once, without a question to
         // confirm.
         Find("m_BackButton")->SetActive(false);
         Back();
       }},
      {"sent away", [this] {
         Reply(kWarRoom.name, {{"action", 799}, {"reason", 402}});
       }}};
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    Reopen();
    JoinIn(WarConstant::kNewMatch);
    leave();
    UntilScene(kMainScene, 1);
    // Stops the test on a wrong count, since front() on the next line needs an element.
    ASSERT_EQ(server.Ops("leave").size(), 1u);
    EXPECT_EQ(server.Ops("leave").front().GetString("room"), "CardWar");
  }
}

TEST_F(WarExitTest, TheBackKeyClosesTheStoreThenAsksThenAnswersNo) {
  SitDown();
  StartBetting();
  Tap("m_StoreButton");
  EXPECT_TRUE(Shows("storeScript"));
  Back();
  EXPECT_FALSE(Shows("storeScript"));
  EXPECT_FALSE(Sees("Exit anyway?"));
  Back();
  EXPECT_TRUE(Sees("Game is still in progress.\nExit anyway?"));
  Back();
  EXPECT_FALSE(Sees("Exit anyway?"));
  EXPECT_EQ(CurrentScene(), kWarScene);
}

TEST_F(WarExitTest, ALostConnectionIsNoticedEvenAfterAnOpenQuestion) {
  SitDown();
  StartBetting();
  Back();
  // The question stays open for longer than the 4 seconds allowed below, and closing it must leave
  // the connection check at work.
  Run(7);
  Back();
  server.Cut();
  Until("Connection Lost", 4);
  EXPECT_EQ(TextOf("m_OkButton/Label"), "Reconnect");
  TapWhenReady("m_OkButton");
  UntilScene(kMainScene, 1);
}

TEST_F(WarExitTest, WithoutAConnectionTheSceneGoesHome) {
  LaunchScripted();
  LeaveOutHomeScreen();
  Open(kWarScene);
  UntilScene(kMainScene, 1);
}

TEST_F(WarExitTest, TheButtonsStepAsideForANotch) {
  SitDown({.size = {1125, 2436}});
  StartBetting();
  // The offsets count from the edges of Screen::Area(): 70 down from its top and 150 up from its
  // bottom.
  EXPECT_FLOAT_EQ(Find("_TopLeft")->WorldPosition().y, Screen::Area().max.y - 70);
  EXPECT_FLOAT_EQ(Find("_Player")->WorldPosition().y, Screen::Area().min.y + 150);
}

}  // namespace
}  // namespace varnock::test
