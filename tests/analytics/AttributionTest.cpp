/*
 * Checks what the attribution services are given and what they hand back: push tokens, resolved
 * links, user ids and attribution values. Some tests call the managers directly, the others go
 * through Launch so that the tracker sets them up first. What arrives is read from the service
 * log, from the session source counter or from a listener's own count.
 */
#include "analytics/AnalyticsTest.h"
#include "analytics/attribution/AdjustManager.h"
#include "analytics/attribution/SingularManager.h"
#include "analytics/attribution/TestAdjust.h"

namespace varnock::test {
namespace {

using AttributionTest = AnalyticsTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(AttributionTest, TheSdkStartsOnceAndGetsOnlyRealTokens) {
  // Two empty tokens bring the object into being but register nothing. After the real token there
  // is still just one start, so the repeated calls did not start the SDK again.
  SingularManager::RegisterToken("");
  SingularManager::RegisterToken("");
  EXPECT_EQ(SingularManager::Instance()->gameObject()->name, "SingularSDKObject");
  EXPECT_EQ(ServiceCalls("Singular", "registerPush").size(), 0);

  SingularManager::RegisterToken("push-token");
  EXPECT_EQ(ServiceCalls("Singular", "start").size(), 1);
  EXPECT_EQ(ServiceCalls("Singular", "registerPush").size(), 1);
}

TEST_F(AttributionTest, AResolvedLinkBecomesTheSessionSource) {
  // The last link holds both words, "game" and "referral", and must count as a referral, so the
  // order in which the words are looked for matters. "poster" holds neither and falls back to the
  // launcher.
  const std::pair<const char*, const char*> cases[] = {{"", "launcher"},
                                                       {"poster", "launcher"},
                                                       {"a_game_invite", "game_link"},
                                                       {"referrer=7", "referral_link"},
                                                       {"game&referral", "referral_link"}};
  SingularManager::Init();
  for (const auto& [passthrough, source] : cases) {
    // Cleared for each case, or the source found for the case before could pass for this one's.
    Counters::SessionSrc.reset();
    platform::Get().attribution->onLinkResolved({.passthrough = passthrough});
    Counters::SetSessionSrc("");
    EXPECT_EQ(Counters::SessionSrc, source) << passthrough;
  }
}

TEST_F(AttributionTest, TheManagersOutliveScenesAndNoKeyIsWrittenDown) {
  Launch();
  engine->AddScene("Next", [](Ref<GameObject>) {});
  LoadScene("Next");
  Step(2);
  Tracker::SetUserId("player-7");

  for (const char* name : {"GameAnalyticsEventTracker", "AdjustManager", "SingularSDKObject"}) {
    EXPECT_TRUE(Shows(name)) << name;
  }
  EXPECT_EQ(ServiceCalls("", "userId").size(), 2);
  // The log is searched as plain text, so a key would be found in whichever field it had ended up.
  const std::string log = ReadFile(folder.Path() / platform::ServiceLog::kFileName);
  for (const char* key :
       {"amplitudeApiKey", "adjustApiKey", "singularSdkKey", "singularSdkSecret"}) {
    EXPECT_THAT(log, Not(HasSubstr(platform::Setting(key)))) << key;
  }
}

TEST_F(AttributionTest, AnAttributionReachesEachListenerOnce) {
  Launch();
  ForgetCalls();
  int calls = 0;
  const AdjustManager::Listeners counter{
      AdjustManager::ValuesCallbacks::Make([&](const JsonObject&) { ++calls; })};
  AdjustManager::Init(counter);
  // The same listener is added a second time on purpose: one Raise must still add just 1 to the
  // count.
  AdjustManager::Init(counter);

  const auto screen = GameObject::Create("TestAdjust")->Add<TestAdjust>();
  screen->InitButton = GameObject::Create("InitButton", screen);
  screen->StatusText = GameObject::Create("StatusText", screen)->Add<Label>();
  screen->InitButtonTap();
  EXPECT_EQ(screen->StatusText->text, "Initializing adjust");

  // One Raise reaches the counter, the screen, which writes the pair as a line of text, and the
  // tracker, which logs player_attr.
  AdjustManager::Instance()->OnAdjustAttrChanged.Raise({{"network", "organic"}});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(screen->StatusText->text, "Key = network, Value = organic\n");
  EXPECT_EQ(TakeEvents(), Names{"player_attr"});

  // A single removal is enough although the listener was added twice: the next Raise leaves the
  // count at 1.
  AdjustManager::RemoveListeners(counter);
  AdjustManager::Instance()->OnAdjustAttrChanged.Raise({});
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace varnock::test
