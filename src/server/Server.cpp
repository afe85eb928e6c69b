#include "server/Server.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "net/MemoryLink.h"
#include "net/Wire.h"
#include "server/Secrets.h"
#include "server/Text.h"

namespace varnock::server {
namespace {

constexpr int kLoginRefused = 1;
// A client signs in as soon as it has connected, and sends each line whole.
constexpr Seconds kSignInTime = 10;
constexpr Seconds kLineTime = 10;
// A crowd that connects at once from one machine, such as a load test, sends its logins only as
// fast as that machine gets round to them; a stranger is pushed out to make room only once it has
// had this long.
constexpr Seconds kCrowdTime = 2;
// A burst of connections is taken in faster than their logins come, and a slow link brings one
// later still: at the ceiling, newcomers wait until the one who would go has been connected this
// long, and never longer than this at a stretch, whatever peers do.
constexpr Seconds kLoginMoment = 0.5;

// The system's queue is worth waiting in only while it has room: once it is full, the system drops
// the next to come, and each honest one of those tries again only a second or more later.
bool HasRoomToSpare(net::ListenQueue queue) {
  return queue.room == 0 || queue.waiting < queue.room / 2;
}

rules::Chance SeededChance(std::uint64_t seed) {
  return [generator = std::make_shared<std::mt19937_64>(seed)](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(*generator);
  };
}

std::string TextAt(const net::Object* object, std::string_view key) {
  const net::Value* value = object ? object->Find(key) : nullptr;
  return value && value->IsString() ? value->AsString() : std::string();
}

// A new player's login names itself by "username". One with a token also carries the name and
// avatar that the client keeps, so that a server that does not know the token keeps the player's
// profile. The client writes its login options as texts, the avatar too.
std::string NewGuestName(const net::Object* params) {
  const std::string name = CleanName(TextAt(params, "username"));
  return name.empty() ? CleanName(TextAt(params, "name")) : name;
}

std::optional<int> NewGuestAvatar(const net::Object* params) {
  const std::string text = TextAt(params, "avatar");
  const char* end = text.data() + text.size();
  int avatar = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, avatar);
  if (error != std::errc() || stop != end || !IsAvatar(avatar)) return std::nullopt;
  return avatar;
}

// Digests are compared, so that the time taken tells nothing about the key.
bool Presents(const net::Object* params, std::string_view key, const std::string& expected) {
  return Digest(TextAt(params, key)) == Digest(expected);
}

void RefuseLogin(net::Link& link, std::string_view why) {
  link.Send(net::Encode(
      net::Object{{"event", "loginError"}, {"errorCode", kLoginRefused}, {"errorMessage", why}}));
}

std::optional<net::Object> TryDecode(std::string_view line) {
  try {
    return net::Decode(line);
  } catch (const net::BadData&) {
    return std::nullopt;
  }
}

}  // namespace

Server::Server(Config config)
    : config_(std::move(config)),
      services_(config_.dataFolder, SeededChance(config_.seed), [this](const std::string& line) {
        if (config_.log) config_.log(line);
      }) {}

Server::~Server() {
  for (const auto& [id, session] : sessions_) {
    session.link->OnActivity(nullptr);
    session.link->Close();
  }
}

void Server::Accept(std::shared_ptr<net::Link> link) {
  const SessionId id = ++lastSession_;
  link->OnActivity([this, id] { stirred_.push_back(id); });
  link->Restrict(true);
  const std::string address = link->Address();
  sessions_.emplace(id, Session{.link = std::move(link), .address = address});
  stirred_.push_back(id);
  // Its time starts at the next `Advance`: the time of the last may be long past.
  arrived_.push_back(id);
}

net::Dialer Server::Dialer() {
  return [this](const std::string&, int) {
    const auto ends = net::MemoryLink::Connect();
    Accept(ends.server);
    return ends.client;
  };
}

void Server::Advance(Seconds now) {
  now_ = now;
  services_.timers.SetNow(now * config_.speed);
  const bool tookIn = !arrived_.empty();
  for (const SessionId id : std::exchange(arrived_, {})) {
    if (sessions_.contains(id)) MarkStranger(id);
  }
  // Room for those who have just come, so that a crowd of strangers cannot lock everyone out.
  MakeRoom();
  while (!stirred_.empty()) {
    const SessionId id = stirred_.front();
    stirred_.pop_front();
    if (sessions_.contains(id)) Serve(id);
  }
  DropLate();
  MakeRoom();
  services_.timers.RunDue();
  // A stretch begins when the door shuts, and again each time one has been taken in all the same.
  if (const auto full = FullUntil(); !full || now_ >= *full) {
    shutSince_.reset();
  } else if (tookIn || !shutSince_) {
    shutSince_ = now_;
  }
}

