#pragma once

#include "server/ChipTable.h"
#include "server/clash/ClashMatch.h"

namespace varnock::server {

// Two players fill three columns each, match after match.
class ClashTable final : public ChipTable {
 public:
  static constexpr int kChipsPerPoint = 500;
  // The most that one match can cost.
  static constexpr int kLeastChips = rules::kClashHighestScore * kChipsPerPoint;

  using ChipTable::ChipTable;

  bool IsOpen() const override { return seats_.size() < ClashMatch::kPlayers; }

 private:
  // Numbered as "state" is on the wire.
  enum class Phase { Searching, Paired, Playing, Results };
  enum Action { kJoined = 800, kLeft, kMatchStarted, kTurnStarted, kCardPlaced, kMatchEnded };

  struct Seat : Gambler {
    // As shown to the players, who are not told that some are set aside during a match.
    int chips = 0;
    // Whether this player has been given an opponent, and not sent back to the search since.
    bool isPaired = false;
    // Its player left during the match, which is played out for them and booked as any other.
    bool hasLeft = false;
  };

  void OnJoin(const Guest& guest) override;
  void OnLeave(const Guest& guest, Departure departure) override;
  void OnCommand(const Guest& guest, int cmd, const net::Object& data) override;

  int SeatOf(AccountId id) const;
  int PairedCount() const;
  void SitDown(const Gambler& gambler);
  void Vacate(AccountId id);
  void CountChips();

  void Search();
  void Pair();
  void BreakUp();
  void StartMatch();
  void StartTurn();
  void PlaceForTheSilent();
  void PlaceAnyCard(int player);
  void Place(int player, const ClashMatch::Move& move);
  void EndMatch();

  static net::Object ReplyAbout(Action action, const Seat& seat);
  net::Object ReplyWithTable(Action action) const;
  std::string ResultsText() const;

  // During a match, seat 0 is its player 0.
  std::vector<Seat> seats_;
  std::optional<ClashMatch> match_;
  Phase phase_ = Phase::Searching;
};

}  // namespace varnock::server
