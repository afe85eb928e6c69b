#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "trickgame/VN_InGameManager.h"

namespace varnock {

class VN_RateUsPopup;

// The points of every round so far. It is also what decides that a game is over.
class VN_ShowScoreBoardScreen : public Component {
 public:
  // What the callback is told.
  static constexpr int kNextRound = 0, kLobby = 1, kNewGame = 2;
  // As the current round: everything is shown at once, unreported and without a countdown.
  static constexpr int kAtOnce = -1;

  struct Column {
    Ref<Label> lbl_PlayerName;
    Ref<Sprite> PlayeriCon;
    Ref<GameObject> crown;
    Ref<Sprite> Rank;
    std::vector<Ref<Label>> lbl_Round_Points;
    Ref<Label> lbl_Total_Point;
  };

  Ref<Sprite> sprt_BG;
  Ref<Label> lbl_Title;
  Ref<GameObject> tr_Lables;
  Ref<GameObject> tr_lbl_Total;
  // One for each round.
  std::vector<Ref<GameObject>> Lines;
  std::vector<Ref<GameObject>> roundNames;
  std::vector<Column> listClnPlayer;
  Ref<GameObject> m_NextRoundButton, m_LobbyButton, m_NewGameButton;
  Ref<Label> lbl_OkButton;
  // Shown only on the board the menu opened, whose Ok the back key then presses. A round's own
  // board waits for its button.
  Ref<GameObject> m_MenuBackKey;
  Ref<VN_RateUsPopup> rateUsPopup;
  Ref<VN_InGameManager> vn_InGameManager;

  // Both are for a board that has just been activated. `iCurrentRound` counts the finished rounds,
  // and `roundResults`, which only the server gives, replace the seats' own.
  Routine Show(std::function<void(int)> callBack, std::optional<RoundResults> roundResults,
               int iCurrentRound, int roundsLimit);
  void ShowScoreFromMenu(int roundsLimit);

 private:
  // VN_ShowScoreBoardScreen.cpp
  void Awake() override;
  void OnDisable() override;
  void TakeResults(const RoundResults& roundResults);
  void CheckGameWinner();
  void OfferNextStep(bool isOver, int iCurrentRound, int roundsLimit);
  void CountFinishedGame();
  void FireRoundEnded() const;
  void ShowRateUrPopup();
  void NextRoundButtonTap() { Answer(kNextRound); }
  void LobbyButtonTap() { Answer(kLobby); }
  void NewGameButtonTap();
  void Answer(int choice);

  // ScoreSheet.cpp
  void LayOut(int roundsLimit);
  void ShowPlayers();
  Routine FillRounds(int roundsLimit, bool isStaggered);
  Routine FillTotals(bool isOver, bool isStaggered);
  void RevealRank(const Column& column, int position);
  void HideRanks();
  void CleanScore();
  void ShowOnlyButton(Ref<GameObject> button);

  std::function<void(int)> _CallBack;
  bool isFinishedThisRound = false;
  bool isTall_ = true;
};

}  // namespace varnock
