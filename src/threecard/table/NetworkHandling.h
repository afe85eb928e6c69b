#pragma once

#include <functional>
#include <map>

#include "core/connection/Connector.h"
#include "threecard/model/Core.h"
#include "threecard/model/Slots.h"

namespace varnock {

class AlertPopupScript;
class DealerEntity;
class PlayerEntity;
class PlayerOpponentEntity;
class SeatView;

// The controller of the three-card table. It joins the room and announces the player, but no reply
// is dispatched to its seating, round and end-of-game operations. Whoever calls those keeps `table`
// up to date; only initTable sets it.
class NetworkHandling : public Component {
 public:
  static constexpr int TP_READY = 600;
  static constexpr int TP_BET = 602;

  using Callback = std::function<void(bool)>;

  struct EndGamePlayer {
    int pos = 0;
    std::vector<Card> cards{};
  };
  struct EndGame {
    int winner = -1;  // A server seat.
    int pot = 0;
    bool withShowRequest = false;
    std::vector<EndGamePlayer> players{};
  };

  static inline Ref<NetworkHandling> Instance;

  Template prf_Chip;
  Ref<GameObject> m_OnTableChipPoint;
  Ref<AlertPopupScript> alertPopupScript;
  std::vector<Ref<GameObject>> arrayPlayerObjects;
  Ref<DealerEntity> dealer;
  // Keeps a player who joins from being drawn as part of the running game.
  bool isStartNewGame = false;

  std::map<std::string, Ref<GameObject>> arrayPlayer;
  std::vector<int> activeCircular;
  bool sideShowInProgress = false;
  int localId = 0;
  Core core;
  Table table;

  RoutineHandle setTimeout(Seconds daley, Callback callback);
  Ref<SeatView> SeatAt(int displaySeat) const;

  // What one player sends to the table. But for chat, the local player's own is already shown.

  void chatAnimation(const Player& plr, const std::string& message);
  void tipAnimation(const Player& plr);
  void emojiAnimation(const Player& plr, int animationIndex);
  void giftAnimation(const Player& plrFrom, const Player& plrTo, int animationIndex);

  // Seating.

  static void SlotReInit();
  static void SlotInitWith(const SlotMap& NewSlots);
  void placePlayer(const StartGame::Players& player, bool isShowPlayer);
  void onPlayerReady(const net::Event& event);
  void initTable(Table tbl, const std::string& gameMode, int iTableBootValue, int iTableBlindLimit,
                 int iTableChallLimit, int iTablePotLimit);
  Routine AddExtraChips(int value);
  void onPlayerJoined(const Player& pl, int pos);
  void removePlayer(int pos, bool left);
  void reset();

  // A game.

  void startNewGame(const Table& tbl);
  void onStateUpdate(const Table& tbl, const Player& pl);
  void onSeeCards(const Player& seeCards);
  void onPlayTurn(const Table& tbl);
  void onEndTurn(const Table& tbl, const Player& plr);
  void onPlayerShowRequestRequest();
  // Both players of the side show, or none when it was rejected.
  void onPlayerShowRequestResponse(const std::vector<Player>& players);
  void stopAllCircular();

  // Its end.

  void onEndGame(const Table& tbl);
  Routine callOnEndGame(int winnerIndex);

 private:
  void Awake() override;
  void Start() override;

  void AddServiceEvent();
  void onPlayerEnteredRoom();
  void onRoomLeft();
  void onMessage(const Constant::ChatMessage& chatMessage);
  Routine CallSetTimeout(Seconds daley, Callback callback);

  Ref<SeatView> SeatOf(const Player& plr) const;
  Ref<PlayerEntity> LocalSeat() const;
  // Absent for display seat 0.
  Ref<PlayerOpponentEntity> OpponentAt(int displaySeat) const;

  void PlaceAll(const StartGame& game);
  // Null for an empty seat.
  static StartGame::Players* EntryAt(int displaySeat);
  static void TurnSlots(int myPos);
  void DrawSeats(bool isShowPlayer, bool offersEmptySeats);
  void DrawPlayer(int displaySeat, const StartGame::Players& entry, bool isShowPlayer);
  void ShowWallet(int displaySeat, int chips);
  void MarkDealer(int serverSeat);
  void ShowPot(int pot);

  void ThrowBoots(const std::vector<int>& dealList, bool iAmPlaying);
  std::string StartCircular(int serverSeat);

  void ShowResult(int displaySeat, const EndGame& endGame);
  void ClearOpponents();
  void EmptyPot();
  void ClearTable();

  // What the running game has still to do later. The game's end, or the next one, calls it off.
  RoutineHandle pendingStep_;
};

}  // namespace varnock
