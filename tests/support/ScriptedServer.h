#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/MemoryLink.h"
#include "net/Wire.h"

namespace varnock::test {

// Stands in for the game server: the test says what it sends, and reads what the client sent.
// It can also stand in front of a real one, and then overhears both sides.
class ScriptedServer {
 public:
  // Dialling fails while this is false.
  bool isUp = true;
  // Logins, joins and leaves are confirmed at once while this is true. No sign-in reply follows.
  bool confirms = true;
  // The id that a login is given.
  int user = 1;
  // How often the client has dialled.
  int dialled = 0;
  // Everything the client has sent, oldest first. Clear it at will.
  std::vector<net::Object> received;
  // Every line sent to the client, oldest first. Clear it at will.
  std::vector<std::string> sent;

  ScriptedServer() = default;
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // With `real`, each connection is handed on to it, and nothing is confirmed here.
  net::Dialer Dialer(std::function<void(std::shared_ptr<net::Link>)> real = nullptr) {
    confirms = confirms && !real;
    return [this, real](const std::string&, int) {
      ++dialled;
      if (!isUp) return net::MemoryLink::Refused();
      const auto ends = net::MemoryLink::Connect();
      ends.client->Watch([this](std::string_view line) { Take(net::Decode(line)); });
      ends.server->Watch([this](std::string_view line) { sent.emplace_back(line); });
      link_ = ends.server;
      if (real) real(ends.server);
      return ends.client;
    };
  }

  void SendLine(std::string_view line) {
    if (link_) link_->Send(line);
  }
  void Send(const net::Object& event) { SendLine(net::Encode(event)); }

  // Sends the response "701"; the home's replies have no room.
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

  // Drops the connection.
  void Cut() {
    if (link_) link_->Close();
  }

  // The received messages with this "op".
  std::vector<net::Object> Ops(std::string_view op) const {
    std::vector<net::Object> found;
    for (const net::Object& message : received) {
      if (message.GetString("op") == op) found.push_back(message);
    }
    return found;
  }

  // The "data" of each received command with this code.
  std::vector<net::Object> Commands(int cmd) const {
    std::vector<net::Object> found;
    for (const net::Object& request : Ops("request")) {
      const net::Object& params = request.GetObject("params");
      if (params.GetInt("cmd") == cmd) found.push_back(params.GetObject("data"));
    }
    return found;
  }

  // The "params" of each reply sent with this action.
  std::vector<net::Object> Replies(int action) const {
    std::vector<net::Object> found;
    for (const std::string& line : sent) {
      const net::Object event = net::Decode(line);
      const net::Object* params = event.FindObject("params");
      if (params && params->FindInt("action") == action) found.push_back(*params);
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
