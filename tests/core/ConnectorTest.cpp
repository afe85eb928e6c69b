/*
 * Exercises the connector against a scripted server: connecting, logging in, sending requests, and
 * turning incoming lines into local events for listeners. Listeners are grouped by namespace, and
 * the tests record who heard what in a shared list of notes, which also shows the order. The later
 * tests go through the game rooms, which join, listen and leave by way of the same connector.
 */
#include "core/connection/Connector.h"

#include <gmock/gmock.h>

#include "core/connection/GameRoom.h"
#include "core/startup/GameConfig.h"
#include "support/GameTest.h"

namespace varnock::test {
namespace {

using namespace Constant::LOCAL_EVENTS;
using testing::ElementsAre;
using testing::IsEmpty;

class ConnectorTest : public GameTest {
 protected:
  ConnectorTest() {
    LaunchScripted();
    LeaveOutHomeScreen();
    Open(kEmptyScene);
  }

  static Connector& connector() { return *Connector::Instance; }

  // The note is recorded before the extra action runs, so a listener that throws or disconnects
  // still counts as having heard the event.
  ListenerTable::Listener Noting(
      std::string note, std::function<void()> then = [] {}) {
    return [this, note, then](const net::Event&) {
      heard.push_back(note);
      then();
    };
  }

  void HearReplies(
      const std::string& space, std::function<void()> then = [] {}) {
    connector().AddActionListener(space, ON_ROOM_EXTENSION_RESPONSE,
                                  Noting(space, std::move(then)));
  }

