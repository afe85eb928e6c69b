/*
 * These tests follow the player from the splash screen through the first-run popup and login to
 * the home screen, and on through lost connections, refusals and logouts. Most run against a
 * scripted server on a fake clock, so a delay is checked by running a fixed amount of time. A few
 * start a real server process and switch to the system clock. Tests that launch twice quit and
 * destroy the first game before the next one opens the same data folder. The two parameterised
 * suites at the end cover spoilt saved tokens and names typed on the first run.
 */
#include <fmt/format.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "foundation/storage/ROTSecuredLocalStorage.h"
#include "home/HomeTest.h"
#include "platform/Platform.h"
#include "support/ChildProcess.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace varnock::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using SignInFlow = HomeTest;

// varnock-server on a free port of the loopback address, with a data folder of its own.
class OwnServer {
 public:
  // Port 0 lets the system pick a free port, so servers running side by side do not clash.
  OwnServer() : process_("varnock-server", {"--port", "0", "--data-dir", folder_.Path()}) {
    // Reading blocks until the server reports its address, so a client cannot connect too early.
    // The port is whatever follows the last colon: a line ending in ":40123" gives 40123.
    const std::string ready = process_.ReadLine().value();
    address = {"127.0.0.1", std::stoi(ready.substr(ready.rfind(':') + 1))};
  }
  ~OwnServer() {
    // The server must treat the signal as a normal stop and exit with 0. Waiting here also ensures
    // that it is done with its folder before that is removed.
    process_.Signal(SIGTERM);
    EXPECT_EQ(process_.Wait(), 0);
  }

  ServerAddress address;

 private:
  // The folder is declared first because the process needs its path at the start and must be gone
  // before it is deleted.
  TempFolder folder_;
  ChildProcess process_;
};

TEST_F(SignInFlow, SplashCountsItsDotsThenOpensTheHomeScreen) {
  Launch();
  // Starting half a step in places each sample midway between two changes, away from the edge
  // where a label could go either way. Ten steps of 0.3 seconds end at 3.15 seconds, when the home
  // screen must be open.
  Run(0.15);
  for (const int dots : {0, 0, 1, 2, 3, 0, 1, 2, 3, 0}) {
    EXPECT_EQ(TextOf("lbl_Loading"), "Loading" + std::string(dots, '.'));
    Run(0.3);
  }
  EXPECT_EQ(CurrentScene(), kMainScene);
}

TEST_F(SignInFlow, FirstRunAsksForAProfileAndTheSecondRunKeepsIt) {
  Launch();
  Overhear({"//Signup_01_b_ChangeName", "//Signup_01_c_ChangeProfilePic"});
  TapWhenReady("m_PlayerInput");
  // The proposed name is letters followed by a number from 1000 to 9999.
  EXPECT_THAT(TextInput::Selected()->Value(), MatchesRegex("[A-Za-z]+[1-9][0-9]{3}"));
  // Back must not get the player past this popup: the header stays hidden.
  Back();
  EXPECT_FALSE(Shows("m_HUD_Top"));

  const std::pair<const char*, const char*> refusals[] = {
      {"", "Please enter a name!"},
      {"   ", "Please enter a name!"},
      {"Éé", "Name must be more than 3 characters!"}};
  for (const auto& [name, message] : refusals) {
    PassFirstRun(name);
    EXPECT_EQ(TextOf("lbl_AlertMsg"), message);
    // The field stays selected after a refusal, so the player can type again at once.
    EXPECT_EQ(TextInput::Selected(), Find("m_PlayerInput")->Get<TextInput>());
    Run(2.1);
    EXPECT_FALSE(Shows("lbl_AlertMsg"));
  }

  // The next index always differs from the proposed one, with 15 wrapping round to 0, so the tap
  // is a real change.
  const std::string avatar = PlayerProfile::AvatarSprite((PlayerProfile::AvatarIndex() + 1) % 16);
  Tap("Tile_" + avatar);
  EXPECT_THAT(FindAll("SelecteBg"), ElementsAre(Find("Tile_" + avatar + "/SelecteBg")));
  GoHome("Zoë");
  // Each change is reported once, although four names were tried.
  EXPECT_THAT(topics, ElementsAre("//Signup_01_b_ChangeName", "//Signup_01_c_ChangeProfilePic"));

  Quit();
  game.reset();
  Launch();
  Run(6);
  EXPECT_TRUE(CanTap("m_PlayWithComButton"));
  EXPECT_EQ(TextOf("PlayerName"), "Zoë");
  EXPECT_EQ(SpriteOf("sprt_CharacterIcon"), avatar);
}

