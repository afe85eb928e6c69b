/*
 * Exercises the player's profile and settings against a scripted server and a local store. The
 * first half reads and changes values, then looks at both ends: what reached the saved file and
 * which commands reached the server. The rest swaps in fakes of the device, the Java bridge and
 * the shell to observe vibrations and the support email. A fake has to be in place before the call
 * under test, because the results are read back from it.
 */
#include <gmock/gmock.h>

#include "core/device/SupportRequest.h"
#include "core/device/Vibrate.h"
#include "core/profile/Settings.h"
#include "foundation/storage/ROTSecuredLocalStorage.h"
#include "support/FakePlatform.h"
#include "support/GameTest.h"

namespace varnock::test {
namespace {

using namespace PlayerProfile;

class ProfileTest : public GameTest {
 protected:
  ProfileTest() { LaunchScripted(); }
};

TEST_F(ProfileTest, DefaultsAreSavedWhenFirstRead) {
  EXPECT_EQ(CurrentChips(), 100000);
  EXPECT_EQ(CurrentGolds(), 10);
  EXPECT_EQ(AvatarName(), "UserIcon_1");
  EXPECT_EQ(last_round_result(), "null");
  EXPECT_TRUE(Settings::IsMusicOn() && Settings::IsSoundFxOn() && IsShowRateUS());
  EXPECT_EQ(token(), "");
  EXPECT_EQ(totalGames(), 0);
  const int group = GroupId();
  Settings::IsMusicOn(false);
  EXPECT_FALSE(Settings::IsMusicOn());

  // Reading through a second store object shows what was really saved. The getters above wrote
  // their defaults, while reading an empty token or a game count of 0 left no key behind.
  const ROTSecuredLocalStorage file("Varnock");
  EXPECT_EQ(file.GetInt("total_chips"), 100000);
  EXPECT_EQ(file.GetString("group_id"), std::to_string(group));
  EXPECT_EQ(file.GetString("IS_MUSIC_ON"), "0");
  EXPECT_FALSE(file.HasKey("player_token") || file.HasKey("total_games"));
}

TEST_F(ProfileTest, TheServersProfileReplacesOursButNeverLosesTheAccount) {
  // The server's values are taken as they come: avatar -1 becomes "UserIcon_-1" and pot becomes
  // the chip count.
  parseSFSObject(net::Decode(R"({"playerId":"17", "token":"t", "name":"Asha", "lastLogin":99,
                                 "avatar":-1, "pot":5000, "isGuest":true, "gold":3, "level":2})"));
  EXPECT_EQ(std::tuple(PlayerName(), lastLogin(), AvatarName(), CurrentChips(), isGuest(),
                       CurrentGolds(), level()),
            std::tuple("Asha", 99, "UserIcon_-1", 5000, true, 3, 2));

  // The pot is not a number, so the parse throws, and the name that came with it must not have
  // been stored by then.
  EXPECT_THROW(parseSFSObject({{"token", "u"}, {"name", "Half"}, {"pot", "much"}}), net::BadData);
  EXPECT_EQ(PlayerName(), "Asha");

  // A missing id or token keeps the old one, but a missing pot counts as 0, so the chips drop from
  // 5000 to 0.
  parseSFSObject({{"name", "Ravi"}});
  EXPECT_EQ(std::tuple(PlayerId(), token(), PlayerName(), CurrentChips()),
            std::tuple("17", "t", "Ravi", 0));
}

TEST_F(ProfileTest, UpdatesGoToTheServerOnly) {
  SignIn("Asha");
  updateRemoteName();
  updateRemoteAvatar();
  updateRemotePot(1000);
  // The name goes out together with the avatar, while the other two updates carry one value each.
  EXPECT_THAT(server.Commands(1600),
              testing::ElementsAre(net::Object{{"avatar", 1}, {"name", "Asha"}},
                                   net::Object{{"avatar", 1}}, net::Object{{"pot", 1000}}));
  EXPECT_EQ(CurrentChips(), 100000);
}

TEST_F(ProfileTest, ATurnVibratesTwiceUnlessSwitchedOff) {
  const auto& device = UseFake<FakeDevice>(platform::Get().device);
  Settings::IsVibrationOn(false);
  Util::Vibrate();
  Util::Vibrate(9, 10);
  Settings::IsVibrationOn(true);

  // Counts add up over the calls. Of 10 seconds, 0.1 is too early, 0.3 gives the first vibration,
  // and 5, the halfway point, gives the second; 4.9 and 9 add none.
  const std::pair<float, int> vibrationsBy[] = {{0.1F, 0}, {0.3F, 1}, {4.9F, 1}, {5, 2}, {9, 2}};
  for (const auto& [elapsed, vibrations] : vibrationsBy) {
    Util::Vibrate(elapsed, 10);
    EXPECT_EQ(device.vibrations, vibrations) << elapsed;
  }
}

TEST_F(ProfileTest, TheSupportRequestDescribesTheDevice) {
  // The stores are opened before the fake bridge could be asked for their folder.
  Open(kEmptyScene);
  PlayerName("Asha");
  UseFake<FakeDevice>(platform::Get().device);
  UseFake<FakeJava>(platform::Get().java).answers = {{"versionName", std::string("2.5")},
                                                     {"versionCode", 7}};
  const auto& shell = UseFake<FakeShell>(platform::Get().shell);
  Etcetera::SendSupportRequest();

  const platform::Email& email = shell.emails.at(0);
  EXPECT_EQ(email.subject, "[Android] Varnock Support");
  EXPECT_THAT(email.body, testing::EndsWith(
                              "\nUser Name: Asha\nUTC TIME : 2025-01-15 12:00:00\nGame : Varnock\n"
                              "Version : V 2.5#7\nDevice Model : Test Phone\nDid : test-device\n"
                              "Graphics Memory Size : 512\nOperating System : Android 12\n"
                              "System Memory Size : 4096"));
}

TEST_F(ProfileTest, OnADesktopTheSupportRequestGivesTheBuiltInVersion) {
  const auto& shell = UseFake<FakeShell>(platform::Get().shell);
  Etcetera::SendSupportRequest();
  EXPECT_THAT(shell.emails.at(0).body, testing::HasSubstr("\nVersion : V 1.0.1.0#3\n"));
}

TEST_F(ProfileTest, ADamagedValueIsReportedOnceAndStartsOver) {
  GameStore().SetString("IS_SOUND_FX_ON", "loud");
  // 1 << 40 does not fit a 32-bit int, so the count reads as 0 instead of a cut-off number.
  GameStore().SetLong("total_games", 1LL << 40);
  EXPECT_TRUE(Settings::IsSoundFxOn());
  EXPECT_EQ(totalGames(), 0);
  ExpectError("saved value");
  EXPECT_TRUE(Settings::IsSoundFxOn());
  EXPECT_EQ(totalGames(), 0);
}

}  // namespace
}  // namespace varnock::test
