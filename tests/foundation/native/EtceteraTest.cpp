/*
 * Calls the device helpers against a fake Java bridge and fake dialogs, and checks both their
 * answers and the calls they make. Without OnAndroid a test runs as on a desktop, where the
 * helpers give fixed empty answers. With it, a test scripts the answers by call name, lists the
 * calls that should fail and reads back the recorded calls. The dialog tests click through the
 * recorded alerts or let time pass.
 */
#include <gmock/gmock.h>

#include "foundation/native/DeviceFacts.h"
#include "foundation/native/Etcetera.h"
#include "foundation/native/Permissions.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"

namespace varnock::Etcetera {
namespace {

using test::FakeJava;
using testing::ElementsAre;
using testing::Pair;
using namespace std::string_literals;

class EtceteraTest : public test::EngineTest {
 protected:
  // Has to come before the helper under test is called, since it puts the fake bridge into the
  // platform.
  static FakeJava& OnAndroid() { return test::UseFake<FakeJava>(platform::Get().java); }

  test::FakeDialogs& dialogs = test::UseFake<test::FakeDialogs>(platform::Get().dialogs);
};

TEST_F(EtceteraTest, ADesktopGivesTheEmptyAnswers) {
  EXPECT_EQ(GetBundleVersion(), "");
  EXPECT_EQ(GetBundleVersionCode(), 0);
  EXPECT_EQ(GetLaunchNotificationData(), "");
  EXPECT_EQ(GetAndroidDeviceSDKCode(), -1);
  EXPECT_EQ(GetDefaultLanguage(), "");
  EXPECT_FALSE(IsFacebookAppInstalled());
  EXPECT_FALSE(CheckIfAccountPresent());
  // Without install data the parameters are not empty: they hold one default pair.
  EXPECT_THAT(GetInstallAttributionParams(), ElementsAre(Pair("pid", "NA")));
  EXPECT_NO_THROW(RequestAllPermissions());
}

TEST_F(EtceteraTest, EveryClickGoesToTheLatestAlertsCallback) {
  OnAndroid();
  std::vector<std::string> clicks;
  // This callback must never run, because the second alert replaces it before any click.
  ShowAlert("", "first", "Ok", [](const std::string&) { ADD_FAILURE(); });
  ShowAlert("", "second", "Yes", "No",
            [&](const std::string& button) { clicks.push_back(button); });
  // Set by hand so that the check below proves that a click clears it.
  m_IsShowingNativePopup = true;
  // A click on the first alert is handled by the second alert's callback.
  dialogs.alerts.at(0).onClick("Ok");
  dialogs.alerts.at(1).onClick("No");
  // An alert without a callback also replaces the earlier one, so its click adds nothing to the
  // list.
  ShowAlert("", "third", "Ok");
  dialogs.alerts.at(2).onClick("Ok");

  EXPECT_THAT(clicks, ElementsAre("Ok", "No"));
  EXPECT_THAT(dialogs.alerts.at(1).buttons, ElementsAre("Yes", "No"));
  EXPECT_FALSE(m_IsShowingNativePopup);
  EXPECT_EQ(dialogs.theme, THEME_DEVICE_DEFAULT_LIGHT);
  EXPECT_EQ(dialogs.immersiveCalls, 3);
}

TEST_F(EtceteraTest, AProgressDialogTimesOutOnlyWhileItIsShown) {
  const auto host = GameObject::Create("Host")->Add<Component>();
  int timeouts = 0;
  host->StartRoutine(ShowProgressDialog("", "Loading", 2, [&] { ++timeouts; }));
  EXPECT_EQ(dialogs.progress, "Loading");
  Run(2.1);
  EXPECT_EQ(dialogs.progress, std::nullopt);

  host->StartRoutine(ShowProgressDialog("", "Again", 2, [&] { ++timeouts; }));
  // Hiding the dialog cancels the effect of its timeout: the routine runs past 2 s, but the count
  // stays at 1.
  HideProgressDialog();
  Run(2.1);
  EXPECT_EQ(timeouts, 1);
}

TEST_F(EtceteraTest, TheVersionNameIsReadUntilItSucceedsAndTheCodeEveryTime) {
  FakeJava& java = OnAndroid();
  java.answers = {{"versionName", "1.2"s}, {"versionCode", 3}};
  java.failing = {"getPackageInfo"};
  // The failed read gives an empty text that is not remembered, so the next call tries again.
  EXPECT_EQ(GetBundleVersion(), "");

  java.failing.clear();
  java.calls.clear();
  // Two calls give "1.2" twice in a row, yet the calls recorded below show a single trip through
  // the bridge.
  EXPECT_EQ(GetBundleVersion() + GetBundleVersion(), "1.21.2");
  EXPECT_THAT(java.calls,
              ElementsAre("activity.getPackageManager()",
                          R"(getPackageManager.getPackageInfo("com.kestrune.varnock.play", 0))",
                          "getPackageInfo.versionName"));

  EXPECT_EQ(GetBundleVersionCode(), 3);
  java.answers["versionCode"] = 4;
  EXPECT_EQ(GetBundleVersionCode(), 4);
  java.failing = {"versionCode"};
  // The version code is asked for each time, and when that fails the last known value, 4, is
  // given.
  EXPECT_EQ(GetBundleVersionCode(), 4);
}

TEST_F(EtceteraTest, AChainStopsAtTheFirstNull) {
  FakeJava& java = OnAndroid();
  java.answers[R"(getExtras.getString("Notification_Data"))"] = "{}"s;
  EXPECT_EQ(GetLaunchNotificationData(), "{}");

  // An empty answer stands for a Java null, so getString must not be called on it.
  java.answers["getExtras"] = {};
  java.calls.clear();
  // A null on the phone gives no value, unlike the empty text on a desktop.
  EXPECT_EQ(GetLaunchNotificationData(), std::nullopt);
  EXPECT_THAT(java.calls, ElementsAre("activity.getIntent()", "getIntent.getExtras()"));
}

TEST_F(EtceteraTest, ReadsFactsAboutThePhone) {
  FakeJava& java = OnAndroid();
  // An app counts as absent when its launch intent is null; "present" has no scripted answer and
  // still counts as installed.
  java.answers = {{"android.os.Build$VERSION.SDK_INT", 31},
                  {"getLanguage", "hi"s},
                  {R"(getPackageManager.getLaunchIntentForPackage("absent"))", {}},
                  {"getReferrer", R"({"pid": "friend", "c": "spring"})"s}};
  EXPECT_EQ(GetAndroidDeviceSDKCode(), 31);
  EXPECT_EQ(GetDefaultLanguage(), "hi");
  EXPECT_TRUE(Util::CheckIfAndroidAppIsInstalled("present"));
  EXPECT_FALSE(Orlo::Util::IsAppInstalled("absent"));
  EXPECT_THAT(GetInstallAttributionParams(),
              ElementsAre(Pair("c", "spring"), Pair("pid", "friend")));
  // A referrer that is not JSON gives the same default as no referrer at all.
  java.answers["getReferrer"] = "utm_source=not_json"s;
  EXPECT_THAT(GetInstallAttributionParams(), ElementsAre(Pair("pid", "NA")));
}

TEST_F(EtceteraTest, KeepsTheFirstGoogleAccount) {
  // Account a has another type, b matches although its type is in capitals, and c comes too late
  // to be chosen.
  OnAndroid().answers = {{"getCanonicalPath", folder.Path().string()},
                         {"getAccounts", std::vector{FakeJava::Object("a"), FakeJava::Object("b"),
                                                     FakeJava::Object("c")}},
                         {"a.type", "org.example"s},
                         {"b.type", "COM.Google"s},
                         {"b.name", "asha@example.com"s},
                         {"c.type", "com.google"s}};
  EXPECT_TRUE(CheckIfAccountPresent());
  // Passing an empty text must not lose the address that was found.
  AccountEmail("");
  EXPECT_EQ(AccountEmail(), "asha@example.com");
}

TEST_F(EtceteraTest, RequestsOnlyThePermissionsThatAreMissing) {
  FakeJava& java = OnAndroid();
  // The short key answers for every permission, and the key with the full call overrides it for
  // WAKE_LOCK alone.
  java.answers = {{"checkSelfPermission", PERMISSION_GRANTED},
                  {"android.support.v4.content.ContextCompat.checkSelfPermission(activity, "
                   "\"android.permission.WAKE_LOCK\")",
                   PERMISSION_DENIED}};
  RequestBasicPermissions();
  EXPECT_EQ(java.calls.back(),
            "android.support.v4.app.ActivityCompat.requestPermissions(activity, "
            "[\"android.permission.WAKE_LOCK\"], 123)");
  EXPECT_THAT(Permissions::DENIED_PERMISSIONS(), ElementsAre(Permissions::WAKE_LOCK));
  EXPECT_TRUE(Permissions::IsGranted(Permissions::INTERNET));

  java.calls.clear();
  RequestAcctPermissions();
  // The one call is the check; a permission that is already granted must not lead to a request.
  EXPECT_EQ(java.calls.size(), 1u);

  // Without an activity nothing can be checked, so the permission counts as denied.
  java.activity = nullptr;
  EXPECT_TRUE(IsAnyPermissionDenied({Permissions::INTERNET}));
}

TEST_F(EtceteraTest, TheTimeZoneRoundsHalvesAwayFromZero) {
  // The result has one decimal: 345 minutes are 5.75 hours and give 5.8, and -345 gives -5.8, not
  // -5.7.
  for (const auto& [minutes, hours] : {std::pair{330, 5.5}, {345, 5.8}, {-345, -5.8}}) {
    clock->SetUtcOffset(minutes * 60);
    EXPECT_DOUBLE_EQ(Util::GetTimeZone(), hours);
  }
}

}  // namespace
}  // namespace varnock::Etcetera