// One data folder, first with the built-in server and then with a server that never saw its token.
TEST_F(SignInFlow, AServerThatDoesNotKnowTheTokenKeepsThePlayersNameAndAvatar) {
  Launch();
  const std::string avatar = PlayerProfile::AvatarSprite(4);
  TapWhenReady("Tile_" + avatar);
  GoHome("Asha");
  Quit();
  game.reset();

  // The server is declared outside the game's lifetime and stops when the test ends, which is why
  // the game is shut down explicitly below.
  const OwnServer other;
  Launch({.server = other.address});
  // The server is a separate process running in real time, so the fake clock has to go. The wait
  // of 30 seconds is an upper limit, not a delay.
  platform::Get().clock = std::make_shared<platform::SystemClock>();
  Until([] { return CanTap("m_PlayWithComButton"); }, 30);
  EXPECT_EQ(TextOf("PlayerName"), "Asha");
  EXPECT_EQ(SpriteOf("sprt_CharacterIcon"), avatar);

  Quit();
  game.reset();
}

TEST_F(SignInFlow, EnterOnTheUntouchedFirstRunProposalKeepsIt) {
  Launch();
  Overhear({"//Signup_01_b_ChangeName"});
  Until([] { return Shows("m_PlayerInput"); });
  const std::string proposal = TextInput::Selected()->Value();
  EXPECT_THAT(proposal, MatchesRegex("[A-Za-z]+[1-9][0-9]{3}"));
  // Confirming the proposal stores it but does not count as a change of name, so no topic is
  // heard.
  PressKey(Key::Enter);
  EXPECT_EQ(PlayerProfile::PlayerName(), proposal);
  EXPECT_TRUE(topics.empty());
}

TEST_F(SignInFlow, ALongNameInTheFirstRunFieldStaysClearOfThePencil) {
  Launch();
  TapWhenReady("m_PlayerInput");
  // W is among the widest letters, which makes this a hard case for the space before the pencil.
  Type("WWWWWWWWWWWWW");
  Run(0.1);
  const Rect name = Find("m_PlayerInput/Label")->Get<Label>()->WorldBounds();
  const Rect pencil = Find("m_PlayerInput/Pencil")->Get<Sprite>()->WorldBounds();
  EXPECT_LT(name.max.x, pencil.min.x);
}

TEST_F(SignInFlow, AcceptingEveryProposalLeadsToTheTutorial) {
  Launch();
  AddEmptyScene(kTrickGameScene);
  Overhear({"//Signup_01_b_ChangeName", "//Signup_01_c_ChangeProfilePic", "//Home_GameStart"});
  TapWhenReady("m_CloseButton");
  TapWhenReady("m_YesButton");
  // Both updates go out even though nothing was changed, while neither change topic is reported.
  EXPECT_EQ(server.Commands(1600).size(), 2);
  EXPECT_EQ(CurrentScene(), kTrickGameScene);
  EXPECT_TRUE(PlayerProfile::isTutorialMode);
  EXPECT_THAT(topics, ElementsAre(R"(//Home_GameStart{"gcount":"1"})"));
}

TEST_F(SignInFlow, GameOptionOpensItsTableOnceAfterTheFirstRunPopup) {
  Launch({.game = "war"});
  AddEmptyScene(kWarScene);
  // Six seconds is ample for the table to open, so it is the popup that holds it back.
  Run(6);
  EXPECT_EQ(CurrentScene(), kMainScene);
  PassFirstRun();
  UntilScene(kWarScene, 1);
  Run(1);

  // The option has been used up: coming back to the home screen must not open the table again,
  // even after a lost connection.
  server.Cut();
  Open(kMainScene);
  TapWhenReady("m_NoButton");
  EXPECT_EQ(CurrentScene(), kMainScene);

  Quit();
  game.reset();
  // The profile now exists, so no popup stands in the way and the table opens directly.
  Launch({.game = "clash"});
  AddEmptyScene(kClashScene);
  UntilScene(kClashScene, 4);
}

