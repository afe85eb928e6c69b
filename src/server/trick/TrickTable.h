#pragma once

#include <memory>
#include <unordered_map>

#include "rules/TrickScore.h"
#include "server/trick/Pace.h"
#include "server/trick/TrickMessages.h"

namespace varnock::server {

class TrickTable;

// The ways to find a table. Each table keeps its own entries up to date.
struct TrickDirectory {
  std::unordered_map<int, TrickTable*> byPin;
  std::unordered_map<std::string, TrickTable*> byKey;
  // Where a seat is kept for a player whose connection dropped.
  std::unordered_map<AccountId, TrickTable*> keptSeats;
};

struct TrickTableSettings {
  int rounds = rules::kRoundsPerGame;
  // After this a public table starts, and a private one closes.
  Seconds wait = pace::kPublicWait;
  // The room code and the "tableId" of a private table; 0 and empty for a public one.
  int pin = 0;
  std::string key{};
};

// A table of the trick-taking game. Who sits where is in TrickTable.cpp, the course of a game in
// TrickTablePlay.cpp.
class TrickTable final : public Table {
 public:
  TrickTable(Room& room, std::shared_ptr<TrickDirectory> directory, TrickTableSettings settings);
  ~TrickTable() override;

  const std::string& Key() const { return settings_.key; }
  const trick::TableState& State() const { return state_; }

  bool IsOpen() const override { return !IsPrivate() && phase_ == Phase::Waiting; }
  // Whether a friend can sit down, or watch until a computer player's seat is theirs.
  bool HasRoom() const;
  // Whether the guest's "lid" is free, or that of the seat kept for them.
  bool AllowsLidOf(const Guest& guest) const;
  // Hands a kept seat to a computer player.
  void GiveUpSeat(AccountId id);

 private:
  enum class Phase { Waiting, Starting, ChoosingDealer, Bidding, Turn, BetweenTurns, Scoring };
  using Player = trick::Player;

  void OnJoin(const Guest& guest) override;
  void OnLeave(const Guest& guest, Departure departure) override;
  void OnCommand(const Guest& guest, int cmd, const net::Object& data) override;
  bool KeepsLid(int lid) const override;

  bool IsPrivate() const { return settings_.pin != 0; }
  std::optional<int> SeatOf(AccountId id) const;
  Player NewPlayer(const Guest& guest, Player::Kind kind);
  void SitDown(const Guest& guest);
  void Rejoin(const Guest& guest, int seat);
  void Watch(const Guest& guest);
  void Welcome(const Guest& guest, net::Object player, const std::vector<Card>* cards);
  void StopWaiting(int seat);
  void StopWatching(AccountId id);
  void HandToComputer(int seat);
  void FillSeats();
  void RelayEmoji(const Guest& guest, const net::Object& data);

  void StartGame();
  void ChooseDealer();
  void Deal();
  void Bid(int seat, int tricks);
  void StartTurn(Seconds hold);
  void Play(int seat, const Card& card);
  void EndTrick();
  void EndRound();
  void AwaitMove(int seat);
  void MoveFor(int seat);
  bool IsGameOver() const;

  net::Object Reply(int action, net::Object extra = {}) const;
  net::Object Describe(int seat) const;
  net::Object About(int seat, int action, net::Object extra = {}) const;

  std::shared_ptr<TrickDirectory> directory_;
  TrickTableSettings settings_;
  trick::TableState state_;
  Phase phase_ = Phase::Waiting;
  TrickRound round_;
  trick::Results results_;
  // When the client has finished showing what came before, and starts its countdown.
  Seconds countdownStart_ = 0;
  std::array<Timers::Id, rules::kTrickSeats> moveTimers_{};
  // The server plays every other seat without waiting: a computer player's, an absent player's,
  // and that of one who came back in mid-round, whose client shows no hand before the next deal.
  std::array<bool, rules::kTrickSeats> seesHand_{};
};

}  // namespace varnock::server