std::optional<Seconds> Server::NextDeadline() const {
  if (!stirred_.empty()) return now_;
  std::optional<Seconds> next;
  if (!checks_.empty()) next = checks_.begin()->first;
  if (const auto due = services_.timers.NextDue()) {
    // Rounded up, or advancing to exactly this time could fall short of the timer.
    const Seconds at =
        std::nextafter(*due / config_.speed, std::numeric_limits<Seconds>::infinity());
    next = std::min(at, next.value_or(at));
  }
  // Newcomers may be taken in again.
  if (const auto shut = ShutUntil(); shut && *shut > now_)
    next = std::min(*shut, next.value_or(*shut));
  return next;
}

bool Server::TakesNewcomers(net::ListenQueue queue) const {
  const auto shut = ShutUntil();
  if (!shut) return true;
  // Those accepted since are placed, and room made for them, at the next `Advance`.
  return arrived_.empty() && (now_ >= *shut || !HasRoomToSpare(queue));
}

std::optional<Seconds> Server::FullUntil() const {
  if (strangersInAll_.empty() ||
      strangersInAll_.size() + arrived_.size() < config_.strangersAtMost) {
    return std::nullopt;
  }
  return sessions_.at(NextToGo()).connectedAt + kLoginMoment;
}

std::optional<Seconds> Server::ShutUntil() const {
  const auto full = FullUntil();
  if (!full) return std::nullopt;
  return std::min(*full, shutSince_.value_or(now_) + kLoginMoment);
}

void Server::Serve(SessionId id) {
  const auto link = sessions_.at(id).link;
  bool hasTakenLines = false;
  while (const auto line = link->Receive()) {
    hasTakenLines = true;
    const auto message = TryDecode(*line);
    if (!message) return Drop(id);
    try {
      Handle(id, *message);
    } catch (const net::BadData&) {
      continue;  // Well formed but wrong, which changes nothing.
    } catch (const std::exception& error) {
      services_.log(std::string("closing a connection: ") + error.what());
      return Drop(id);
    }
  }
  if (link->IsSpent()) return Drop(id);
  WatchLine(id, hasTakenLines);
}

// A line that has ended since the last look started no clock, though a new one may have begun.
void Server::WatchLine(SessionId id, bool hasTakenLines) {
  Session& session = sessions_.at(id);
  const bool isMidLine = session.link->IsMidLine();
  if (hasTakenLines || !isMidLine) session.lineBegan.reset();
  if (!isMidLine || session.lineBegan) return;
  session.lineBegan = now_;
  checks_.emplace(now_ + kLineTime, id);
}

void Server::Handle(SessionId id, const net::Object& message) {
  Session& session = sessions_.at(id);
  const std::string& op = message.GetString("op");
  if (op == "ping") return session.link->Send(net::kPongLine);
  if (op == "login") return Login(id, message);
  if (!session.user) return;
  if (op != "logout") return zone_.Handle(*session.user, message, now_);
  Logout(session, Departure::Left);
  session.link->Send(net::Encode(net::Object{{"event", "logout"}}));
  MarkStranger(id);
}

void Server::Login(SessionId id, const net::Object& message) {
  Session& session = sessions_.at(id);
  const net::Object* params = message.FindObject("params");
  if (session.user) return RefuseLogin(*session.link, "Already logged in");
  if (TextAt(&message, "zone") != kZone) return RefuseLogin(*session.link, "No such zone");
  if (!Presents(params, "appId", config_.appId) || !Presents(params, "apiKey", config_.apiKey)) {
    return RefuseLogin(*session.link, "Wrong application id or key");
  }

  std::string token = TextAt(params, "utoken");
  std::optional<AccountId> user = services_.accounts.FindByToken(token);
  if (!user) {
    token = RandomToken();
    user = services_.accounts.CreateGuest(NewGuestName(params), token, NewGuestAvatar(params));
  }
  services_.accounts.NoteLogin(*user, config_.epoch + static_cast<std::int64_t>(now_));
  if (sessionOf_.contains(*user)) Drop(sessionOf_.at(*user));

  session.user = user;
  sessionOf_[*user] = id;
  MarkKnown(id);
  services_.users.Add(*user, session.link, std::move(token));
  session.link->Send(net::Encode(net::Object{{"event", "login"}, {"user", *user}}));
  services_.users.SendProfile(*user, action::kSignedIn);
}

void Server::Logout(Session& session, Departure departure) {
  const auto user = std::exchange(session.user, std::nullopt);
  if (!user) return;
  zone_.Exit(*user, departure);
  services_.users.Remove(*user);
  sessionOf_.erase(*user);
}