TEST_F(SignInFlow, RepliesFillTheHeaderAndAReturnNeedsNoLogin) {
  OpenHome();
  EXPECT_FALSE(Shows("m_HUD_Bottom"));
  // A login reply may also name a table to rejoin, and that is kept for the game to pick up.
  AnswerLogin({{"mode", 2}, {"room", "Varnock"}, {"tableId", "t9"}});
  EXPECT_EQ(TextOf("lbl_ChipsCount"), "2,500");
  EXPECT_EQ(Settings::autoJoinData.value().tableId, "t9");

  Answer(1803, {{"profile", Profile(150000)}});
  // A reply without a profile leaves the balance alone. Neither of these two replies names a
  // table, so the stored mode falls back to -1.
  Answer(1803);
  EXPECT_EQ(TextOf("lbl_ChipsCount"), "1.5 La");
  EXPECT_EQ(Settings::autoJoinData.value().mode, -1);
  // A balance that is not a number causes an error, and the old value of 150,000 must survive it.
  Answer(1803, {{"profile", net::Object{{"pot", "lots"}}}});
  TakeErrors();
  EXPECT_EQ(PlayerProfile::CurrentChips(), 150000);

  PlayerProfile::isNeedToShowRateUsFromHome = true;
  Open(kTrickHomeScene);
  EXPECT_TRUE(CanTap("m_PlayWithComButton"));
  Run(3.1);
  EXPECT_TRUE(CanTap("m_RateUsButton"));
  // The scene was opened a second time on the same connection, so one login is all the server saw.
  EXPECT_EQ(server.Ops("login").size(), 1);
}

TEST_F(SignInFlow, AServerThatIsDownIsReportedUntilItIsBack) {
  // The server must be down before the scene opens, so that the very first attempt fails.
  server.isUp = false;
  OpenHome();
  Until("Connection failed!", 1);
  // At first only the failure is shown; the alert that lets the player try again follows within
  // about three seconds.
  EXPECT_FALSE(Shows("m_ReConnectButton"));
  Until("Connection Lost", 3.1);

  server.isUp = true;
  // Closing the alert starts a new attempt, which now succeeds.
  Tap("m_OkButton");
  AnswerLogin();
  EXPECT_EQ(CurrentScene(), kTrickHomeScene);
  EXPECT_TRUE(CanTap("m_PlayWithComButton"));
}

TEST_F(SignInFlow, NoInternetARefusedLoginAndALogoutOfferTheReconnectButton) {
  server.isUp = false;
  OpenHome();
  Overhear({"//Reconnect_Popup_01_Shown"});
  auto& device = UseFake<FakeDevice>(platform::Get().device);
  device.isReachable = false;
  Open(kMainScene);
  Until("You are not connected to the internet!", 1);
  // What was heard while offline is dropped, so the final list covers only the refused login and
  // the logout.
  topics.clear();

  device.isReachable = server.isUp = true;
  // The scripted server now leaves the login unconfirmed, so the test can send the refusal itself.
  server.confirms = false;
  Tap("m_ReConnectButton");
  Until("Logging In", 1);
  EXPECT_FALSE(Shows("m_ReConnectButton"));
  server.Send({{"event", "loginError"}, {"errorCode", 1}, {"errorMessage", "No"}});
  // The wait is long enough for a repeated report to show up; the list at the end allows just one
  // for this failure.
  Run(7);

  server.confirms = true;
  Tap("m_ReConnectButton");
  AnswerLogin();
  server.Send({{"event", "logout"}});
  // A logout offers the same button, and signing in again works without leaving the screen.
  TapWhenReady("m_ReConnectButton", 1);
  AnswerLogin();
  EXPECT_TRUE(CanTap("m_PlayWithComButton"));
  EXPECT_THAT(topics, ElementsAre(R"(//Reconnect_Popup_01_Shown{"Reason":"login failed"})",
                                  R"(//Reconnect_Popup_01_Shown{"Reason":"logout"})"));
}

TEST_F(SignInFlow, AReasonIsShownOnceAndDoesNotEndTheWatchdog) {
  OpenSignedInHome();
  Answer(799, {{"reason", 403}});
  // Four seconds is longer than the 3.1 allowed for noticing a lost connection, so a watchdog that
  // misfired would have replaced the message.
  Run(4);
  EXPECT_EQ(CurrentScene(), kTrickHomeScene);
  EXPECT_EQ(TextOf("lbl_Msg"), "Table Full,\nCould not join.");
  Tap("m_OkButton");
  server.Cut();
  // The watchdog still works after the reason has been shown and closed.
  Until("Connection Lost", 3.1);
  Tap("m_OkButton");
  AnswerLogin();
  // A reason that was kept would open its alert again after this new login.
  EXPECT_FALSE(Shows("alertPopupScript"));
}

