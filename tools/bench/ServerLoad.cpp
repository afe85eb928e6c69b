/*
 * Starts a server in a child process and seats many simulated players at its tables over local
 * sockets. Each player logs in, joins, reports ready, and then bids and plays on the server's
 * prompts after a random pause. Sockets and timers all run on one io_context in one thread, so the
 * shared Crowd needs no locks. A seating period passes before answers are counted; the run then
 * lasts the asked length, and the figures are printed after the loop has stopped.
 */
#include "bench/ServerLoad.h"

#include <fmt/core.h>

#include <asio.hpp>
#include <deque>
#include <random>

#include "bench/Figures.h"
#include "net/Wire.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/SettingsFile.h"
#include "rules/TrickRules.h"
#include "server/Codes.h"
#include "server/trick/TrickMessages.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace varnock::bench {
namespace {

using asio::ip::tcp;

// The limits printed beside the figures: milliseconds for an answer, percent of one core, and MiB.
constexpr double kAnswerBudget = 10;
constexpr double kCoreShare = 50;
constexpr double kMemoryBudget = 64;
// Held in microseconds because it is divided by the number of players; whole seconds would round
// down to 0.
constexpr std::chrono::microseconds kPingEvery = std::chrono::seconds(2);
// Players sign in, tables fill and their first rounds begin.
constexpr Seconds kSeating = 25;
// How long a player looks at the cards before bidding or playing.
constexpr int kShortestThought = 300, kLongestThought = 2500;
constexpr int kUsualBid = 3;

using namespace server::trick;

// Shared by every player of the run.
struct Crowd {
  asio::io_context io;
  // A fixed seed, though the numbers go to players in the order their callbacks happen to run.
  std::mt19937 chance{1};
  net::Object keys;
  tcp::endpoint server;
  bool measuring = false;
  std::vector<double> answers;
  int unanswered = 0;
};

// The callbacks hold a bare pointer to the player, so it must neither move nor go away while the
// loop runs.
class Player {
 public:
  Player(Crowd& crowd, int lid) : crowd_(crowd), lid_(lid) {}

  // Only the login is sent from here. The join and the first ready follow in Hear, each as the
  // server confirms the step before. A player who cannot connect simply stays out.
  void Start() {
    socket_.async_connect(crowd_.server, [this](std::error_code error) {
      if (error) return;
      net::Object params{{"username", fmt::format("Bench {}", lid_)}};
      Send(net::Encode(net::Object{
          {"op", "login"}, {"zone", "Varnock"}, {"params", params.PutAll(crowd_.keys)}}));
      Read();
    });
  }

  void Ping() {
    if (socket_.is_open()) Send(std::string(net::kPingLine));
  }

 private:
  void Read() {
    // The read may bring in more than one line. The size covers just the first, newline included,
    // and the rest stays in input_ for the next call.
    asio::async_read_until(socket_, input_, '\n', [this](std::error_code error, std::size_t size) {
      if (error) return;
      // The iterators point into the buffer sequence, which must outlive them.
      const auto arrived = input_.data();
      const auto begin = asio::buffers_begin(arrived);
      const std::string line(begin, begin + static_cast<std::ptrdiff_t>(size) - 1);
      input_.consume(size);
      Hear(line);
      Read();
    });
  }

  void Send(std::string line) {
    line += '\n';
    // The line being written stays at the front until it is done. Adding to the back of a deque
    // leaves it in place, so the buffer given to asio remains valid.
    output_.push_back(std::move(line));
    // A single entry means that no write is under way. Otherwise the callback of the current one
    // sends the next, as two writes at once could mix their bytes.
    if (output_.size() == 1) Write();
  }

  void Write() {
    asio::async_write(socket_, asio::buffer(output_.front()), [this](std::error_code error, auto) {
      if (error) return;
      output_.pop_front();
      if (!output_.empty()) Write();
    });
  }

  void Command(int cmd, net::Object data) {
    Send(
        net::Encode(net::Object{{"op", "request"},
                                {"name", "client_cmd"},
                                {"room", "Varnock"},
                                {"params", net::Object{{"cmd", cmd}, {"data", std::move(data)}}}}));
  }

