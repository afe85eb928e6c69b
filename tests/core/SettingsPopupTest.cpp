/*
 * Taps through the settings popup as a player would and checks the stored settings, the published
 * topics, the sounds and the page on show. The fixture builds the popup in an empty scene and
 * records topics under three prefixes in the order they are published, so the tests can compare
 * whole sequences. Opening it again builds a new popup, which has to take its state from the
 * stored settings.
 */
#include "core/scene/SettingsPopup.h"

#include "ViewsTest.h"
#include "core/profile/Settings.h"
#include "foundation/broker/MessageBroker.h"
#include "support/FakePlatform.h"

namespace varnock::test {
namespace {

using Texts = std::vector<std::string>;

class SettingsPopupTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    OpenSettings();
    for (const char* prefix : {"//Settings", "//Reteus", "//Home_GameStart"}) {
      Orlo::MessageBroker::Subscribe(
          prefix, [this](const std::string& topic, const JsonObject*) { topics.push_back(topic); });
    }
  }

  void OpenSettings() {
    settings = BuildSettingsPopup({});
    // The popup is shown only after it is built, and the step gives it a frame to start before
    // anything is tapped.
    settings->SetActive(true);
    Step();
  }

  Ref<SettingsScript> settings;
  Texts topics;
};

TEST_F(SettingsPopupTest, SwitchesStoreTheirSettingAndSoundByTheOldOne) {
  EXPECT_EQ(TextOf("lbl_Version"), "V1.0.1.0#3");
  const Texts& sounds = RecordSounds();
  for (const char* button : {"m_SoundButton", "m_MusicButton", "m_VibrationButton"}) Tap(button);
  EXPECT_FALSE(Settings::IsSoundFxOn() || Settings::IsMusicOn() || Settings::IsVibrationOn());
  Tap("m_MusicButton");
  Tap("m_SoundButton");
  Run(0.2);
  // Only the first tap is heard: sound was still on when it was switched off. The music and
  // vibration taps come while sound is off, and the last tap, which turns sound on again, is
  // judged by the old setting. MusicMenu starts when music comes back.
  EXPECT_EQ(sounds, (Texts{"ButtonTap", "MusicMenu"}));
  EXPECT_EQ(topics, (Texts{"//Settings_01_a_SoundOff", "//Settings_01_c_MusicOff",
                           "//Settings_01_e_VibrationOff", "//Settings_01_d_MusicOn",
                           "//Settings_01_b_SoundOn"}));

  Tap("m_SettingCloseButton");
  OpenSettings();
  EXPECT_EQ(TextOf("lbl_MusicOnOff"), "On");
  EXPECT_EQ(TextOf("lbl_VibrationOnOff"), "Off");
  EXPECT_EQ(SpriteOf("sprt_VibrationOnOff_iCon"), "off_button");
  EXPECT_EQ(Find("sprt_VibrationOnOff_iCon")->position, Vec2(0, -30));
}

TEST_F(SettingsPopupTest, CreditsClimbUntilTheirEndOrATouch) {
  const Ref<ScrollView> credits = settings->m_AboutScrollView;
  Tap("m_AboutButton");
  // Untouched, the text is about 100 up after three seconds and later stops at exactly 571.
  Run(3);
  EXPECT_NEAR(credits->Offset(), 100, 4);
  Run(8);
  EXPECT_EQ(credits->Offset(), 571);

  Back();
  Tap("m_AboutButton");
  Run(1);
  // Reopening starts from 0 again, not from 571. A touch one second in cancels the climb, so three
  // more seconds leave the offset at 0.
  Tap("m_AboutScrollView");
  Run(3);
  EXPECT_EQ(credits->Offset(), 0);
}

TEST_F(SettingsPopupTest, TheBackKeyLeavesOnePageAtATime) {
  for (const char* button : {"m_HelpButton", "m_AboutButton", "m_RateUsButton"}) {
    Tap(button);
    EXPECT_FALSE(Shows("m_SettingBG")) << button;
    Back();
    EXPECT_TRUE(Shows("m_SettingBG")) << button;
  }
  Back();
  EXPECT_FALSE(settings->IsShown());
}

TEST_F(SettingsPopupTest, ReopensOnItsMainPageAfterAGameClosedIt) {
  Tap("m_HelpButton");
  // Hides the page directly instead of going back, so the popup has to restore its main page when
  // it is next shown.
  settings->m_HelpBG->SetActive(false);
  settings->SetActive(false);
  settings->SetActive(true);
  EXPECT_TRUE(CanTap("m_SettingCloseButton"));
}

TEST_F(SettingsPopupTest, RatingOpensTheStoreAndSupportAnEmail) {
  const auto& shell = UseFake<FakeShell>(platform::Get().shell);
  Tap("m_RateUsButton");
  Tap("m_RateButton");
  Tap("m_SupportButton");
  EXPECT_EQ(shell.opened,
            Texts{"https://store.example.com/store/apps/details?id=com.kestrune.varnock.play"});
  EXPECT_EQ(shell.emails.size(), 1);
  // LaterTap follows RateTap although only the rate button was tapped. The support button can be
  // tapped next because the main page is back by then.
  EXPECT_EQ(topics, (Texts{"//Settings_01_j_RateusTap", "//Reteus_01_b_RateTap",
                           "//Reteus_01_a_LaterTap", "//Settings_01_g_EmailTap"}));
}

TEST_F(SettingsPopupTest, TheTutorialLeavesALiveTableAndCountsAsANewGame) {
  game->engine().AddScene(kTrickGameScene, [](Ref<GameObject>) {});
  SignIn();
  int replies = 0;
  kTrickRoom.Listen({}, {}, [&replies](const net::Event&) { ++replies; });
  kTrickRoom.Join();
  Step(2);
  PlayerProfile::isLiveMode = Settings::isPrivate = true;
  PlayerProfile::roundCount(3);
  OpenSettings();
  // Set after OpenSettings, because that call replaces the popup and a room given earlier would be
  // lost with the old one.
  settings->liveRoom = kTrickRoom;

  Tap("m_TutorialButton");
  UntilScene(kTrickGameScene);
  // A late message for the room just left must not reach the old listener, so the reply count
  // stays 0.
  Reply(kTrickRoom.name, {{"action", 806}});
  EXPECT_EQ(server.Ops("leave").size(), 1);
  EXPECT_EQ(replies, 0);
  EXPECT_TRUE(PlayerProfile::isTutorialMode && !PlayerProfile::isLiveMode && !Settings::isPrivate);
  EXPECT_EQ(PlayerProfile::gameCounts(), 1);
  EXPECT_EQ(PlayerProfile::roundCount(), 0);
  EXPECT_EQ(topics, Texts{"//Home_GameStart"});
}

}  // namespace
}  // namespace varnock::test
