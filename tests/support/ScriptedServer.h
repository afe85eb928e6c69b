#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/MemoryLink.h"
#include "net/Wire.h"

namespace varnock::test {

/// Stands in for the game server: the test says what it sends, and reads what the client sent.
class ScriptedServer {
 public:
  /// Dialling fails while this is false.
  bool isUp = true;
  /// Logins, joins and leaves are confirmed at once while this is true. No sign-in reply follows.
  bool confirms = true;
  /// The id that a login is given.
  int user = 1;
  /// How often the client has dialled.
  int dialled = 0;
  /// Everything the client has sent, oldest first. Clear it at will.
  std::vector<net::Object> received;

  ScriptedServer() = default;
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  net::Dialer Dialer() {
    return [this](const std::string&, int) {
      ++dialled;
      if (!isUp) return net::MemoryLink::Refused();
      const auto ends = net::MemoryLink::Connect();
      ends.client->Watch([this](std::string_view line) { Take(net::Decode(line)); });
      link_ = ends.server;
      return ends.client;
    };
  }

  void SendLine(std::string_view line) {
    if (link_) link_->Send(line);
  }
  void Send(const net::Object& event) { SendLine(net::Encode(event)); }

  /// Sends the response "701"; the home's replies have no room.
  void Reply(net::Object params, const std::optional<std::string>& room = std::nullopt) {
    net::Object response{{"event", "response"}, {"cmd", "701"}};
    if (room) response.Put("room", *room);
    Send(response.Put("params", std::move(params)));
  }

  void Chat(const std::string& message, int uid, int sender = 0) {
    Send({{"event", "publicMessage"},
          {"sender", sender},
          {"message", message},
          {"data", net::Object{{"uid", uid}}}});
  }

  /// Drops the connection.
  void Cut() { link_.reset(); }

  /// The received messages with this "op".
  std::vector<net::Object> Ops(std::string_view op) const {
    std::vector<net::Object> found;
    for (const net::Object& message : received) {
      if (message.GetString("op") == op) found.push_back(message);
    }
    return found;
  }

  /// The "data" of each received command with this code.
  std::vector<net::Object> Commands(int cmd) const {
    std::vector<net::Object> found;
    for (const net::Object& request : Ops("request")) {
      const net::Object& params = request.GetObject("params");
      if (params.GetInt("cmd") == cmd) found.push_back(params.GetObject("data"));
    }
    return found;
  }

 private:
  void Take(const net::Object& message) {
    received.push_back(message);
    if (!confirms) return;
    const std::string& op = message.GetString("op");
    if (op == "login") Send({{"event", "login"}, {"user", user}});
    if (op == "join") Send({{"event", "roomJoin"}, {"room", message.Get("room")}});
    if (op == "leave") Send({{"event", "userExit"}, {"room", message.Get("room")}, {"user", user}});
  }

  std::shared_ptr<net::MemoryLink> link_;
};

}  // namespace varnock::test