  void Hear(const std::string& line) {
    try {
      const net::Object message = net::Decode(line);
      const std::string event = message.FindString("event").value_or("");
      if (event == "login") {
        Send(net::Encode(net::Object{{"op", "join"}, {"room", "Varnock"}}));
      } else if (event == "roomJoin") {
        Command(server::command::kReady, {{"lid", lid_}});
      } else if (event == "response" && message.FindString("room")) {
        Respond(message.GetObject("params"));
      }
    } catch (const std::exception&) {
      // A reply this player cannot follow is one it leaves to the others.
    }
  }

  // Bids, turns and cards are announced for everyone at the table; the lid tells which of them are
  // this player's own.
  void Respond(const net::Object& reply) {
    const net::Object* player = reply.FindObject("player");
    const bool mine = player && player->FindInt("lid") == lid_;
    switch (reply.GetInt("action")) {
      case kRoundStarted:
        hand_ = rules::ReadCardList(reply.GetString("cards"));
        trick_.clear();
        AfterThought([this] {
          // The clock starts after the pause, just before the command goes out, so the thinking is
          // not counted as waiting.
          Asked(std::nullopt);
          Command(kBid, {{"callValue", kUsualBid}});
        });
        break;
      case kBidMade:
        if (mine) Answered(std::nullopt);
        break;
      case kTurnStarted:
        if (mine) AfterThought([this] { PlayCard(); });
        break;
      case kCardPlayed: {
        const std::vector<Card> card = rules::ReadCardOrList(reply.GetString("card"));
        if (card.empty()) break;
        // Every card goes into the trick, including those of others, because the legal cards
        // depend on what has been led.
        trick_.push_back(card.front());
        if (!mine) break;
        Answered(card.front());
        // Taken from the hand only when the server confirms it, so a card that the server chose
        // instead is removed correctly too.
        if (const int at = rules::IndexOf(hand_, card.front()); at >= 0)
          hand_.erase(hand_.begin() + at);
        break;
      }
      // An empty trick frees the next leader to play any suit the rules allow.
      case kTrickWon: trick_.clear(); break;
      case server::action::kDismissed: Command(server::command::kReady, {{"lid", lid_}}); break;
      default: break;
    }
  }

  void PlayCard() {
    const std::vector<int> legal = rules::LegalCards(hand_, trick_);
    if (legal.empty()) return;
    const Card card = hand_.at(legal.front());
    Asked(card);
    Command(kPlayCard, {{"card", rules::CardText(card)}});
  }

  template <typename Then>
  void AfterThought(Then then) {
    const int thought =
        std::uniform_int_distribution(kShortestThought, kLongestThought)(crowd_.chance);
    // A new expiry cancels a pause still running, whose callback then gets an error and does
    // nothing. So each player has one thought pending at most.
    timer_.expires_after(std::chrono::milliseconds(thought));
    timer_.async_wait([this, then](std::error_code error) {
      if (!error) then();
    });
  }

  void Asked(std::optional<Card> card) {
    askedAt_ = Now();
    asked_ = card;
  }

  // A card that is not the one asked for was played by the server in this player's place.
  void Answered(const std::optional<Card>& card) {
    // Nothing was asked, for instance when the server played the card while this player was still
    // thinking.
    if (!askedAt_) return;
    // The exchange closes the question even before measuring begins, so that an old start time
    // cannot be charged to a later answer.
    const double waited = Now() - *std::exchange(askedAt_, std::nullopt);
    if (!crowd_.measuring) return;
    // A bid passes no card and always counts as answered. A different card than the one asked for
    // is counted apart and adds no waiting time.
    if (card && !(asked_ && rules::SameCard(*asked_, *card))) {
      ++crowd_.unanswered;
    } else {
      crowd_.answers.push_back(waited * kMilliseconds);
    }
  }

