/*
 * Covers the game manager that lives across scenes: the services it starts once, its sound effects
 * and music, the back key, and what it saves on losing focus or quitting. The fixture launches the
 * game into an empty scene, and the tests then read the recorded service calls, the list of sounds
 * played or the stored values.
 */
#include "core/startup/GameManager.h"

#include <gmock/gmock.h>

#include "core/profile/Settings.h"
#include "engine/widgets/Button.h"
#include "foundation/storage/ROTSecuredLocalStorage.h"
#include "support/FakePlatform.h"
#include "support/GameTest.h"

namespace varnock::test {
namespace {

using testing::ElementsAre;

class GameManagerTest : public GameTest {
 protected:
  GameManagerTest() {
    LaunchScripted();
    LeaveOutHomeScreen();
    // An empty object is enough here, as the tests only ask whether the exit screen is shown.
    GameManager::exitScreenTemplate = {"m_ExitScreen", [](Ref<GameObject>) {}};
    Open(kEmptyScene);
  }

  static GameManager& manager() { return *GameManager::Instance; }
};

TEST_F(GameManagerTest, TheServicesStartOnceWhateverIsLoaded) {
  const Ref<Connector> connector = Connector::Instance;
  Open(kMainScene);
  Step(3);
  EXPECT_EQ(Connector::Instance, connector);
  for (const char* name : {"SFS_Connector", "GameManager", "AdmobAdManager"})
    EXPECT_EQ(FindAll(name).size(), 1U) << name;
  EXPECT_EQ(ServiceCalls("OneSignal", "start").size(), 1U);
  EXPECT_EQ(ServiceCalls("Singular", "registerPush").size(), 1U);
  EXPECT_FALSE(EventNames().empty());

  // Launching may activate the service more than once, so the test compares with the count so far
  // instead of a fixed number.
  const std::size_t activations = ServiceCalls("Facebook", "activate").size();
  EXPECT_GE(activations, 1U);
  Focus(false);
  Focus(true);
  EXPECT_GT(ServiceCalls("Facebook", "activate").size(), activations);
}

TEST_F(GameManagerTest, EffectsLeaveTheLastSourceIdleAndObeyTheSwitch) {
  const auto& sounds = RecordSounds();
  manager().m_AudioSource.resize(4);
  for (int i = 0; i < 4; ++i) PlayTapSound();
  // With four sources only three taps sound. The last source is left idle, so the fourth tap is
  // dropped.
  EXPECT_EQ(sounds.size(), 3U);

  // Gives the busy sources time to finish. Otherwise the silence below could come from a lack of
  // free sources and not from the switch.
  Run(2);
  Settings::IsSoundFxOn(false);
  PlayTapSound();
  EXPECT_FALSE(ClickSound::isAllowed());
  Settings::IsSoundFxOn(true);
  PlaySound(&GameManager::HandWinSound);
  EXPECT_THAT(sounds, ElementsAre("ButtonTap", "ButtonTap", "ButtonTap", "HandWin"));
}

TEST_F(GameManagerTest, EachTrackReturnsAfterTheOther) {
  const auto& sounds = RecordSounds();
  Settings::IsMusicOn(false);
  // Music is switched off, so this call must leave no entry in the list.
  manager().StartMenuMusic();
  Settings::IsMusicOn(true);
  for (int visit = 0; visit < 2; ++visit) {
    manager().StartMenuMusic();
    // Asking for the track that is already playing does not restart it. Each visit therefore adds
    // one MusicMenu and one MusicGame.
    manager().StartMenuMusic();
    manager().StartGameMusic();
  }
  manager().StopMenuMusic();
  EXPECT_FALSE(manager().Get<AudioSource>()->IsPlaying());
  // The game track was also the last one played, but it was stopped, so it has to start again.
  // That is the second MusicGame in a row.
  manager().StartGameMusic();
  EXPECT_THAT(sounds, ElementsAre("MusicMenu", "MusicGame", "MusicMenu", "MusicGame", "MusicGame"));
}

TEST_F(GameManagerTest, TheBackKeyOffersToQuitOnlyAtTheTrickGamesHome) {
  Open(kMainScene);
  Back();
  EXPECT_FALSE(manager().m_ExitScreen->IsShown());
  Open(kTrickHomeScene);
  Back();
  EXPECT_TRUE(manager().m_ExitScreen->IsShown());
}

TEST_F(GameManagerTest, LosingFocusAndQuittingAreSaved) {
  SignIn();
  PlayerProfile::round_result = "abandoned";
  PlayerProfile::rounds_in_session = 2;
  Focus(false);
  // Losing focus closes the session's count, so the two rounds are back to zero.
  EXPECT_EQ(PlayerProfile::rounds_in_session, 0);

  // The key is deleted first, so that finding it afterwards proves that quitting wrote it.
  GameStore().DeleteKey("hash_key");
  Quit();
  // A separate storage object reads what was really stored, not values the game still holds in
  // memory.
  const ROTSecuredLocalStorage file("Varnock");
  EXPECT_EQ(file.GetString("last_round_result"), "abandoned");
  EXPECT_TRUE(file.HasKey("hash_key"));
  EXPECT_FALSE(Connector::Instance->sfs);
}

}  // namespace
}  // namespace varnock::test
