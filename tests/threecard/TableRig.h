#pragma once

#include "foundation/broker/MessageBroker.h"
#include "support/Cards.h"
#include "support/GameTest.h"
#include "threecard/dealer/DealerEntity.h"
#include "threecard/seats/PlayerEntity.h"
#include "threecard/seats/PlayerOpponentEntity.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock::test {

// The real three-card scene. No server drives it, so the test changes `table()` and tells the
// controller, as a dispatcher of replies would.
class TableRig : public GameTest {
 protected:
  static constexpr int kWatching = -1;
  static constexpr int kWallet = 10000;
  // By server seat.
  static constexpr std::array kNames = {"Asha", "Bilal", "Chen", "Dara", "Emeka"};

  void OpenTable() {
    LaunchScripted();
    LeaveOutHomeScreen();
    SignIn();
    Orlo::MessageBroker::Subscribe("//", [this](const std::string& topic, const JsonObject* data) {
      topics.push_back(topic);
      lastTopicData = data ? *data : JsonObject();
    });
    Open(kThreeCardScene);
    Until([&] { return !server.Commands(NetworkHandling::TP_READY).empty(); });
  }

  // Fills these server seats of the model. The one at `myPos` is the local player.
  static void Fill(const std::vector<int>& seats, int myPos) {
    table() = {.isActive = true, .playerTurn = -1, .dealer = seats.front()};
    table().slots.resize(kThreeCardSeats);
    for (const int pos : seats) {
      table().slots.at(pos) = Player{.id = pos == myPos ? controller().localId : -100 - pos,
                                     .name = kNames.at(pos),
                                     .avatar = 2 * pos + 1,
                                     .pot = kWallet};
    }
  }

  // Starts a game, and waits until the cards are dealt and the pot shows.
  void Deal(const std::vector<int>& seats, int myPos) {
    Fill(seats, myPos);
    controller().startNewGame(table());
    for (const int pos : seats) Pay(pos, controller().core.boot);
    Run(2);
  }

  // Gives the turn away, and waits for the controls to slide out.
  void TurnTo(int pos, int bet) {
    table().playerTurn = pos;
    table().bet = table().stake = bet;
    controller().onPlayTurn(table());
    Run(0.5);
  }

  // Ends the turn with a bet, and waits for its chip to land.
  void EndTurn(int bet) {
    table().bet = bet;
    Pay(table().playerTurn, bet);
    controller().onEndTurn(table(), At(table().playerTurn));
    Run(0.7);
  }

  static NetworkHandling& controller() { return *NetworkHandling::Instance; }
  static DealerEntity& dealer() { return *controller().dealer; }
  static Table& table() { return controller().table; }
  static Player& At(int pos) { return table().slots.at(pos).value(); }
  // By display seat.
  static SeatView& Seat(int seat) { return *controller().SeatAt(seat); }
  static PlayerEntity& Local() { return *dealer().playerEntity; }
  static PlayerOpponentEntity& Opponent(int seat) {
    return *Seat(seat).Get<PlayerOpponentEntity>();
  }
  static size_t ChipsOnTable() { return dealer().m_OnTableChipPoint->Children().size(); }

  // What the broker has carried since the scene opened.
  std::vector<std::string> topics;
  JsonObject lastTopicData;

 private:
  static void Pay(int pos, int chips) {
    At(pos).pot -= chips;
    table().pot += chips;
  }
};

}  // namespace varnock::test
