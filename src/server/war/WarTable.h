#pragma once

#include <array>
#include <set>

#include "server/ChipTable.h"
#include "server/war/WarMatch.h"

namespace varnock::server {

// Up to nine players bet on the red or the black hand, match after match.
class WarTable final : public ChipTable {
 public:
  static constexpr std::array kBets = {20, 100, 500};
  static constexpr int kLeastChips = kBets.front();

  using ChipTable::ChipTable;

  bool IsOpen() const override;

 private:
  // Numbered as "state" is on the wire.
  enum class State { NewMatch, Betting, BettingClosed, Dealing, Revealing, MatchEnd };
  enum Action { kJoined = 800, kStateChanged, kCardRevealed, kBetPlaced, kLeft };
  using Side = WarMatch::Side;

  struct Seat : Gambler {
    // False for one who came after the match had begun.
    bool mayBet = false;
  };

  void OnJoin(const Guest& guest) override;
  void OnLeave(const Guest& guest, Departure departure) override;
  void OnCommand(const Guest& guest, int cmd, const net::Object& data) override;

  Seat* FindSeat(AccountId id);
  void SitDown(const Gambler& gambler);
  // `unaware` is a guest who has not yet been shown the table.
  void Vacate(AccountId id, AccountId unaware = 0);
  void AddComputers();
  void SendAwayThePoor();

  void Enter(State state, Seconds length, void (WarTable::*next)());
  void StartMatch();
  void OpenBetting();
  void CloseBetting();
  void Deal();
  void AwaitReveal();
  void Reveal(Side side);
  void PayOut();

  void PlanComputerBets(AccountId id);
  void PlaceBet(AccountId id, Side side, int amount);

  net::Object Describe(const Seat& seat) const;
  net::Object Reply(Action action) const;

  std::vector<Seat> seats_;
  WarMatch match_{Chance()};
  // The match's bettors but for the computer players.
  std::set<AccountId> bettingAccounts_;
  State state_ = State::NewMatch;
  std::optional<Seconds> stateEnd_;
};

}  // namespace varnock::server
