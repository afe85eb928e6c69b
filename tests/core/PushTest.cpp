/*
 * Drives push and local notifications through a fake Java bridge that records each call as text
 * and returns prepared answers. Launch data is read from the intent's JSON, while registration
 * results and messages come back through a GCMReceiver object in the scene. The tests therefore
 * play both sides: they check the outgoing call, then call the receiver as the platform would. A
 * last test runs without the fake bridge, where the same functions must do nothing.
 */
#include <gmock/gmock.h>

#include "core/profile/PlayerProfile.h"
#include "core/push/GCM.h"
#include "core/push/LocalNotificationManager.h"
#include "core/push/PushNotificationManager.h"
#include "core/startup/GameManager.h"
#include "foundation/native/Etcetera.h"
#include "foundation/util/Timestamps.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"

namespace varnock::test {
namespace {

namespace Push = PushNotificationManager;
namespace Local = LocalNotificationManager;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class PushTest : public EngineTest {
 protected:
  // Set in the constructor, so that the bridge can name the test's own folder before any test body
  // runs.
  PushTest() { java.answers["getCanonicalPath"] = folder.Path().string(); }

  static Ref<GCMReceiver> Receiver() { return Find("GCMReceiver")->Get<GCMReceiver>(); }

  FakeJava& java = UseFake<FakeJava>(platform::Get().java);
};

TEST_F(PushTest, TheLaunchDataComesFromTheIntent) {
  // A null section reads as no value, while the number 42 is handed out as the text "42".
  java.answers["getString"] =
      std::string(R"({"scene": "x", "scene_section": null, "room": 42, "un": "u"})");
  EXPECT_EQ(Push::LaunchSceneName(), "x");
  EXPECT_EQ(Push::LaunchSceneSection(), std::nullopt);
  EXPECT_EQ(Push::LaunchRoomName(), "42");
  EXPECT_EQ(Push::LaunchUserName(), "u");

  // Drops the room and the user name but keeps the scene, as the dump below shows. Each payload
  // that follows is empty, broken or not a JSON object, and none of them may replace the stored
  // notification.
  Push::ClearRoomOptions();
  for (const std::string payload : {"", "{broken", "[1]", "null"}) {
    java.answers["getString"] = payload;
    Push::CheckIfLaunchedViaNotification();
    EXPECT_EQ(Push::LaunchNotification()->Dump(), R"({"scene":"x","scene_section":null})");
  }

  // Here the JSON sits as text under "aps" and has to be parsed a second time.
  Push::HandleReceivedAtLaunchEvent({{"aps", R"({"scene": "y"})"}});
  EXPECT_EQ(Push::LaunchSceneName(), "y");
  Push::ClearLaunchNotification();
  Push::ClearRoomOptions();
  EXPECT_EQ(Push::LaunchSceneName(), std::nullopt);
}

TEST_F(PushTest, ThePlayerIsTaggedOnceTheIdsArrive) {
  PlayerProfile::PlayerId("p-17");
  // Two registrations must still give one set of tags, and none before the next frame.
  GameManager::RegisterOneSignal(false);
  GameManager::RegisterOneSignal(true);
  EXPECT_THAT(ServiceCalls("OneSignal", "tag"), IsEmpty());
  Step();

  std::vector<std::string> tags;
  for (const auto& tag : ServiceCalls("OneSignal", "tag")) {
    tags.push_back(tag.value("name", "") + "=" + tag.value("value", ""));
  }
  EXPECT_THAT(tags,
              ElementsAre("group_id=" + std::to_string(PlayerProfile::GroupId()), "pid=p-17"));
}

TEST_F(PushTest, ARegistrationAnswersThroughTheReceiver) {
  Push::Register();
  // Without senders the call carries an empty string. The id is not returned by the call but
  // arrives later through the receiver, so the token is still empty here.
  EXPECT_THAT(java.calls.back(), EndsWith(R"(.register(""))"));
  EXPECT_EQ(Push::GCMToken(), "");
  Etcetera::m_IsShowingNativePopup = true;
  Receiver()->OnRegistered("id-1");
  EXPECT_EQ(Push::NotificationIdentifier(), "id-1");
  EXPECT_FALSE(Etcetera::m_IsShowingNativePopup);

  java.failing = {"register", "unregister"};
  std::string failure;
  // A Java failure in Register does not reach the caller, and the error callback still waits for
  // the receiver. UnRegister lets the same kind of failure out as JavaError.
  Push::Register({}, [&](const std::string& errorId) { failure = errorId; });
  Receiver()->OnError("UNAVAILABLE");
  EXPECT_EQ(failure, "UNAVAILABLE");
  EXPECT_THROW(Push::UnRegister(), platform::JavaError);
  EXPECT_EQ(FindAll("GCMReceiver").size(), 1);
}

TEST_F(PushTest, MessagesReachTheListeners) {
  std::vector<std::string> heard;
  // The listener is held in a variable because Remove needs the same object that was added.
  const auto listener =
      Push::Listeners::Make([&](const JsonObject& message) { heard.push_back(message.Dump()); });
  Push::OnNotificationReceived().Add(listener);
  Receiver()->OnMessage(R"({"a": 1})");
  // Neither a null message nor a notice of deleted messages is passed on, and the last message
  // comes after the removal, so just one is heard.
  Receiver()->OnMessage("null");
  Receiver()->OnDeleteMessages("3");
  Push::OnNotificationReceived().Remove(listener);
  Receiver()->OnMessage(R"({"a": 2})");
  EXPECT_THAT(heard, ElementsAre(R"({"a":1})"));
}

TEST_F(PushTest, ALocalNotificationGoesToTheLibraryUnderTheGamesName) {
  // Moves the clock off the whole second. The timestamp below drops the fraction, so its target
  // lies 59.75 seconds ahead, and the delay is cut to 59.
  clock->Advance(0.25);
  Local::ScheduleNotification("Hi", 7200);
  EXPECT_THAT(java.calls,
              ElementsAre("com.orlosoftware.localnotification.plugin.library."
                          R"(LocalNotificationManager.createNotification(activity, "", )"
                          R"("ic_stat_onesignal_default", "Varnock", "Hi", "Hi", "Varnock", "Hi", )"
                          R"("Varnock", "Hi", "", 7200))"));

  Local::ScheduleNotification("Hi", Util::FromUnixTimestamp(Util::CurrentUTCTimestamp() + 60));
  EXPECT_THAT(java.calls.back(), EndsWith(", 59)"));

  java.calls.clear();
  // The old notifications are cleared before the new one is created; the other way round would
  // remove it at once.
  Local::SetupBasicNotifications();
  GCM::SetApplicationPaused();
  EXPECT_THAT(java.calls,
              ElementsAre(EndsWith(".clearAllNotifications(activity)"),
                          HasSubstr(".createNotification("), EndsWith(".setAppPaused()")));
}

TEST_F(PushTest, LocalNotificationsFailQuietly) {
  EXPECT_TRUE(GCM::ScheduleLocalNotification(1, "title", "text"));
  java.failing = {"createNotification", "clearAllNotifications"};
  EXPECT_FALSE(GCM::ScheduleLocalNotification(1, "title", "text"));
  Local::CancelAllNotification();

  // Without an activity no Java call is even tried, whereas the failures above came from calls
  // that were made.
  java.activity = nullptr;
  java.calls.clear();
  EXPECT_FALSE(GCM::ScheduleLocalNotification(1, "title", "text"));
  GCM::SetApplicationStarted();
  EXPECT_THAT(java.calls, IsEmpty());
}

using PushOnDesktopTest = EngineTest;

TEST_F(PushOnDesktopTest, NothingIsCalled) {
  Push::Register();
  Push::UnRegister();
  GCM::ShowToast("hello");
  EXPECT_FALSE(GCM::IsRegistered());
  EXPECT_EQ(GCM::GetRegistrationId(), std::nullopt);
  EXPECT_FALSE(GCM::ScheduleLocalNotification(1, "title", "text"));
  EXPECT_FALSE(Shows("GCMReceiver"));
}

}  // namespace
}  // namespace varnock::test
