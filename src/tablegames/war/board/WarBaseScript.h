#pragma once

#include <array>

#include "core/widgets/CardScript.h"
#include "engine/widgets/Layout.h"
#include "tablegames/war/WarConstant.h"

namespace varnock {

class CardWarScreen;
class WarVsSCreenScript;
class WarWinScreenScript;

// War's board. It shows what the controller tells it, and sends the player's bets.
// The scene draws it with black at the bottom; it turns over for a player who picks red.
class WarBaseScript : public Component {
 public:
  using PLAYER_TYPE = WarConstant::PLAYER_TYPE;
  using Hand = std::array<Ref<CardScript>, 3>;

  Ref<CardWarScreen> cardWarScreen;
  Ref<WarVsSCreenScript> warVsSCreenScript;
  Ref<WarWinScreenScript> winScreenScript;

  // Both are hidden while the side choice or the result is up.
  Ref<GameObject> CenterPlayableArea, PlayerPos;
  // The strip with the player's seat and chip buttons.
  Ref<EdgeAnchors> _Player;

  Ref<Sprite> m_RedBg, m_BlackBg;
  // A third card's close-up takes place in front of its side's figure.
  Ref<GameObject> RedPlayer, BlackPlayer;
  Ref<GameObject> m_RedCardDeck, m_BlackCardDeck;
  Ref<GameObject> m_RedPlayerIcon, m_BlackPlayerIcon;
  Ref<GameObject> m_lbl_RedPot, m_lbl_BlackPot;
  Ref<GameObject> m_RedCoinArea, m_BlackCoinArea;
  Ref<GameObject> m_lbl_RedRewardRatio, m_lbl_BlackRewardRatio;
  Ref<Sprite> m_RedHandRankBg, m_BlackHandRankBg;
  Ref<GameObject> m_RedSeats, m_BlackSeats;
  Hand redCrads, blackCrads;

  Ref<GameObject> betOnReds, betOnBlacks;
  Ref<GameObject> betOnTrail, betOnPureSequence, betOnSequence, betOnColor, betOnPair;
  Ref<GameObject> bet20, bet100, bet500;
  Ref<GameObject> bet20SelectedGlow, bet100SelectedGlow, bet500SelectedGlow;
  Ref<GameObject> m_BettingStatusBg, m_BettingNow, m_BettingClose;

  Ref<GameObject> MyBetBg;
  Ref<Label> lbl_myRedPot, lbl_myBlackPot, lbl_myHandPot;
  Ref<Label> lbl_redPot, lbl_blackPot, lbl_handPot;
  Ref<Label> lbl_RedHandRank, lbl_BlackHandRank;
  Ref<Label> lbl_status, timerLabel;
  Ref<Sprite> timerIcon;

  // The screens over the board.
  void ShowBoard(bool visible);
  void vsShow();
  void vsHide(PLAYER_TYPE iPType);
  // Takes the side picked so far, or else a random one. Does nothing once the screen has closed.
  void ForcefullyCloseVsScreen();
  Routine ShowWinScreen(int iValues);
  Routine ShowLostScreen(int iValues);

  // Labels and ribbons.
  void myRedPot(bool visible, const std::string& str);
  void myBlackPot(bool visible, const std::string& str);
  void myHandPot(bool visible, const std::string& str);
  void redPot(bool visible, const std::string& str);
  void blackPot(bool visible, const std::string& str);
  void handPot(bool visible, const std::string& str);
  void status(bool visible, const std::string& str);
  void redResultShow(const std::string& handString);
  void blackResultShow(const std::string& handString);
  void redResultHide();
  void blackResultHide();
  void redWinnerColorChange();
  void blackWinnerColorChange();

  // Betting.
  void EnableChipButtons(bool enabled);
  // Also bets 20 for the player.
  void betNow();
  void betClosed();
  void bet20Tap() { TapChip(20, bet20SelectedGlow); }
  void bet100Tap() { TapChip(100, bet100SelectedGlow); }
  void bet500Tap() { TapChip(500, bet500SelectedGlow); }
  // The label clears, and `callBack` runs, a second after it shows 0.
  void startTimerInterval(int n, std::function<void(bool)> callBack = {});
  void timerHide() { countdown_.Stop(); }

  // The hands. The shows throw when `pCards` is too short.
  void redCardInit();
  void blackCardInit();
  void redCardFlip(Seconds delay);
  void blackCardFlip(Seconds delay);
  void red2CardShow(const std::vector<Card>& pCards) { ShowTwoCards(redCrads, pCards); }
  void black2CardShow(const std::vector<Card>& pCards) { ShowTwoCards(blackCrads, pCards); }
  void red3rdCardShow(const std::vector<Card>& pCards) {
    ShowThirdCard(redCrads, pCards, RedPlayer);
  }
  void black3rdCardShow(const std::vector<Card>& pCards) {
    ShowThirdCard(blackCrads, pCards, BlackPlayer);
  }

 private:
  // Two objects that change places when the board turns over, and where the scene put them.
  struct Twins {
    Ref<GameObject> red, black;
    Vec2 v3_Red = red->position, v3_Black = black->position;
  };

  void Awake() override;
  void Start() override;
  void ResizeTopBottomElement();
  void ArrangeFor(PLAYER_TYPE side);
  void HideGameOverScreen();
  Routine ShowResult(Seconds delay, const char* result, int iValues);
  void CheckVisiability();

  void TapChip(int value, Ref<GameObject> glow);
  void placeBet(const std::string& prop);
  void ShowBanner(Ref<GameObject> banner);
  Routine AnnounceBettingOpen();
  Routine AnnounceBettingClosed();
  void EndCountdown();

  void ShowTwoCards(const Hand& hand, const std::vector<Card>& cards);
  void ShowThirdCard(const Hand& hand, const std::vector<Card>& cards, Ref<GameObject> figure);
  Routine SeeCardAnim(Seconds fDaley, Ref<CardScript> go, Card card, float size = 1);
  Routine See3rdCardAnim(Ref<GameObject> trTo, Ref<CardScript> goCard, Card card);

  std::vector<Twins> twins_;
  RoutineHandle countdown_;
  int currentBet = 20;
  PLAYER_TYPE PlayeType = PLAYER_TYPE::NONE;
  bool isBettingActiveForYou = false;
  std::function<void(bool)> _Callback;
};

}  // namespace varnock