TEST_F(SignInFlow, ListenersThatOutliveTheScreenKeepToSharedState) {
  OpenSignedInHome();
  Open(kEmptyScene);
  // Set by hand so that the replies below have something to clear.
  Settings::isPrivate = true;
  Answer(1803, {{"profile", Profile(77)}});
  Answer(1804);
  Answer(1805, {{"mode", 1}, {"room", "Varnock"}, {"tableId", "t9"}});
  // Joining a found table takes two seconds, so by now a listener still tied to the old screen
  // would have changed the scene.
  Run(3);
  EXPECT_EQ(CurrentScene(), kEmptyScene);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 77);
  EXPECT_EQ(Settings::autoJoinData.value().tableId, "t9");
  EXPECT_FALSE(Settings::isPrivate);

  // Even with no home screen, a reason still reaches the player.
  Answer(799, {{"reason", 404}});
  Until("Could not Join Table.", 1);
}

// One case of the suite below: which link is used and how long the saved token is.
struct SpoiltToken {
  bool overTcp;
  std::size_t bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints it in place of the raw bytes of
// the struct.
void PrintTo(const SpoiltToken& token, std::ostream* out) {
  *out << token.bytes << " bytes " << (token.overTcp ? "over TCP" : "to the built-in server");
}

class SavedTokenTooLong : public HomeTest, public testing::WithParamInterface<SpoiltToken> {};

// A save spoilt so that its token is far longer than any that a server issues. A login that held it
// would be closed: on either link past the 64 KiB of any line, and over TCP past the 4 KiB that a
// connection may send before it signs in.
TEST_P(SavedTokenTooLong, IsLeftOutAndThePlayerSignsInAsANewGuestUnderTheSavedNameAndAvatar) {
  const auto [overTcp, tokenBytes] = GetParam();
  const nlohmann::json saved = {{"player_name", "Asha"},
                                {"player_index", 4},
                                {"player_token", std::string(tokenBytes, 'f')},
                                {"is_profile_init", 1},
                                {"is_show_welcome_tutorial", 1}};
  // The save is stored as ROT47 text and has to be in place before the launch that reads it.
  WriteFile(SaveIn(folder.Path()), ROTSecuredLocalStorage::ROT47(saved.dump()));

  // A process is started only for the TCP case. It is declared here so that it outlives the game,
  // which is reset at the end of the test.
  std::optional<OwnServer> remote;
  if (overTcp) {
    remote.emplace();
    Launch({.server = remote->address});
    // As above, a real server needs real time.
    platform::Get().clock = std::make_shared<platform::SystemClock>();
  } else {
    Launch();
  }
  Until([] { return CanTap("m_PlayWithComButton"); }, 30);
  EXPECT_EQ(TextOf("PlayerName"), "Asha");
  EXPECT_EQ(SpriteOf("sprt_CharacterIcon"), PlayerProfile::AvatarSprite(4));
  // The saved token also consists of hex digits, so it is the length of 32 that shows a new one
  // was issued.
  EXPECT_THAT(PlayerProfile::token(), MatchesRegex("[0-9a-f]{32}"));
  // Leaving the token out is reported as an error, which the test has to expect.
  ExpectError(fmt::format("the saved token is {} bytes long", tokenBytes));
  Quit();
  game.reset();
}

INSTANTIATE_TEST_SUITE_P(EachLink, SavedTokenTooLong,
                         testing::Values(SpoiltToken{false, 70'000}, SpoiltToken{true, 4'000}),
                         [](const auto& each) {
                           // Test names may hold only letters, digits and underscores, so this
                           // gives BuiltInOf70000 and TcpOf4000.
                           return fmt::format("{}Of{}", each.param.overTcp ? "Tcp" : "BuiltIn",
                                              each.param.bytes);
                         });

// Exactly one of the last two fields is set: the name as stored, or the message shown on refusal.
struct TypedName {
  const char* typed;
  // None for a name that is refused.
  const char* stored;
  const char* refusal;
};

// As JSON text in ASCII, so that the test's name shows what draws nothing.
void PrintTo(const TypedName& name, std::ostream* out) {
  *out << nlohmann::json(name.typed).dump(-1, ' ', true);
}

// Each case gets a fresh game and data folder, so a name stored by one cannot affect the next.
class FirstRunTyping : public HomeTest, public testing::WithParamInterface<TypedName> {};

// Typed at once on the first-run popup, key by key as a keyboard sends them, and confirmed with
// Enter.
TEST_P(FirstRunTyping, GivesTheNameAsTypedWithoutTheSpacesAround) {
  const auto& [typed, stored, refusal] = GetParam();
  Launch();
  Until([] { return Shows("m_PlayerInput"); });
  // Nothing is tapped first: the proposal is already selected, so the first key replaces it.
  TypeKeyByKey(typed);
  PressKey(Key::Enter);
  if (stored) {
    EXPECT_FALSE(Shows("avatarNickNameScript"));
    EXPECT_EQ(PlayerProfile::PlayerName(), stored);
    EXPECT_EQ(TextOf("PlayerName"), stored);
  } else {
    EXPECT_EQ(TextOf("lbl_AlertMsg"), refusal);
    // A refused name must leave the profile unset, or the next start would skip the popup.
    EXPECT_FALSE(PlayerProfile::isProfileInit());
  }
}

// Trimming comes first, then counting, and three visible characters are the minimum. "A" and "B"
// with two invisible characters between them count as two, and so do four regional letters, which
// form two flags. "Al" plus one flag makes three, as does "Al" plus a family of three people
// linked by joiners. Those joiners are kept in the stored name, because removing them would split
// the family into separate figures.
INSTANTIATE_TEST_SUITE_P(
    Names, FirstRunTyping,
    testing::Values(TypedName{"Asha", "Asha", nullptr}, TypedName{"Zoë", "Zoë", nullptr},
                    TypedName{"  Asha ", "Asha", nullptr},
                    TypedName{"  Al  ", nullptr, "Name must be more than 3 characters!"},
                    // What shows nothing is trimmed and does not count.
                    TypedName{"\u00a0Zara\u00a0", "Zara", nullptr},
                    TypedName{"\u3000\u200bAsha\u2028\u2060", "Asha", nullptr},
                    TypedName{"\u00a0\u00a0\u00a0", nullptr, "Please enter a name!"},
                    TypedName{"\u200b\u00ad\ufeff\u202e", nullptr, "Please enter a name!"},
                    TypedName{"Al\u00a0", nullptr, "Name must be more than 3 characters!"},
                    TypedName{"\u200bA\u200b\u200b", nullptr,
                              "Name must be more than 3 characters!"},
                    TypedName{"A\u200b\u200dB", nullptr, "Name must be more than 3 characters!"},
                    // What Unicode says draws nothing, and marks with nothing under them.
                    TypedName{"\u180e\u180e\u180e", nullptr, "Please enter a name!"},
                    TypedName{"\u034f\u034f\u034f", nullptr, "Please enter a name!"},
                    TypedName{"\ufe0f\ufe0f\ufe0f", nullptr, "Please enter a name!"},
                    TypedName{"\u061c\u061c\u061c", nullptr, "Please enter a name!"},
                    TypedName{"\u17b4\u17b4\u17b4", nullptr, "Please enter a name!"},
                    TypedName{"\U0001d173\U0001d173\U0001d173", nullptr, "Please enter a name!"},
                    TypedName{"\U000e0041\U000e0042\U000e0043", nullptr, "Please enter a name!"},
                    TypedName{"\u0301\u0301\u0301", nullptr, "Please enter a name!"},
                    // Each character counts once as a reader sees it, with its marks or joiners.
                    TypedName{"Al\u0301", nullptr, "Name must be more than 3 characters!"},
                    TypedName{"\U0001f1eb\U0001f1f7\U0001f1ee\U0001f1f9", nullptr,
                              "Name must be more than 3 characters!"},
                    TypedName{"Jose\u0301", "Jose\u0301", nullptr},
                    TypedName{"\u034f\u0301Jose\u0301\u180e", "Jose\u0301", nullptr},
                    TypedName{"Al\U0001f1eb\U0001f1f7", "Al\U0001f1eb\U0001f1f7", nullptr},
                    TypedName{"Al\U0001f468\u200d\U0001f469\u200d\U0001f467",
                              "Al\U0001f468\u200d\U0001f469\u200d\U0001f467", nullptr}));

}  // namespace
}  // namespace varnock::test
