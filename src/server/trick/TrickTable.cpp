/*
 * Decides who sits, watches or is away at a table, while TrickTablePlay.cpp runs the game itself.
 * A guest joins through OnJoin, which gives back a kept seat, adds a spectator or fills a new
 * seat, and the last seat starts the game. Leaving in mid-game never empties a seat: it is either
 * kept for the player or handed to a computer player. The shared directory must follow these
 * changes, since it holds plain pointers to tables.
 */
#include "server/trick/TrickTable.h"

#include <algorithm>

namespace varnock::server {
namespace {

using Kind = trick::Player::Kind;

constexpr int kHostSeat = 0;
constexpr int kEmojiAnimation = 1001;
constexpr int kHighestEmoji = 999;

// A template, so that const callers get const iterators and the others get ones they can erase
// with.
template <class Players>
auto FindPlayer(Players& players, AccountId id) {
  return std::find_if(players.begin(), players.end(),
                      [id](const trick::Player& player) { return player.guest.id == id; });
}

}  // namespace

// The state reads the member settings_, not the parameter, which has been moved from by then. This
// relies on settings_ being declared before state_ in the class.
TrickTable::TrickTable(Room& room, std::shared_ptr<TrickDirectory> directory,
                       TrickTableSettings settings)
    : Table(room),
      directory_(std::move(directory)),
      settings_(std::move(settings)),
      state_{.id = Id(), .roundsLimit = settings_.rounds, .pin = settings_.pin} {
  if (IsPrivate()) {
    directory_->byPin[settings_.pin] = this;
    directory_->byKey[settings_.key] = this;
    After(settings_.wait, [this] { Close(); });
  } else {
    After(settings_.wait, [this] { StartGame(); });
  }
}

TrickTable::~TrickTable() {
  directory_->byPin.erase(settings_.pin);
  directory_->byKey.erase(settings_.key);
  // Only an absent player has an entry in keptSeats, so these are the ones that would be left
  // pointing at a destroyed table.
  for (const Player& player : state_.seats) {
    if (player.kind == Kind::Absent) directory_->keptSeats.erase(player.guest.id);
  }
}

// Once the game runs, each spectator has a claim on one computer player's seat. With two computers
// and one spectator there is room for one more; with two spectators there is none.
bool TrickTable::HasRoom() const {
  const auto computers =
      std::count_if(state_.seats.begin(), state_.seats.end(),
                    [](const Player& seat) { return seat.kind == Kind::Computer; });
  return phase_ == Phase::Waiting || computers > std::ssize(state_.spectators);
}

bool TrickTable::AllowsLidOf(const Guest& guest) const {
  const auto seat = SeatOf(guest.id);
  return (seat && state_.seats.at(*seat).guest.lid == guest.lid) || !IsLidTaken(guest.lid);
}

bool TrickTable::KeepsLid(int lid) const {
  return std::any_of(state_.seats.begin(), state_.seats.end(),
                     [lid](const Player& seat) { return seat.guest.lid == lid; });
}

std::optional<int> TrickTable::SeatOf(AccountId id) const {
  const auto found = FindPlayer(state_.seats, id);
  if (found == state_.seats.end()) return std::nullopt;
  return static_cast<int>(found - state_.seats.begin());
}

// Whoever left and came back finds their id still on the seat that a computer player took over.
trick::Player TrickTable::NewPlayer(const Guest& guest, Kind kind) {
  // A seat's id outlives the guest who brought it, because HandToComputer changes only the guest.
  // A returning player then needs a fresh id, or two players at the table would share one.
  const bool isIdTaken = std::any_of(state_.seats.begin(), state_.seats.end(),
                                     [&](const Player& seat) { return seat.id == guest.id; });
  return {.guest = guest, .id = isIdTaken ? NewComputer().id : guest.id, .kind = kind};
}

void TrickTable::OnJoin(const Guest& guest) {
  // This comes first because a kept seat still carries the guest's account id, and its owner must
  // not end up as a spectator of their own game.
  if (const auto seat = SeatOf(guest.id)) return Rejoin(guest, *seat);
  if (phase_ != Phase::Waiting) return Watch(guest);
  SitDown(guest);
  if (state_.seats.size() == rules::kTrickSeats) StartGame();
}

void TrickTable::SitDown(const Guest& guest) {
  // A computer player is not among the connected guests, which is how the two kinds are told apart
  // here.
  const Kind kind = FindGuest(guest.id) ? Kind::Present : Kind::Computer;
  state_.seats.push_back(NewPlayer(guest, kind));
  Broadcast(Reply(action::kPlayerJoined, {{"player", trick::Describe(state_.seats.back())}}));
}

void TrickTable::Rejoin(const Guest& guest, int seat) {
  directory_->keptSeats.erase(guest.id);
  state_.seats.at(seat).guest = guest;
  state_.seats.at(seat).kind = Kind::Present;
  Welcome(guest, Describe(seat), &round_.HandOf(seat).cards);
}

void TrickTable::Watch(const Guest& guest) {
  state_.spectators.push_back(NewPlayer(guest, Kind::Spectator));
  Welcome(guest, trick::Describe(state_.spectators.back()), nullptr);
}

// The others are told before the cards are put into the object, so a hand goes to its owner alone.
void TrickTable::Welcome(const Guest& guest, net::Object player, const std::vector<Card>* cards) {
  Broadcast(Reply(action::kPlayerJoined, {{"player", player}}), guest.id);
  if (cards) player.Put("cards", rules::CardListText(*cards));
  Send(guest.id, Reply(action::kPlayerJoined, {{"player", player},
                                               {"callBets", trick::BidsText(round_)},
                                               {"results", trick::ResultsText(results_)}}));
}

void TrickTable::OnLeave(const Guest& guest, Departure departure) {
  const auto seat = SeatOf(guest.id);
  if (!seat) return StopWatching(guest.id);
  if (phase_ == Phase::Waiting) return StopWaiting(*seat);

  // Set before either branch, since both describe the leaver to the table and should show them as
  // absent.
  state_.seats.at(*seat).kind = Kind::Absent;
  seesHand_.at(*seat) = false;
  if (departure == Departure::Left) {
    HandToComputer(*seat);
  } else {
    directory_->keptSeats[guest.id] = this;
    Broadcast(About(*seat, action::kPlayerLeft));
  }
  // With seesHand_ now false, a move that this seat owes falls due at the computer's pace instead
  // of after the full countdown.
  AwaitMove(*seat);
}

void TrickTable::StopWaiting(int seat) {
  // The host always sits at index 0 while a private table waits, because the table closes rather
  // than let that seat be erased.
  if (IsPrivate() && seat == kHostSeat) return Close();
  Player leaver = state_.seats.at(seat);
  leaver.kind = Kind::Absent;
  // Later seats move down by one: when seat 1 of three leaves, seat 2 becomes seat 1. That is
  // possible only before the game, as hands, timers and the dealer go by seat number afterwards.
  state_.seats.erase(state_.seats.begin() + seat);
  Broadcast(Reply(action::kPlayerLeft, {{"player", trick::Describe(leaver)}}));
}

void TrickTable::StopWatching(AccountId id) {
  const auto spectator = FindPlayer(state_.spectators, id);
  // Described before the erase, which invalidates the iterator. The id must belong to a spectator.
  const net::Object leaver = trick::Describe(*spectator);
  state_.spectators.erase(spectator);
  Broadcast(Reply(action::kPlayerLeft, {{"player", leaver}}));
}

void TrickTable::GiveUpSeat(AccountId id) {
  directory_->keptSeats.erase(id);
  HandToComputer(SeatOf(id).value());
}

// The leaver is described first, while the seat still holds their guest data.
void TrickTable::HandToComputer(int seat) {
  const net::Object leaver = Describe(seat);
  state_.seats.at(seat).guest = NewComputer();
  state_.seats.at(seat).kind = Kind::Computer;
  Broadcast(Reply(action::kPlayerLeft, {{"player", leaver}}));
}

void TrickTable::FillSeats() {
  while (state_.seats.size() < rules::kTrickSeats) SitDown(NewComputer());
  // Spectators take over computer seats in order of arrival. The seats of absent players are
  // passed over, so they stay kept from one game to the next.
  for (Player& seat : state_.seats) {
    if (seat.kind != Kind::Computer || state_.spectators.empty()) continue;
    seat = state_.spectators.front();
    seat.kind = Kind::Present;
    state_.spectators.erase(state_.spectators.begin());
  }
}

void TrickTable::OnCommand(const Guest& guest, int cmd, const net::Object& data) {
  // Handled before the seat check, so spectators can send emojis too. Everything below needs a
  // seat and the right phase, and a command that comes too early or too late is dropped without a
  // reply.
  if (cmd == trick::kAnimate) return RelayEmoji(guest, data);
  const auto seat = SeatOf(guest.id);
  if (!seat) return;
  if (cmd == trick::kBid && phase_ == Phase::Bidding) {
    Bid(*seat, data.GetInt("callValue"));
  } else if (cmd == trick::kPlayCard && phase_ == Phase::Turn) {
    Play(*seat, rules::ReadCard(data.GetString("card")));
  } else if (cmd == trick::kStartNow && phase_ == Phase::Waiting) {
    if (IsPrivate() && *seat == kHostSeat) StartGame();
  }
}

void TrickTable::RelayEmoji(const Guest& guest, const net::Object& data) {
  const int index = data.GetInt("animationIndex");
  if (data.GetInt("type") != kEmojiAnimation || index < 0 || index > kHighestEmoji) return;
  const auto seat = SeatOf(guest.id);
  const net::Object sender =
      seat ? Describe(*seat) : trick::Describe(*FindPlayer(state_.spectators, guest.id));
  Broadcast(Reply(trick::kAnimation, {{"from", sender},
                                      {"to", sender},
                                      {"animationType", kEmojiAnimation},
                                      {"animationIndex", index}}));
}

// The table is described at the moment of the call, so whatever a message should show must be in
// state_ beforehand.
net::Object TrickTable::Reply(int action, net::Object extra) const {
  net::Object reply{{"action", action}};
  reply.Put("table", trick::Describe(state_)).PutAll(std::move(extra));
  return reply;
}

net::Object TrickTable::Describe(int seat) const {
  return trick::Describe(state_.seats.at(seat), seat == state_.dealer);
}

net::Object TrickTable::About(int seat, int action, net::Object extra) const {
  extra.Put("player", Describe(seat));
  return Reply(action, std::move(extra));
}

}  // namespace varnock::server
