#pragma once

#include <map>
#include <optional>

#include "engine/widgets/Layout.h"
#include "tablegames/war/WarConstant.h"

namespace varnock {

class AlertPopupScript;
class SlotScript;
class WarBaseScript;

namespace net {
struct Event;
}

// War's controller. The server deals, reveals and decides; this follows its table through the six
// states of a match, and drives the board and the seats.
class CardWarScreen : public Component {
 public:
  Ref<AlertPopupScript> alertPopupScript;
  Ref<WarBaseScript> baseScript;
  // Other players' seats stand in these, on the side that they bet on.
  Ref<GridLayout> RedLeftTable, RedRightTable, BlackLeftTable, BlackRightTable;
  // The local player's seat, and slot_1 to slot_8.
  Ref<SlotScript> slot_0;
  std::vector<Ref<SlotScript>> otherSlots;
  Ref<GameObject> m_ConnectingScreen;
  Ref<GameObject> m_WaitModal;
  Template prf_Chip;

  bool isBettingActive = false;

 private:
  using Player = WarConstant::Player;
  using Table = WarConstant::Table;

  static constexpr Vec2 kBetAreaReach{100, 30};
  static constexpr float kThrownChipScale = 0.5;
  static constexpr Seconds kChipFlightTime = 0.5;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The room and the states of a match.
  void init();
  void AddServiceEvent();
  void onPlayerEnteredRoom();
  void onRoomExtensionResponse(const net::Event& evt);
  void DrawState();
  void WaitModalShow();
  void WaitModalHide();
  void SetBettingButtonStatus(bool active);
  void initMatch();
  void startBetting(int n);
  void bettingClosed();
  void dealingCards();
  void waitToRevealCards();
  void revealCard(int team, const Card& card);
  Routine NameHand(int team, std::vector<Card> cards);

  // Seats and bets.
  Ref<SlotScript> SeatOf(const Player& player) const;
  // False when there were not enough seats.
  bool SeatPlayers(const std::optional<std::string>& betProp);
  Ref<SlotScript> TakeSeat(const Player& player);
  void FreeSeat(const Player& player);
  void SitePlayerDependeOnColor(const std::optional<std::string>& strColor,
                                Ref<SlotScript> trChild);
  void ResetCardColorPos(Ref<GameObject> area);
  void ShowBet(const net::Object& reply, const Player& player);
  void ShowMyStakes(const WarConstant::BetMap& bets);
  Ref<GameObject> BetArea(const std::string& prop) const;
  void ChipPlayerToBoardAnimation(Ref<GameObject> trFrom, Ref<GameObject> trTo, int value);
  // A new chip that flies to a point within `reach` of `trTo`, and becomes its child.
  Ref<GameObject> ThrowChip(Ref<GameObject> trFrom, Ref<GameObject> trTo, Vec2 reach, int value,
                            const char* spriteImageName);

  // The end of a match.
  Routine endMatch(Table ended);
  // Both tell whether the losing side had any chips to gather.
  bool MarkWinner(int team);
  bool GatherChips(Ref<GameObject> from, Ref<GameObject> to);
  Routine ChipBoartToBoardAnimation(Ref<GameObject> goCard, Seconds delay, Ref<GameObject> trFrom,
                                    Ref<GameObject> trTo);
  void PayWinners(const std::vector<Player>& players, Ref<GameObject> payingSide);
  // Without `trFrom` no chips fly. Once they have landed, the seat shows the winner's new chips.
  Routine showPrizeTag(Ref<GameObject> trFrom, Ref<SlotScript> slot, Player pl);
  Routine ChipBoardToPlayerAnimation(Seconds delay, Ref<GameObject> trFrom, Ref<GameObject> trTo,
                                     int value, const char* spriteImageName);

  Table table;
  int localId = 0;
  std::map<int, Ref<SlotScript>> slotsMapper;
  // Taken from the back.
  std::vector<Ref<SlotScript>> availableSlots;
  std::vector<Ref<GameObject>> activeChips;
  // One who joins in mid-match sees the table's states, but no bets, reveals or prizes.
  bool waitingForNewMatch = true;
  // The last state drawn, by which a step knows what a latecomer has missed.
  int tableState = WarConstant::kNewMatch;
  int iPlayerBetAmount = 0;
};

}  // namespace varnock
