#pragma once

#include "support/GameTest.h"
#include "trickgame/Referee.h"
#include "trickgame/VN_InGameManager.h"
#include "trickgame/seat/VN_CardDeckManager.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock::test {

// A player at the trick-taking table, offline or online.
class TrickTableTest : public GameTest {
 protected:
  static VN_InGameManager& Table() { return *VN_InGameManager::Instance; }
  static const VN_CardDeckManager::Cards& Hand() {
    return Table().LocalPlayer()->cardDeckManagerScript->listCards;
  }
  static VN_CardDeckManager::Cards TouchableCards() {
    VN_CardDeckManager::Cards cards = Hand();
    std::erase_if(cards, [](Ref<CardScript> card) { return !card->Get<BoxCollider>()->Enabled(); });
    return cards;
  }
  static bool IsMyTurn() { return !TouchableCards().empty(); }
  static bool IsBidding() { return Shows("vn_MakeBitScreen"); }
  static bool IsBoardWaiting() { return Shows("m_NextRoundButton") || Shows("m_NewGameButton"); }

  // Goes straight to a table of computer players. Every way out ends in an empty scene.
  void SitAgainstComputer(Options options = {}) {
    Launch(std::move(options));
    LeaveOutHomeScreen();
    SignIn();
    PlayerProfile::round_type = "vs_computer";
    Open(kTrickGameScene);
  }

  void BidTheHint() {
    Tap("m_HintButton");
    Tap("vn_MakeBitScreen/Box/m_OkButton");
  }

  // Plays the touchable cards in rotation, by tap and by drag in turn.
  void PlayACard() {
    const VN_CardDeckManager::Cards cards = TouchableCards();
    const Ref<CardScript> card = cards.at(plays_ % cards.size());
    if (++plays_ % 2 == 0) {
      Tap(card);
    } else {
      Drag(card->gameObject()->name, {0, 160});
    }
    EXPECT_EQ(card->gameObject()->name, "MyChaal");
  }

  // Bids and plays, but presses nothing on the score board.
  void PlayUntil(const std::function<bool()>& done, Seconds patience = 600) {
    constexpr Seconds kGlance = 0.25;
    for (Seconds waited = 0; !done(); waited += kGlance) {
      if (waited > patience) throw DriverError("the game is stuck");
      if (IsMyTurn()) {
        PlayACard();
      } else if (IsBidding()) {
        BidTheHint();
      }
      Run(kGlance);
    }
  }
  void PlayRound() { PlayUntil(IsBoardWaiting); }

  // To the final ranks, with every score board checked.
  void PlayGame(Ref<Referee> referee) {
    for (;;) {
      PlayRound();
      referee->CheckBoard();
      if (Shows("m_NewGameButton")) return;
      Tap("m_NextRoundButton");
    }
  }

  void OpenMenu() {
    Tap("m_BackButton");
    Run(0.6);
  }

 private:
  size_t plays_ = 0;
};

}  // namespace varnock::test