void Server::Drop(SessionId id) {
  Session& session = sessions_.at(id);
  session.link->OnActivity(nullptr);
  session.link->Close();
  Logout(session, Departure::Dropped);
  ForgetStranger(id);
  sessions_.erase(id);
}

// A session without an account holds little, and soon signs in or goes.
void Server::MarkStranger(SessionId id) {
  Session& session = sessions_.at(id);
  if (session.strangerTurn == 0) {
    session.connectedAt = now_;
    session.strangerTurn = ++lastTurn_;
  }
  session.strangerSince = now_;
  session.link->Restrict(true);
  if (now_ < session.connectedAt + kCrowdTime)
    checks_.emplace(session.connectedAt + kCrowdTime, id);
  checks_.emplace(now_ + kSignInTime, id);
  strangersInAll_.emplace(session.strangerTurn, id);
  Unrank(session.address);
  strangers_[session.address].emplace(session.strangerTurn, id);
  Rank(session.address);
  crowded_.push_back(session.address);
}

void Server::MarkKnown(SessionId id) {
  sessions_.at(id).link->Restrict(false);
  ForgetStranger(id);
}

void Server::ForgetStranger(SessionId id) {
  const Session& session = sessions_.at(id);
  strangersInAll_.erase(session.strangerTurn);
  const auto waiting = strangers_.find(session.address);
  if (waiting == strangers_.end()) return;
  Unrank(session.address);
  waiting->second.erase(session.strangerTurn);
  if (waiting->second.empty()) {
    strangers_.erase(waiting);
  } else {
    Rank(session.address);
  }
}

void Server::Rank(const std::string& address) {
  const auto& waiting = strangers_.at(address);
  crowds_.emplace(std::pair(waiting.size(), waiting.begin()->first), address);
}

void Server::Unrank(const std::string& address) {
  const auto waiting = strangers_.find(address);
  if (waiting != strangers_.end()) {
    crowds_.erase(std::pair(waiting->second.size(), waiting->second.begin()->first));
  }
}

// A crowd from a few addresses thus cannot push out one from elsewhere who has yet to log in.
Server::SessionId Server::NextToGo() const {
  return strangers_.at(crowds_.begin()->second).begin()->second;
}

// While an address, or all together, have more strangers than they may, the one who has waited
// longest goes.
void Server::MakeRoom() {
  while (!crowded_.empty()) {
    const std::string address = std::move(crowded_.back());
    crowded_.pop_back();
    for (auto waiting = strangers_.find(address);
         waiting != strangers_.end() && waiting->second.size() > config_.strangersPerAddress;
         waiting = strangers_.find(address)) {
      if (!PushOut(waiting->second.begin()->second)) break;
    }
    while (strangersInAll_.size() > config_.strangersInAll &&
           PushOut(strangersInAll_.begin()->second)) {
    }
  }
  while (strangersInAll_.size() > config_.strangersAtMost) PushOut(NextToGo(), true);
}

// Unless what it has sent signs it in. False when it has not yet had the time to log in and may
// keep it.
bool Server::PushOut(SessionId id, bool whateverItsAge) {
  if (!whateverItsAge && now_ < sessions_.at(id).connectedAt + kCrowdTime) return false;
  if (ServeWhatHasCome(id) && !sessions_.at(id).user) Drop(id);
  return true;
}

// The socket may hold lines that the server has not yet read, because it was busy or stopped.
bool Server::ServeWhatHasCome(SessionId id) {
  sessions_.at(id).link->TakeIn();
  Serve(id);
  return sessions_.contains(id);
}

// What has come by the deadline is served before the session is judged, so that a server that
// was stopped or busy past it closes no login that has come.
void Server::DropLate() {
  while (!checks_.empty() && checks_.begin()->first <= now_) {
    const SessionId id = checks_.extract(checks_.begin()).mapped();
    const auto session = sessions_.find(id);
    if (session == sessions_.end()) continue;
    if (IsLate(session->second)) {
      if (ServeWhatHasCome(id) && IsLate(sessions_.at(id))) Drop(id);
    } else if (!session->second.user) {
      // It may now be pushed out.
      crowded_.push_back(session->second.address);
    }
  }
}

bool Server::IsLate(const Session& session) const {
  const bool isSlowToSignIn = !session.user && now_ >= session.strangerSince + kSignInTime;
  const bool isSlowToEndLine = session.lineBegan && now_ >= *session.lineBegan + kLineTime;
  return isSlowToSignIn || isSlowToEndLine;
}

}  // namespace varnock::server
