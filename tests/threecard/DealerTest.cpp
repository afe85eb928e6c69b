/*
 * Exercises what happens around the dealer: pot payout, side shows, tips, chat, the VsScreenScript
 * overlay and the layout for a notched screen. Each test begins with an open table; Deal or Fill
 * then seats players where they are needed, and Run lets game time pass so that animations can be
 * checked partway and after their end.
 */
#include "core/popups/ChatScreenScript.h"
#include "core/profile/Settings.h"
#include "engine/Screen.h"
#include "support/FakePlatform.h"
#include "threecard/TableRig.h"
#include "threecard/dealer/VsScreenScript.h"

namespace varnock::test {
namespace {

class Dealer : public TableRig {
 protected:
  void SetUp() override { OpenTable(); }

  static Ref<GameObject> HolderOf(int seat) {
    return Seat(seat).PlayerIcon->gameObject()->Parent();
  }
};

TEST_F(Dealer, PaysOutAPotTooLargeForItsLabelWithinThreeSecondsOfFlights) {
  Fill({0, 1}, 0);
  table().pot = 123456;
  controller().initTable(table(), "", 150, 0, 0, 0);
  Run(1);
  EXPECT_EQ(TextOf("tablePotValue"), "1.23 La");
  dealer().updateTablePot(250000);
  dealer().winnerPotAnimation(&Seat(1));
  Run(1.1);
  EXPECT_GT(ChipsOnTable(), 200u);
  Until("+ 2.5 La", 4);
  Run(0.5);
  EXPECT_FALSE(Shows("Chip"));
}

TEST_F(Dealer, ASideShowIsAnsweredOrRunsOutAfterTenSeconds) {
  Deal({0, 1, 2}, 1);
  // This request is left unanswered, so the first one in the loop starts while its rings are still
  // turning.
  table().playerTurn = 2;
  controller().onPlayerShowRequestRequest();
  table().playerTurn = 1;
  server.received.clear();
  for (const char* answer : {"m_AcceptSideShowButton", "m_RejectSideShowButtn"}) {
    controller().onPlayerShowRequestRequest();
    // The rings of the request before it stop.
    EXPECT_EQ(FindAll("CircularAnimation").size(), 2u);
    Run(2.5);
    // The seconds are rounded up: after 2.5 of the 10 seconds, 7.5 remain and show as 8, and later
    // 0.1 shows as 1.
    EXPECT_TRUE(Sees("Remaining 8 secs") && controller().sideShowInProgress);
    Tap(answer);
    EXPECT_FALSE(Shows("m_SideShowPopup") || Shows("CircularAnimation"));
    EXPECT_FALSE(controller().sideShowInProgress);
  }

  controller().onPlayerShowRequestRequest();
  EXPECT_TRUE(Sees("Remaining 10 secs"));
  Run(9.9);
  EXPECT_TRUE(Sees("Remaining 1 secs"));
  Run(0.2);
  EXPECT_FALSE(Shows("m_SideShowPopup") || Shows("CircularAnimation"));
  // Neither the two answers nor running out of time sends the server anything from here.
  EXPECT_TRUE(server.received.empty());
}

TEST_F(Dealer, TwoTipsAtOnceGetOneHeartAndTheLaterName) {
  Deal({0, 1}, 0);
  Tap("m_TipButton");
  Run(0.5);
  EXPECT_NE(SpriteOf("sprCasinoGirl"), "CasinoGirlAnim-01");
  controller().tipAnimation(At(1));
  Run(0.6);
  EXPECT_EQ(TextOf("lbl_Tip"), "Thank you for the tip!,Bilal");
  // The second tip comes 0.5 seconds into the first; it replaces the name but adds no second
  // heart.
  ASSERT_EQ(FindAll("Heart").size(), 1u);
  EXPECT_TRUE(Shows("player0/player/PlayerIcon/Heart"));
  Run(2);
  EXPECT_FALSE(Shows("Heart") || Shows("m_TipBg"));
  EXPECT_EQ(PlayerProfile::CurrentChips(), kWallet);
}

TEST_F(Dealer, OnlyASeatedPlayerMayTipOrChat) {
  auto& dialogs = UseFake<FakeDialogs>(platform::Get().dialogs);
  Tap("m_TipButton");
  Tap("m_ChatButton");
  Run(1.5);
  EXPECT_FALSE(Shows("m_TipBg"));
  // A single alert shows that the refused tip stays silent and only the chat button complains.
  ASSERT_EQ(dialogs.alerts.size(), 1u);
  EXPECT_EQ(dialogs.alerts.front().message, "Spectators cannot send messages.");

  Deal({0, 1, 2}, 1);
  Tap("m_ChatButton");
  Run(1);
  Tap(dealer().chatScreenScript->listDefaultItems.at(0));
  EXPECT_FALSE(dealer().chatScreenScript->IsShown());
  EXPECT_TRUE(server.Ops("message").empty());

  DealerEntity::sendPrivateMessage();
  const auto sent = server.Ops("message");
  // One message goes to each of the two other players.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().GetInt("to"), At(2).id);
  EXPECT_EQ(sent.back().GetObject("data").GetInt("uid"), controller().localId);
}

TEST_F(Dealer, TheVsScreenBorrowsTwoAvatarsAndGivesThemBack) {
  Deal({0, 1, 3}, 3);
  table().playerTurn = 1;
  const VsScreenScript& vs = *dealer().vsScreenScript;
  const Ref<GameObject> home = HolderOf(3);
  const int place = Seat(3).PlayerIcon->gameObject()->SiblingIndex();
  const auto& sounds = RecordSounds();

  // Silence is tested first because the recorded sounds pile up and are not cleared between
  // rounds.
  for (const bool isSoundOn : {false, true}) {
    Settings::IsSoundFxOn(isSoundOn);
    dealer().ShowVsScreenScript();
    Run(1.1);
    EXPECT_EQ(HolderOf(3), vs.VsRedParent);
    EXPECT_EQ(HolderOf(2), vs.VsBlueParent);
    EXPECT_EQ(vs.VsRedBg->position, Vec2());
    EXPECT_EQ(sounds.empty(), !isSoundOn);
    Run(2);
    EXPECT_EQ(HolderOf(3), home);
    EXPECT_EQ(Seat(3).PlayerIcon->gameObject()->LocalPose(), Pose());
    // Under the dealer's mark, as before.
    EXPECT_EQ(Seat(3).PlayerIcon->gameObject()->SiblingIndex(), place);
    EXPECT_EQ(vs.VsRedBg->position, Vec2(500, 0));
    EXPECT_TRUE(CanTap("m_TipButton"));
    // By 3.1 seconds the avatars are home and the tip button works again, yet the screen itself
    // stays until about 6.
    Run(2.8);
    EXPECT_TRUE(vs.IsShown());
    Run(0.2);
    EXPECT_FALSE(vs.IsShown());
  }

  // The last player in play is his own neighbour.
  At(0).packed = At(3).packed = true;
  dealer().ShowVsScreenScript();
  Run(6.2);
  EXPECT_EQ(HolderOf(3), home);
}

TEST_F(Dealer, StepsAsideOnlyForTheNotchedScreen) {
  // Both sizes share the height 2436, so the width decides, and the scene is opened anew after
  // each resize.
  for (const int width : {1080, 1125}) {
    Screen::Resize({width, 2436});
    Open(kThreeCardScene);
    const bool notched = width == 1125;
    EXPECT_EQ(dealer()._TopLeft->offset.y, notched ? -70 : 0);
    EXPECT_EQ(dealer()._TopRight->offset.y, notched ? -70 : 0);
    EXPECT_EQ(dealer()._BottmHUD->offset.y, notched ? 50 : 0);
  }
}

}  // namespace
}  // namespace varnock::test
