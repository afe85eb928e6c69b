#pragma once

#include "engine/widgets/Layout.h"
#include "net/Client.h"
#include "tablegames/clash/ClashBaseScript.h"

namespace varnock {

class AlertPopupScript;

// Joins the Clash room, and turns each of its replies into what the board shows.
class ClashWarScreen : public Component {
 public:
  using Player = ClashConstant::Player;

  // One reply.
  struct Data {
    std::optional<Player> player;
    std::optional<ClashConstant::Table> table;
    ClashConstant::Results results;
  };

  Ref<EdgeAnchors> _Opponent, _Player;
  Ref<AlertPopupScript> alertPopupScript;
  // For work on the end of a match: every reply plays it, with made-up results.
  bool IsTestingWinScreen = false;
  Ref<ClashBaseScript> baseView;
  int localId = 0;
  Ref<GameObject> m_ConnectingScreen;

 private:
  void Awake() override;
  void Start() override;
  void ResizeTopBottomElement();

  void onRoomJoined();
  void onRoomExtensionResponse(const net::Event& event);
  Data Parse(const net::Object& params) const;
  ClashConstant::Results ResultParse(const net::Object& params, std::string_view cardKey) const;
  void onRequestHandling(int action, const Data& data);

  void OnPlayerJoined(const Player& joined);
  void OnPlayerLeft(const Player& left);
  void OnMatchStart(const Data& data);
  void OnTurnStart(const Player& next);
  void OnOwnCardPlaced(const Player& placer);
  void OnOpponentCardPlaced(const Player& placer);
  void OnMatchEnd(const Data& data);

  void showInitModal(const std::optional<Player>& seated);
  void initMatch(std::vector<Card> cards);
  void endMatch(const ClashConstant::Results& results);
  void AbandonMatch();
  void clearAllTimeouts();
  void TakeChipsFrom(const ClashConstant::Table& table);
  void ShowChips();

  // None after leaving.
  std::optional<Player> player = Player(), oponent = Player();
  int remoteId = 0;
  // Chips for each point.
  int boot = 0;
  // What the server has confirmed, by place on the board.
  std::map<int, Card> playerCards, oponentCards;
  RoutineHandle reveal_, deal_;
  bool wentHome_ = false;
};

}  // namespace varnock