  Crowd& crowd_;
  const int lid_;
  tcp::socket socket_{crowd_.io};
  asio::steady_timer timer_{crowd_.io};
  asio::streambuf input_;
  std::deque<std::string> output_;
  std::vector<Card> hand_, trick_;
  std::optional<double> askedAt_;
  std::optional<Card> asked_;
};

std::chrono::steady_clock::duration Span(Seconds length) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(length));
}

// The first call of `work` comes after one full period, and the next wait is set only when it
// returns. The timer is held by reference and has to outlive the loop.
void Every(asio::steady_timer& timer, std::chrono::steady_clock::duration period,
           const std::function<void()>& work) {
  timer.expires_after(period);
  timer.async_wait([&timer, period, work](std::error_code error) {
    if (error) return;
    work();
    Every(timer, period, work);
  });
}

}  // namespace

void MeasureServer(int clients, Seconds length) {
  // Each player holds a socket of its own, which takes one open file.
  platform::AllowManyOpenFiles();
  const test::TempFolder data;
  // Port 0 lets the system choose a free one, so the number is read from behind the last colon of
  // the server's first line.
  test::ChildProcess server("varnock-server",
                            {"--port", "0", "--seed", "1", "--data-dir", data.Path().string()});
  const std::string listening = server.ReadLine().value_or("");
  const auto colon = listening.rfind(':');
  if (!listening.starts_with("listening on") || colon == std::string::npos) {
    throw std::runtime_error("varnock-server did not start: " + listening);
  }

  Crowd crowd;
  crowd.server = {asio::ip::make_address("127.0.0.1"),
                  static_cast<unsigned short>(std::stoi(listening.substr(colon + 1)))};
  // The settings come from the folder given to the server, and only after it has reported that it
  // is listening.
  const auto settings = platform::SettingsFile::Load(platform::ResolveFolders(data.Path()).config);
  crowd.keys = {{"appId", settings.Get("appId")}, {"apiKey", settings.Get("apiKey")}};

  std::vector<std::unique_ptr<Player>> players;
  for (int lid = 1; lid <= clients; ++lid) {
    players.push_back(std::make_unique<Player>(crowd, lid));
    players.back()->Start();
  }
  asio::steady_timer pings(crowd.io), samples(crowd.io), phases(crowd.io);
  // Each player pings in its own moment of the period, as players who came at different times do.
  std::size_t nextToPing = 0;
  // With 100 players a ping goes out every 20 ms, and each player's turn comes round every 2
  // seconds.
  Every(pings, kPingEvery / static_cast<int>(players.size()),
        [&] { players[nextToPing++ % players.size()]->Ping(); });
  double peakResident = 0;
  // Sampled from the start, so the peak takes in the seating as well as the measured time.
  Every(samples, std::chrono::seconds(1),
        [&] { peakResident = std::max(peakResident, ResidentMiB(server.Pid())); });

  double measuredFrom = 0, processorFrom = 0;
  phases.expires_after(Span(kSeating));
  phases.async_wait([&](std::error_code) {
    // The processor time and the clock are read at the moment counting starts, so what the seating
    // cost is left out of the share.
    crowd.measuring = true;
    measuredFrom = Now();
    processorFrom = ProcessorSeconds(server.Pid());
    phases.expires_after(Span(length));
    // The players keep reads pending and the timers renew themselves, so the loop would not end by
    // itself.
    phases.async_wait([&](std::error_code) { crowd.io.stop(); });
  });
  crowd.io.run();

  const double share = (ProcessorSeconds(server.Pid()) - processorFrom) / (Now() - measuredFrom);
  const std::string at = fmt::format("server, {} clients: ", clients);
  Report(at + "bid or card answered", SpreadOf(crowd.answers), "ms", kAnswerBudget);
  Report(at + "processor", share * 100, "% of a core", kCoreShare);
  Report(at + "resident at most", peakResident, "MiB", kMemoryBudget);
  // Cards that the server played in a player's place are not in this rate; they get a line of
  // their own below if there were any.
  Report(at + "commands answered per second", static_cast<double>(crowd.answers.size()) / length,
         "");
  if (crowd.unanswered > 0) Report(at + "cards played for a player", crowd.unanswered, "");
}

}  // namespace varnock::bench
