/*
 * Kills the server while four clients play War or Clash against it over TCP, then starts it again
 * on the same folder and compares its books with what the clients were told. Casino owns the
 * folder, the server process and the gamblers, and the gamblers keep their tokens and their last
 * match from one process to the next. Each round sits everyone down, plays for up to a second,
 * kills, waits for the end, reopens and calls CheckBooks. Gamblers act only inside Casino::Play,
 * which polls them in turn on one thread.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "fuzz/Books.h"
#include "fuzz/Session.h"
#include "net/Client.h"
#include "net/Tcp.h"
#include "net/Wire.h"
#include "platform/Clock.h"
#include "platform/SettingsFile.h"
#include "rules/Card.h"
#include "server/Accounts.h"
#include "server/Codes.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace varnock::fuzz {
namespace {

constexpr int kGamblers = 4;
constexpr int kMove = 601;
// 803 is a placed bet in War and a turn in Clash, so Handle must go by the room before it reads
// the action.
constexpr int kWarState = 801, kWarBetPlaced = 803, kClashStart = 802, kClashTurn = 803;
// One page of the database with its header in the log.
constexpr int kLogFrameBytes = 4096 + 24;
constexpr double kLongestWait = 60;

// Plays War or Clash over TCP, and remembers what the server has told it.
class Gambler {
 public:
  void Connect(int port, const net::Object& keys, int lid) {
    // The token and what was told stay as they were, so that the new server can be held to them.
    // Only the sign-in flag is cleared; otherwise Open would take the last sign-in for this one.
    keys_ = keys;
    lid_ = lid;
    isSignedIn = false;
    client_.emplace(net::TcpDialer());
    client_->Connect({.host = "127.0.0.1", .port = port, .zone = std::string(server::kZone)});
  }

  void Sit(std::string_view room) {
    // Set before the command below, which is addressed to this room. The chips are kept, and just
    // the match and the doubt about it are cleared.
    room_ = room;
    told.match.reset();
    told.isInDoubt = false;
    client_->JoinRoom(room);
    Command(server::command::kReady, {{"lid", lid_}});
  }

  void Listen() {
    while (const auto event = client_->Poll()) {
      // The token is empty at the first sign-in, and the profile that answers brings one. Later
      // sign-ins send it back and must get the same one.
      if (event->type == net::EventType::Connection) client_->Login(keys_.Put("utoken", token_));
      if (event->type == net::EventType::ExtensionResponse) Handle(event->params);
    }
  }

  bool IsConnected() const { return client_->IsConnected(); }

  bool isSignedIn = false;
  Told told;

 private:
  void Command(int cmd, net::Object data) {
    client_->Request("client_cmd", {{"cmd", cmd}, {"data", std::move(data)}}, room_);
  }

  void Handle(const net::Object& reply) {
    const int action = reply.GetInt("action");
    // A reply with a profile is about the account and goes no further, whatever the room.
    if (const auto* profile = reply.FindObject("profile")) {
      const std::string& token = profile->GetString("token");
      Require(token_.empty() || token_ == token, "an account is lost");
      token_ = token;
      told.chips = profile->GetInt("pot");
      isSignedIn = true;
      if (told.match && action == server::action::kProfile) told.match->isBooked = true;
    } else if (room_ == server::kWarRoom) {
      PlayWar(action, reply);
    } else {
      PlayClash(action, reply);
    }
  }

  void PlayWar(int action, const net::Object& reply) {
    const net::Object* table = reply.FindObject("table");
    // The chips are noted before the bet is sent. From then until the server confirms it, the bet
    // is in doubt: a kill in between leaves the client unable to tell whether it was taken.
    if (action == kWarState && table->GetInt("state") == 1) {
      told.match = {table->GetInt("id"), net::Encode(*table), told.chips};
      told.isInDoubt = true;
      // The confirmation is matched by lid, because bets of other players are announced as well.
      Command(kMove, {{"betValue", kWarBet}, {"betProp", "red"}});
    } else if (action == kWarBetPlaced && reply.GetObject("player").GetInt("lid") == lid_) {
      told.match.value().stake += kWarBet;
      told.isInDoubt = false;
    }
  }

  void PlayClash(int action, const net::Object& reply) {
    if (action == kClashStart) {
      const net::Object& table = reply.GetObject("table");
      told.match = {table.GetInt("id"), net::Encode(table), told.chips};
      slot_ = 0;
    } else if (action == kClashTurn) {
      // Plays the first card of the hand that came with the turn, and an empty hand throws. The
      // index counts the turns of this match from 0.
      const Card card = rules::ReadCardList(reply.GetObject("player").GetString("cards")).at(0);
      Command(kMove, {{"index", slot_++}, {"card", rules::CardText(card)}});
    }
  }

  std::optional<net::Client> client_;
  net::Object keys_;
  std::string token_, room_;
  int lid_ = 0, slot_ = 0;
};

class Casino {
 public:
  explicit Casino(Dice& dice) : dice_(dice) {}

  // Starts the server on the same folder, and signs everyone in.
  void Open() {
    // Port 0 lets the system choose a free port, which the banner gives after its last colon: a
    // line ending in ":40123" means 40123. Replacing the process leaves the folder alone, so the
    // new server finds the old data.
    process_.emplace(
        "varnock-server",
        std::vector<std::string>{"--port", "0", "--speed", "100", "--data-dir", folder_.Path(),
                                 "--seed", std::to_string(dice_.Below(1000))});
    const std::string banner = process_->ReadLine().value_or("");
    Require(!banner.empty(), "the server did not start");
    const auto settings = platform::SettingsFile::Load(folder_.Path());
    const net::Object keys{{"appId", settings.Get("appId")}, {"apiKey", settings.Get("apiKey")}};
    for (int i = 0; i < kGamblers; ++i) {
      gamblers[i].Connect(std::stoi(banner.substr(banner.rfind(':') + 1)), keys, i);
    }
    Require(Play(kLongestWait, [](const Gambler& each) { return each.isSignedIn; }), "no sign-in");
  }

  // Tells whether `done` came true of everyone in that time.
  bool Play(double length, const std::function<bool(const Gambler&)>& done) {
    for (const platform::SystemClock clock; clock.Monotonic() < length;) {
      // Everyone is polled in each round, including those for whom `done` is already true, so no
      // one's messages pile up.
      for (Gambler& gambler : gamblers) gambler.Listen();
      if (std::ranges::all_of(gamblers, done)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  void Kill() { process_->Signal(SIGKILL); }

  // Only bookings write now, and the system ends a process at the very byte where one of its files
  // passes the limit.
  void KillInsideABooking() {
    const auto log = folder_.Path() / (std::string(server::Accounts::kFileName) + "-wal");
    // Two frames are 8240 bytes, so the limit lies 0 to 8239 bytes past the present end of the
    // log, and the write breaks off in the first frame, in the second or between them.
    const rlim_t bytes = file_size(log) + dice_.Below(2 * kLogFrameBytes);
    const rlimit fileSize{bytes, bytes}, noCoreFile{};
    // SIGXFSZ, the signal for passing the file limit, would by default leave a core file.
    prlimit(process_->Pid(), RLIMIT_CORE, &noCoreFile, nullptr);
    prlimit(process_->Pid(), RLIMIT_FSIZE, &fileSize, nullptr);
  }

  void AwaitDeath() {
    // Listening goes on until all connections are gone, so that what the server managed to say
    // before it died is still counted.
    Require(Play(kLongestWait, std::not_fn(&Gambler::IsConnected)), "the server lives on");
    // The exit status is 128 plus the signal: 137 is SIGKILL (9) and 153 is SIGXFSZ (25). A server
    // that exits with 0 gives -128 and fails the check.
    const int signal = process_->Wait() - 128;
    Require(signal == SIGKILL || signal == SIGXFSZ, "the server failed before it was killed");
  }

  std::array<Gambler, kGamblers> gamblers;

 private:
  Dice& dice_;
  test::TempFolder folder_;
  std::optional<test::ChildProcess> process_;
};

}  // namespace

void KillServer(Session& session) {
  Dice& dice = session.dice;
  Casino casino(dice);
  casino.Open();
  while (session.WantsMore()) {
    const bool isWar = dice.OneIn(2), isInsideBooking = dice.OneIn(2);
    for (Gambler& each : casino.gamblers) each.Sit(isWar ? server::kWarRoom : server::kClashRoom);
    // Nobody is ever done, so this plays for the whole time drawn.
    casino.Play(dice.Between(0, 1), [](const Gambler&) { return false; });
    session.Feed(fmt::format("kill at {} {}", isWar ? "War" : "Clash",
                             isInsideBooking ? "inside a booking" : "at any moment"));
    isInsideBooking ? casino.KillInsideABooking() : casino.Kill();
    casino.AwaitDeath();

    // Taken before the server opens again, because signing in overwrites the chips with what the
    // new server says. The second list is taken afterwards and holds those new chips beside the
    // match from before the kill.
    std::vector<int> lastTold;
    for (const Gambler& gambler : casino.gamblers) lastTold.push_back(gambler.told.chips);
    casino.Open();
    std::vector<Told> told;
    for (const Gambler& gambler : casino.gamblers) told.push_back(gambler.told);
    CheckBooks(told, lastTold, isWar);
  }
}

}  // namespace varnock::fuzz
