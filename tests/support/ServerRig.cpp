/*
 * Drives a server and its in-memory clients on a clock that moves only when told. What a peer
 * sends goes over its link and then through Settle, which advances the server and collects lines
 * until none are left, so the replies are in place when the call returns, unless Settle was
 * already running. Wait, Idle and Await move the clock through Step, from one server deadline to
 * the next. Errors that the server logs gather in a list that the destructor checks.
 */
#include "support/ServerRig.h"

namespace varnock::test {

using server::Seconds;

net::Object LoginMessage(net::Object extra) {
  net::Object params{{"appId", ServerRig::kAppId}, {"apiKey", ServerRig::kApiKey}};
  return {{"op", "login"}, {"zone", "Varnock"}, {"params", params.PutAll(std::move(extra))}};
}

void Peer::SendLine(std::string_view line) {
  link_->Send(line);
  rig_.Settle();
}

void Peer::Command(int cmd, net::Object data) {
  net::Object request{{"op", "request"},
                      {"name", "client_cmd"},
                      {"params", net::Object{{"cmd", cmd}, {"data", std::move(data)}}}};
  if (room) request.Put("room", *room);
  Send(request);
}

void Peer::Join(std::string_view name) {
  room = name;
  Send({{"op", "join"}, {"room", name}});
}

void Peer::Sit(std::string_view name, int newLid, net::Object extra) {
  Join(name);
  lid = newLid;
  Command(server::command::kReady, extra.Put("lid", lid));
}

// Throws when no room is joined. The room is forgotten, so later commands carry none until the
// next join.
void Peer::Leave() { Send({{"op", "leave"}, {"room", std::exchange(room, std::nullopt).value()}}); }

void Peer::Cut() {
  link_->Close();
  rig_.Settle();
}

std::vector<Reply> Peer::Replies(int action) const {
  std::vector<Reply> found;
  for (const Reply& reply : replies) {
    if (reply.action == action) found.push_back(reply);
  }
  return found;
}

net::Object Peer::Last(int action) const {
  for (auto reply = replies.rbegin(); reply != replies.rend(); ++reply) {
    if (reply->action == action) return reply->params;
  }
  throw std::runtime_error("no reply " + std::to_string(action));
}

std::vector<int> Peer::Actions() const {
  std::vector<int> actions;
  for (const Reply& reply : replies) actions.push_back(reply.action);
  return actions;
}

std::vector<net::Object> Peer::Events(std::string_view kind) const {
  std::vector<net::Object> found;
  for (const net::Object& line : lines) {
    if (line.GetString("event") == kind) found.push_back(line);
  }
  return found;
}

void Peer::Clear() {
  lines.clear();
  replies.clear();
}

bool Peer::Collect() {
  const auto text = link_->Receive();
  if (!text) return false;
  const net::Object& line = lines.emplace_back(net::Decode(*text));
  if (line.FindString("cmd") != server::kGameReply) return true;
  const net::Object& params = line.GetObject("params");
  // A copy of its own, so it stays whole even if `onReply` clears the lists.
  const Reply reply{params.GetInt("action"), params, line.FindString("room"), rig_.Now()};
  replies.push_back(reply);
  if (onReply) onReply(reply);
  return true;
}

ServerRig::ServerRig(std::uint64_t seed, const std::filesystem::path& dataFolder)
    : server({.dataFolder = dataFolder,
              .appId = kAppId,
              .apiKey = kApiKey,
              .seed = seed,
              .log = [this](const std::string& line) { errors.push_back(line); }}) {}

ServerRig::~ServerRig() { EXPECT_THAT(errors, testing::IsEmpty()); }

Peer& ServerRig::Connect(std::string address) {
  const auto ends = net::MemoryLink::Connect(std::move(address));
  server.Accept(ends.server);
  // A deque keeps the references handed to tests valid as further peers are added at its end.
  return peers_.emplace_back(*this, ends.client);
}
Peer& ServerRig::SignIn(const std::string& name) { return Login({{"username", name}}); }
Peer& ServerRig::SignInAgain(const Peer& earlier) { return Login({{"utoken", earlier.token}}); }

Peer& ServerRig::Login(net::Object params) {
  Peer& peer = Connect();
  // The login is answered before Send returns, so the id and token can be read at once. Clearing
  // afterwards leaves the test only what comes later.
  peer.Send(LoginMessage(std::move(params)));
  peer.id = peer.Events("login").at(0).GetInt("user");
  peer.token = peer.Last(server::action::kSignedIn).GetObject("profile").GetString("token");
  peer.Clear();
  return peer;
}

void ServerRig::Wait(Seconds duration) {
  const Seconds until = now_ + duration;
  while (Step(until)) {
  }
}

void ServerRig::Idle(Seconds duration) {
  const Seconds until = now_ + duration;
  while (Step(until, false)) {
  }
}

net::Object ServerRig::Await(const Peer& peer, int action, Seconds limit) {
  const Seconds until = now_ + limit;
  // Replies that are already there do not count, even with the right action.
  std::size_t next = peer.replies.size();
  while (Step(until)) {
    for (; next < peer.replies.size(); ++next) {
      if (peer.replies[next].action == action) return peer.replies[next].params;
    }
  }
  throw std::runtime_error("reply " + std::to_string(action) + " never came");
}

int ServerRig::Chips(const Peer& peer) { return server.GetServices().accounts.Get(peer.id).chips; }

void ServerRig::SetChips(const Peer& peer, int chips) {
  // Books the difference: to go from 300 chips to 1000 it adds 700.
  server.GetServices().accounts.Book({{peer.id, chips - Chips(peer)}});
}

// Moves to the next deadline, or to `until` if none comes sooner, and tells whether there was a
// deadline. From 0 with deadlines at 3 and 12, Wait(10) steps to 3 and settles, then to 10,
// settles and stops. Idle(10) does the same but does not settle at 10, so the server still
// believes it is 3.
bool ServerRig::Step(Seconds until, bool wakesAtUntil) {
  const auto deadline = server.NextDeadline();
  const bool isDue = deadline && *deadline <= until;
  // After an idle spell the server's time can be behind the rig's.
  now_ = isDue ? std::max(now_, *deadline) : until;
  if (isDue || wakesAtUntil) Settle();
  return isDue;
}

// A peer that sends from its `onReply` is served by the loop already running.
void ServerRig::Settle() {
  if (std::exchange(isSettling_, true)) return;
  // A collected line may make a peer send again, so the passes go on until one collects nothing.
  for (bool isBusy = true; isBusy;) {
    server.Advance(now_);
    isBusy = false;
    for (Peer& peer : peers_) {
      while (peer.Collect()) isBusy = true;
    }
  }
  isSettling_ = false;
}

}  // namespace varnock::test
