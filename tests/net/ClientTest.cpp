/*
 * Drives a client whose dialer comes from a scripted server, so a test decides what the server
 * says, when the link is cut and whether it is up. Events reach a test through Poll, and Drain
 * empties that queue. SignIn takes the client through Connect and Login, checking the single event
 * that each step yields. The tests then look at the events, at the requests the server recorded or
 * at the debug trace.
 */
#include "net/Client.h"

#include <gmock/gmock.h>

#include "support/ScriptedServer.h"

namespace varnock::net {
namespace {

using testing::ElementsAre;
using enum EventType;

class ClientTest : public testing::Test {
 protected:
  std::vector<EventType> Drain() {
    std::vector<EventType> types;
    while (const auto event = client.Poll()) types.push_back(event->type);
    return types;
  }

  void SignIn(ClientConfig config = {.zone = "Varnock"}) {
    client.Connect(std::move(config));
    EXPECT_TRUE(client.IsConnecting());
    EXPECT_THAT(Drain(), ElementsAre(Connection));
    client.Login({{"utoken", "secret"}});
    EXPECT_THAT(Drain(), ElementsAre(Login));
  }

  test::ScriptedServer server;
  // Built from the server's dialer, so it is declared after the server, and destroyed before it.
  Client client{server.Dialer()};
};

TEST_F(ClientTest, RequestsGoToTheRoomJoinedLastUntilItIsLeft) {
  SignIn();
  client.JoinRoom("Varnock");
  // An exit event for user 99 must not make the client forget the room: the next request still
  // carries it, and the one after LeaveRoom has none.
  server.Send({{"event", "userExit"}, {"room", "Varnock"}, {"user", 99}});
  Drain();
  client.Request("client_cmd", {{"cmd", 600}}, client.LastJoinedRoom());
  client.LeaveRoom("Varnock");
  client.Request("client_cmd", {{"cmd", 1601}}, client.LastJoinedRoom());

  EXPECT_THAT(
      server.Ops("request"),
      ElementsAre(
          Decode(R"({"op":"request","name":"client_cmd","room":"Varnock","params":{"cmd":600}})"),
          Decode(R"({"op":"request","name":"client_cmd","params":{"cmd":1601}})")));
}

TEST_F(ClientTest, SkipsMalformedRepliesAndReportsALossAfterTheLastLine) {
  SignIn();
  // None of these four lines may yield an event or end the connection; the valid reply after them
  // still has to come through.
  for (const char* line : {"junk", "{}", R"({"event":"new"})", R"({"event":"response","cmd":7})"}) {
    server.SendLine(line);
  }
  server.Reply({{"action", 1801}});
  server.Cut();
  EXPECT_THAT(Drain(), ElementsAre(ExtensionResponse, ConnectionLost));
  EXPECT_FALSE(client.IsConnected());
}

TEST_F(ClientTest, ARefusedConnectionFailsOnce) {
  server.isUp = false;
  client.Connect({});
  // value() throws when there is no event, so this also checks that the failure is reported. The
  // Poll after it shows that it is reported once.
  EXPECT_FALSE(client.Poll().value().success);
  EXPECT_FALSE(client.Poll());
  EXPECT_FALSE(client.IsConnecting());
}

TEST_F(ClientTest, TheDebugTraceHoldsNoSecret) {
  std::string trace;
  SignIn({.debug = true, .log = [&](const std::string& line) { trace += line; }});
  server.Reply({{"token", "secret"}});
  // The closing brace is missing, so the line does not parse and its secret cannot be found by
  // key. The trace must still leave it out.
  server.SendLine(R"({"token":"secret")");
  Drain();
  EXPECT_THAT(trace, testing::HasSubstr("login"));
  EXPECT_THAT(trace, testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
}  // namespace varnock::net
