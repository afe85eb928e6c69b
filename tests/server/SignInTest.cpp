#include "server/Secrets.h"
#include "support/ServerRig.h"
#include "support/TempFolder.h"

namespace varnock::test {
namespace {

using net::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

Object Updated(Peer& peer, Object data) {
  peer.Clear();
  peer.Command(1600, std::move(data));
  return peer.Last(1803).GetObject("profile");
}

TEST(SignIn, AnUnknownTokenMakesANewGuestWhoseTokenIsNotStored) {
  const TempFolder folder;
  std::string token;
  {
    ServerRig rig(1, folder.Path());
    Peer& peer = rig.Connect();
    peer.Send(LoginMessage({{"utoken", "' OR 1=1 --"}}));
    EXPECT_EQ(peer.lines.at(0), net::Decode(R"({"event":"login","user":1})"));
    EXPECT_EQ(peer.replies.at(0).room, std::nullopt);
    Object profile = peer.Last(1801).GetObject("profile");
    token = profile.GetString("token");
    profile.Remove("token");
    EXPECT_EQ(profile, net::Decode(R"({"playerId":"1","name":"Player1","lastLogin":0,"avatar":1,
                                       "pot":100000,"isGuest":true,"gold":10,"level":1})"));
  }
  const std::string stored = ReadFile(folder.Path() / server::Accounts::kFileName);
  EXPECT_THAT(stored, HasSubstr(server::Digest(token)));
  EXPECT_THAT(stored, Not(HasSubstr(token)));
}

TEST(SignIn, ANewAccountTakesTheLoginsNameAndAvatarAndAKnownTokenIgnoresThem) {
  ServerRig rig;
  const struct {
    Object params;
    const char* name;  // None for "Player" and the number.
    int avatar;
  } cases[] = {{{{"utoken", "lost"}, {"name", "Asha"}, {"avatar", "4"}}, "Asha", 4},
               {{{"utoken", "lost"}, {"name", "a\nb\x7f"}, {"avatar", "-1"}}, "ab", -1},
               {{{"name", "Ravi"}, {"avatar", "999"}}, "Ravi", 999},
               {{{"username", "Zoë"}, {"name", "Ravi"}, {"avatar", "2"}}, "Zoë", 2},
               {{{"utoken", "lost"}, {"name", "\n"}, {"avatar", "1000"}}, nullptr, 1},
               {{{"username", "\u00a0\u00a0\u00a0"}}, nullptr, 1},
               {{{"username", "\u200b\u3000"}, {"name", "\u00a0Ravi\u2060"}}, "Ravi", 1},
               {{{"username", "\ufeffZo\u00a0ë\u202f"}}, "Zo\u00a0ë", 1},
               {{{"utoken", "lost"}, {"avatar", "-2"}}, nullptr, 1},
               {{{"utoken", "lost"}, {"avatar", "4x"}}, nullptr, 1},
               {{{"utoken", "lost"}, {"avatar", 4}}, nullptr, 1}};
  for (const auto& [params, name, avatar] : cases) {
    Peer& peer = rig.Connect();
    peer.Send(LoginMessage(params));
    const Object profile = peer.Last(1801).GetObject("profile");
    const std::string expected = name ? name : "Player" + profile.GetString("playerId");
    EXPECT_EQ(profile.GetString("name"), expected) << params;
    EXPECT_EQ(profile.GetInt("avatar"), avatar) << params;
  }

  const Peer& known = rig.SignIn("Asha");
  Peer& again = rig.Connect();
  again.Send(LoginMessage({{"utoken", known.token}, {"name", "Ravi"}, {"avatar", "4"}}));
  const Object profile = again.Last(1801).GetObject("profile");
  EXPECT_EQ(profile.GetString("playerId"), std::to_string(known.id));
  EXPECT_EQ(profile.GetString("name"), "Asha");
  EXPECT_EQ(profile.GetInt("avatar"), 1);
}

TEST(SignIn, AWrongZoneOrKeyIsRefusedAndOnlyPingsAreAnswered) {
  ServerRig rig;
  for (const Object& login : {LoginMessage().Put("zone", "Other"), LoginMessage({{"appId", "x"}}),
                              LoginMessage({{"apiKey", 7}}), Object{{"op", "login"}}}) {
    Peer& peer = rig.Connect();
    peer.Send(login);
    peer.Join(server::kThreeCardRoom);
    peer.Command(1600);
    peer.Send({{"op", "ping"}});
    ASSERT_EQ(peer.lines.size(), 2U) << login;
    EXPECT_EQ(peer.lines[0].GetString("event"), "loginError");
    EXPECT_EQ(peer.lines[1].GetString("event"), "pong");
  }
}

TEST(SignIn, ASecondLoginClosesTheFirstAndALogoutEndsTheSession) {
  ServerRig rig;
  Peer& first = rig.SignIn("Asha");
  Peer& second = rig.SignInAgain(first);
  EXPECT_FALSE(first.IsConnected());
  EXPECT_EQ(Updated(second, {}).GetString("name"), "Asha");

  second.Clear();
  second.Send({{"op", "logout"}});
  second.Command(1600);
  EXPECT_THAT(second.lines, ElementsAre(Object{{"event", "logout"}}));
}

TEST(Profile, NamesLoseControlCharactersAndWhatShowsNothingAtTheirEndsAndAreCutToTwenty) {
  ServerRig rig;
  Peer& peer = rig.SignIn("Asha");
  const struct {
    const char* sent;
    const char* stored;
  } cases[] = {{"", "Asha"},
               {"\n\t", "Asha"},
               {"a\nb\x7f\u0085c", "abc"},
               {"'); DROP TABLE x;", "'); DROP TABLE x;"},
               {"ééééééééééééééééééé😀😀", "ééééééééééééééééééé😀"},
               {"\u00a0\u00a0\u00a0", "ééééééééééééééééééé😀"},
               {"\u00a0Zara\u200b\u3000", "Zara"},
               {"\u2060\u00ad\u200e", "Zara"},
               {"\u00a0ééééééééééééééééééé\u00a0😀", "ééééééééééééééééééé"}};
  for (const auto& name : cases) {
    EXPECT_EQ(Updated(peer, {{"name", name.sent}}).GetString("name"), name.stored);
  }
  EXPECT_EQ(Updated(peer, {{"avatar", 7}}).GetInt("avatar"), 7);
  EXPECT_EQ(Updated(peer, {{"avatar", 2147483647}}).GetInt("avatar"), 7);
}

TEST(Profile, OnlyTheTimedBonusChangesABalance) {
  ServerRig rig;
  Peer& peer = rig.SignIn();
  EXPECT_EQ(Updated(peer, {{"pot", 999999}}).GetInt("pot"), 100000);
  EXPECT_EQ(Updated(peer, {{"gold", 50}}).GetInt("gold"), 10);
  EXPECT_EQ(Updated(peer, {{"pot", 1000}}).GetInt("pot"), 101000);
  rig.Wait(58);
  Peer& again = rig.SignInAgain(peer);
  EXPECT_EQ(Updated(again, {{"pot", 1000}}).GetInt("pot"), 101000);
  rig.Wait(1);
  EXPECT_EQ(Updated(again, {{"pot", 1000}}).GetInt("pot"), 102000);
}

TEST(BadInput, ABrokenLineClosesOnlyItsConnectionAndAWrongCommandChangesNothing) {
  ServerRig rig;
  Peer& calm = rig.SignIn("Calm");
  for (const std::string& line :
       {std::string("{oops"), std::string("[]"), std::string(net::kMaxLineBytes + 1, ' ') + "{}"}) {
    Peer& peer = rig.SignIn();
    peer.SendLine(line);
    EXPECT_FALSE(peer.IsConnected());
  }
  for (const char* line : {"{}", R"({"op":7})", R"({"op":"dance"})", R"({"op":"join"})",
                           R"({"op":"request","name":"client_cmd","params":{"cmd":"1600"}})",
                           R"({"op":"leave","room":"Varnock"})"}) {
    calm.SendLine(line);
  }
  calm.Command(1600, {{"name", "Changed"}, {"avatar", "x"}});
  calm.Command(600, {{"lid", 1}});
  EXPECT_THAT(calm.lines, IsEmpty());
  EXPECT_EQ(Updated(calm, {}).GetString("name"), "Calm");
}

}  // namespace
}  // namespace varnock::test
