/*
 * These tests drive the main menu of a signed-in player: starting a game in each mode, joining a
 * friend's table by pin, and closing popups with the back key. Taps and keys go in at one end; the
 * tests then check the scene, the shared settings and the commands that reached the scripted
 * server.
 */
#include "home/HomeTest.h"

namespace varnock::test {
namespace {

class Menu : public HomeTest {
 protected:
  void SetUp() override { OpenSignedInHome(); }

  void EnterPin(const char* pin) {
    Tap("m_JoinFriendButton");
    Type(pin);
    PressKey(Key::Enter);
  }
};

TEST_F(Menu, EachModeButtonHandsItsModeToTheGame) {
  const struct {
    const char *button, *roundType;
    bool isLive, isPrivate;
  } modes[] = {{"m_VsFriendButton", "vs_friends", true, true},
               {"m_PlayWithComButton", "vs_computer", false, false},
               {"m_PlayOnelineButton", "play_online", true, false}};
  PlayerProfile::roundCount(4);
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.button);
    // Both flags are raised on every pass, so each button has to clear them itself and cannot rely
    // on the one before.
    Settings::isAutoJoinMode = PlayerProfile::isTutorialMode = true;
    Tap(mode.button);
    EXPECT_EQ(CurrentScene(), kTrickGameScene);
    EXPECT_EQ(PlayerProfile::round_type, mode.roundType);
    EXPECT_EQ(PlayerProfile::isLiveMode, mode.isLive);
    EXPECT_EQ(Settings::isPrivate, mode.isPrivate);
    EXPECT_FALSE(Settings::isAutoJoinMode || PlayerProfile::isTutorialMode);
    Open(kTrickHomeScene);
  }
  // Three starts leave one counted game, and the four rounds set above are back to zero.
  EXPECT_EQ(PlayerProfile::gameCounts(), 1);
  EXPECT_EQ(PlayerProfile::roundCount(), 0);
}

TEST_F(Menu, WrongRoomCodesAreRefusedUnsentAndTheCodeCanBeTypedAgain) {
  const std::pair<const char*, const char*> refusals[] = {
      {"", "Please enter a pin!"},
      {"123", "Enter a valid pin number [4 numbers]."},
      {"12ab", "Enter a valid pin number [4 numbers]."}};
  for (const auto& [pin, message] : refusals) {
    EnterPin(pin);
    EXPECT_EQ(TextOf("lbl_AlertMsg"), message);
    Tap("m_CancelButton");
  }
  EXPECT_TRUE(server.Commands(1601).empty());

  // The refused code does not linger: the request below carries 1234, not 121234.
  EnterPin("12");
  Tap("m_JoinButton");
  Type("1234");
  Tap("m_JoinButton");
  EXPECT_EQ(server.Commands(1601).at(0), (net::Object{{"pin", 1234}}));
}

TEST_F(Menu, AFoundTableIsJoinedAfterTwoSecondsWhateverArrivesMeanwhile) {
  EnterPin("0042");
  // The pin must have four characters but travels as a number, so "0042" is sent as 42.
  EXPECT_EQ(server.Commands(1601).at(0), (net::Object{{"pin", 42}}));
  Answer(1805, {{"room", "Varnock"}, {"tableId", "t9"}});
  // A profile update during the wait must neither cancel the join nor hurry it.
  Answer(1803, {{"profile", Profile()}});
  // The two checks bracket the delay: still waiting at 1.8 seconds, and in the game by 2.2.
  Run(1.8);
  EXPECT_TRUE(Shows("m_JoiningGameScreen"));
  EXPECT_FALSE(Settings::isAutoJoinMode);
  UntilScene(kTrickGameScene, 0.4);
  EXPECT_TRUE(Settings::isAutoJoinMode && PlayerProfile::isLiveMode);
  EXPECT_EQ(Settings::autoJoinData.value().tableId, "t9");
}

TEST_F(Menu, ALookUpThatFailsEndsInAnAlert) {
  // Each answer fails for its own reason: a mode of -1, no table id, and a table id that is a
  // number instead of text.
  const net::Object answers[] = {{{"mode", -1}, {"room", "Varnock"}, {"tableId", "t9"}},
                                 {{"mode", 1}, {"room", "Varnock"}},
                                 {{"mode", 1}, {"room", "Varnock"}, {"tableId", 9}}};
  for (const net::Object& answer : answers) {
    EnterPin("1234");
    Answer(1805, answer);
    EXPECT_EQ(TextOf("lbl_Msg"), "Failed to Join Friend! \nTable not found!");
    Tap("m_OkButton");
  }
  EnterPin("1234");
  // With the answer still outstanding, a lost connection must also take down the joining screen.
  server.Cut();
  Until("Connection Lost", 3.1);
  EXPECT_FALSE(Shows("m_JoiningGameScreen"));
}

TEST_F(Menu, BackKeyClosesPopupsFromTheTopThenOffersToQuit) {
  for (const char* button : {"m_AddChipsButton", "m_SettingButton", "m_JoinFriendButton"}) {
    Tap(button);
    EXPECT_FALSE(CanTap("m_PlayWithComButton")) << button;
    Back();
  }
  Tap("m_AvatarIconButton");
  Tap("m_IconEditButton");
  // Only the avatar picker on top closes, which leaves the profile popup under it usable.
  Back();
  EXPECT_TRUE(CanTap("m_IconEditButton"));
  Back();
  Back();
  EXPECT_TRUE(CanTap("m_PlayWithComButton"));

  Open(kTrickHomeScene);
  Back();
  EXPECT_TRUE(Shows("m_ExitScreen"));
  // Back closes the exit screen again, so a third press is needed to bring it up for the Yes
  // button.
  Back();
  EXPECT_FALSE(Shows("m_ExitScreen"));
  Back();
  Tap("m_YesButton");
  EXPECT_TRUE(Finished());
}

}  // namespace
}  // namespace varnock::test