  // Empties the list as it returns it, so each call reports everything heard since the list was
  // last emptied, including replies queued before the call.
  std::vector<std::string> WhoHearsAReply() {
    Reply(std::nullopt, {{"action", 1}});
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(ConnectorTest, ConnectsOnceAndKeepsAClientThatIsNotConnected) {
  for (const char* event : {ON_CONNECTION_FAILED, ON_CONNECTION_SUCCESS, ON_CONNECTION_LOST}) {
    connector().AddActionListener("HOME", event, Noting(event));
  }
  server.isUp = false;
  connector().connect();
  Step();
  // Disconnecting a client that never got through does not discard it, unlike disconnecting one
  // that is signed in.
  connector().disconnect();
  EXPECT_TRUE(connector().sfs);

  server.isUp = true;
  connector().connect("First");
  connector().connect("WhileConnecting");
  Step();
  connector().connect("WhileConnected");
  EXPECT_EQ(connector().GAME_ROOM_NAME, "First");
  // Two dials are the failed attempt and "First". Calls made while connecting or connected neither
  // dial again nor change the room name.
  EXPECT_EQ(server.dialled, 2);

  server.Cut();
  Step();
  EXPECT_TRUE(connector().sfs);
  EXPECT_THAT(heard, ElementsAre(ON_CONNECTION_FAILED, ON_CONNECTION_SUCCESS, ON_CONNECTION_LOST));
}

TEST_F(ConnectorTest, AListenerMayDropTheClientWithEventsStillQueued) {
  SignIn();
  HearReplies("HOME", [] { connector().disconnect(); });
  // Two replies are now waiting, this one and the one sent by WhoHearsAReply. The listener drops
  // the client on the first, so the second must reach nobody.
  server.Reply({{"action", 1}});
  EXPECT_THAT(WhoHearsAReply(), ElementsAre("HOME"));
  EXPECT_FALSE(connector().sfs);
}

TEST_F(ConnectorTest, ALoginCarriesTheTokenWithTheProfileOrElseTheName) {
  SignIn("Asha");
  PlayerProfile::token("secret");
  PlayerProfile::AvatarIndex(4);
  SendLogin();

  const net::Object options{{"appId", GameConfig::AppId()},
                            {"appVer", "1.0.1.0"},
                            {"pin", ""},
                            {"platform", "ANDROID"},
                            {"apiKey", GameConfig::ApiKey()}};
  const auto logins = server.Ops("login");
  // The first login was sent by SignIn before there was a token, so it carries the name as
  // "username". The second has the token, and with it the name and the avatar, whose index 4
  // travels as the string "4".
  EXPECT_EQ(logins.at(0).GetObject("params"),
            net::Object(options).Put("username", "Asha").Put("isGuest", true));
  EXPECT_EQ(logins.at(1).GetObject("params"),
            net::Object()
                .Put("utoken", "secret")
                .PutAll(options)
                .PutAll({{"name", "Asha"}, {"avatar", "4"}, {"isGuest", true}}));
}

TEST_F(ConnectorTest, RequestsGoToTheRoomJoinedLast) {
  SignIn();
  // Clears away the sign-in traffic, since the list below has to match every line in order.
  server.received.clear();
  // Sent before any room is joined, so its request has no "room", while the same kind of request
  // after the join names Varnock.
  connector().SendCommand(804);
  connector().joinRoom();
  Step();
  // The three objects are merged into one "data" in the order given, not sorted by key: z comes
  // before a.
  connector().SendCommand(600, {{"z", 1}, {"a", 2}}, {{"tid", "7"}}, {{"on", true}});
  // A recipient of 0 means everyone, so the message goes out without "to", whereas 18 is sent as
  // the addressee.
  connector().sendMessage("all", 5, 0);
  connector().sendMessage("you", 5, 18);

  using net::Decode;
  EXPECT_THAT(
      server.received,
      ElementsAre(Decode(R"({"op":"request","name":"client_cmd","params":{"cmd":804,"data":{}}})"),
                  Decode(R"({"op":"subscribe","group":"games"})"),
                  Decode(R"({"op":"join","room":"Varnock"})"),
                  Decode(R"({"op":"request","name":"client_cmd","room":"Varnock","params":
                                {"cmd":600,"data":{"z":1,"a":2,"tid":"7","on":true}}})"),
                  Decode(R"({"op":"message","message":"all","data":{"uid":5}})"),
                  Decode(R"({"op":"message","message":"you","data":{"uid":5},"to":18})")));
}

TEST_F(ConnectorTest, EachLineBecomesItsLocalEventOrNone) {
  SignIn();
  for (const char* event : {ON_LOGIN_FAILED, ON_LOGOUT, ON_ROOM_JOIN_ERROR, ON_ROOM_LEFT,
                            ON_ROOM_EXTENSION_RESPONSE, ON_PLAYER_READY}) {
    connector().AddActionListener("HOME", event, Noting(event));
  }
  const struct {
    const char* line;
    std::vector<std::string> events;
  } cases[] = {
      {R"({"event":"response","cmd":"701","params":{}})", {ON_ROOM_EXTENSION_RESPONSE}},
      {R"({"event":"response","cmd":"700","params":{}})", {ON_PLAYER_READY}},
      {R"({"event":"response","cmd":"702","params":{}})", {}},
      {R"({"event":"response","cmd":"seven","params":{}})", {}},
      {R"({"event":"userExit","room":"Varnock","user":1})", {ON_ROOM_LEFT}},
      {R"({"event":"userExit","room":"Varnock"})", {ON_ROOM_LEFT}},
      {R"({"event":"userExit","room":"Varnock","user":2})", {}},
      {R"({"event":"roomJoinError"})", {ON_ROOM_JOIN_ERROR}},
      {R"({"event":"loginError"})", {ON_LOGIN_FAILED}},
      {R"({"event":"logout"})", {ON_LOGOUT}},
  };
  // Response 700 has an event of its own, 701 is an ordinary reply, and an unknown or non-numeric
  // command is dropped quietly. An exit counts as leaving the room when it names user 1 or nobody,
  // but not when it names user 2.
  for (const auto& [line, events] : cases) {
    server.SendLine(line);
    Step();
    EXPECT_EQ(std::exchange(heard, {}), events) << line;
  }
}

TEST_F(ConnectorTest, NamespacesHearInTheOrderAddedAndANewOneTakesAFreedPlace) {
  SignIn();
  // The empty namespace is not registered, and the second "C" replaces the first listener without
  // moving it, which leaves C, A, B.
  for (const char* space : {"C", "", "A", "B", "C"}) HearReplies(space);
  EXPECT_THAT(WhoHearsAReply(), ElementsAre("C", "A", "B"));

  // Removing one event keeps the place of "C", but removing everything frees the place of "A". D
  // then moves into A's place, E goes to the end, and C returns to its own: C, D, B, E.
  connector().removeEventListener("C", ON_ROOM_EXTENSION_RESPONSE);
  connector().removeAllEventListeners("A");
  for (const char* space : {"D", "E", "C"}) HearReplies(space);
  EXPECT_THAT(WhoHearsAReply(), ElementsAre("C", "D", "B", "E"));
}

TEST_F(ConnectorTest, AListenerThatChangesTheTableIsTheLastToHear) {
  SignIn();
  HearReplies("A");
  HearReplies("B");
  // Adding a namespace, removing one or removing a listener each ends the dispatch, so B is not
  // reached. The order matters: the second change removes the "Other" that the first one added.
  const std::function<void()> changes[] = {
      [] { connector().AddActionListener("Other", ON_LOGOUT, nullptr); },
      [] { connector().removeAllEventListeners("Other"); },
      [] { connector().removeEventListener("A", ON_ROOM_EXTENSION_RESPONSE); },
  };
  for (const auto& change : changes) {
    HearReplies("A", change);
    EXPECT_THAT(WhoHearsAReply(), ElementsAre("A"));
  }

  // Removing something that was never there leaves the table unchanged, so the dispatch carries on
  // to B.
  HearReplies("A", [] { connector().removeEventListener("B", "neverAdded"); });
  EXPECT_THAT(WhoHearsAReply(), ElementsAre("A", "B"));
}

TEST_F(ConnectorTest, AListenerThatThrowsEndsOnlyThatDispatch) {
  SignIn();
  HearReplies("A", [this] {
    // Only the first reply finds exactly one note and throws. That costs B the first reply, but
    // the second one reaches both, hence A, A, B.
    if (heard.size() == 1) throw std::runtime_error("bad reply");
  });
  HearReplies("B");
  server.Reply({{"action", 1}});
  EXPECT_THAT(WhoHearsAReply(), ElementsAre("A", "A", "B"));
  ExpectError("bad reply");
}

TEST_F(ConnectorTest, ChatGoesToTheOneListenerSetLast) {
  SignIn();
  std::vector<Constant::ChatMessage> messages;
  connector().AddOnMessageListener([](const auto&) { FAIL(); });
  connector().AddOnMessageListener([&](const auto& message) { messages.push_back(message); });
  server.Chat("mine", 5, server.user);
  server.SendLine(R"({"event":"privateMessage","sender":9,"message":"psst","data":{"uid":6}})");
  Step();

  using testing::FieldsAre;
  // The two flags are private and own, in that order: the first message came from the signed-in
  // user to the room, the second from user 9 in private.
  EXPECT_THAT(messages,
              ElementsAre(FieldsAre("mine", false, true, 5), FieldsAre("psst", true, false, 6)));
}

TEST_F(ConnectorTest, LeavingARoomDropsItsListenersAndGoesHome) {
  SignIn();
  EXPECT_FALSE(kWarRoom.GoHomeIfNoClient());
  kWarRoom.Join();
  kWarRoom.Listen(Noting("joined"), Noting("left"), Noting("reply"));
  connector().AddActionListener(kWarRoom.listenerSpace, ON_CONNECTION_LOST, Noting("lost"));
  connector().AddOnMessageListener([](const auto&) { FAIL(); });
  // Joining is answered in the same pass as the reply, so both notes appear together.
  EXPECT_THAT(WhoHearsAReply(), ElementsAre("joined", "reply"));

  kWarRoom.Leave();
  server.Chat("late", 5);
  // After Leave not even the "left" listener is called, and the chat listener, which would fail
  // the test, is gone too.
  EXPECT_THAT(WhoHearsAReply(), IsEmpty());
  EXPECT_EQ(server.Ops("leave").at(0).GetString("room"), "CardWar");
  EXPECT_EQ(CurrentScene(), "MainScene");

  server.Cut();
  Step();
  // Leave removes the listeners that Listen added, not the whole namespace, so the one added by
  // hand for a lost connection still hears it.
  EXPECT_THAT(heard, ElementsAre("lost"));
}

TEST_F(ConnectorTest, AGameLeftBeforeItsJoinIsAnsweredStillLeavesTheRoom) {
  SignIn("Asha");
  kTrickRoom.Join();
  // No step runs between Join and Leave, so the answer to the join is still outstanding. The leave
  // must reach the server all the same, or the player would remain in the room.
  kTrickRoom.Leave();
  Step(2);
  EXPECT_EQ(server.Ops("leave").at(0).GetString("room"), "Varnock");
  EXPECT_FALSE(connector().sfs->LastJoinedRoom());
}

TEST_F(ConnectorTest, AGameWithoutAClientGoesHome) {
  EXPECT_TRUE(kTrickRoom.GoHomeIfNoClient());
  kTrickRoom.Join();
  Step();
  EXPECT_EQ(CurrentScene(), "VN_MainScene");
}

}  // namespace
}  // namespace varnock::test
