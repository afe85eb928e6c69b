#pragma once

#include <map>

#include "engine/widgets/Layout.h"
#include "threecard/shared/SoundingView.h"

namespace varnock {

class ChatScreenScript;
class PlayerEntity;
class SeatView;
class VsScreenScript;

// The middle of the three-card table: the dealer, the pot, and the controls that belong to no seat.
// The table has no commands for a side show's answer, a tip, a chat line or an emoji.
class DealerEntity : public SoundingView {
 public:
  using Callback = std::function<void(bool)>;

  Ref<Anchor> _TopLeft, _TopRight, _BottmHUD;
  Ref<Sprite> sprCasinoGirl;
  Ref<SpriteAnimation> sprAnimCasinoGirl;
  Ref<GameObject> m_CardDeck, m_DealerCards;
  Ref<GameObject> tablePot, winnerPot;
  Ref<Label> tablePotValue;
  Ref<GameObject> m_TableInfo;
  Ref<Label> lbl_TableBoot, lbl_TableBlindLimit, lbl_TableChallLimit, lbl_TablePotLimit, lbl_Round;
  // The parent of every chip on the table.
  Ref<GameObject> m_OnTableChipPoint;
  std::vector<Ref<GameObject>> arrayPlayerObjects;
  Template prf_Card, prf_Heart;
  Ref<GameObject> m_ConnectingScreen;
  Ref<GameObject> m_SideShowPopup, m_AcceptSideShowButton, m_RejectSideShowButtn;
  Ref<Label> lbl_RemainingTimer;
  Ref<GameObject> m_TipBg;
  Ref<Label> lbl_Tip;
  Ref<GameObject> m_TipButton, m_ChatButton, m_EmojiButton;
  Ref<ChatScreenScript> chatScreenScript;
  Ref<VsScreenScript> vsScreenScript;
  Ref<PlayerEntity> playerEntity;
  AudioClip BetOnDeskSound;
  Seconds fNextTurnCardDelay = 0.35;

  // The room has been joined.
  void ShowTableInfoPopup() { m_ConnectingScreen->SetActive(false); }
  void ShowVsScreenScript();
  void SetTableInfo(int boot, int BlindLimit, int ChaalLimit, int PotLimit);

  // The pot.

  void updateTablePot(int iValue, const Callback& cb = {});
  void updateTablePotValue(int iValue);
  int Pot() const { return pot_; }
  void tablePotShow();
  void tablePotHide();
  void winnerPotShow() { winnerPot->SetActive(true); }
  void winnerPotHide() { winnerPot->SetActive(false); }
  void reset();
  // Carries the chips to the seat object `winner`.
  void winnerPotAnimation(Ref<GameObject> winner);
  void RemoveChips();

  // Three cards to each display seat. `cb` is called before the first one moves.
  void dealCards(const std::vector<int>& positions, const Callback& cb = {});
  // Cards that have not landed never do.
  void StopDealing();

  // Cues from the controller, for which this table has nothing to draw.

  void showDeck(int /*delay*/, const Callback& cb) { cb(true); }
  void hideDeck() {}
  void showPlayerCards(int /*index*/) {}
  void hidePlayerCards(int /*index*/) {}
  void showSystemMessage(const std::string& /*msg*/) {}
  void talk() {}

  // Asks the local player, who has ten seconds to answer.
  void ShowSideShow();

  // Thanks the tipper by name, and sends a heart to his avatar.
  Routine ShowGirlTip(Seconds delay, std::string tipMsg, Ref<GameObject> goSendHard);

  void sendPublicMessage(const std::string& /*strMessage*/) {}
  void EmojiCallBack(int /*animationIndex*/) {}
  static void sendPrivateMessage();
  static void sendPrivateMessage(const std::string& message, int userId);

 private:
  void Awake() override;
  void Start() override;
  void ResizeTopBottomElement();

  Routine FlyCard(Ref<SeatView> seat, int index, Seconds delay);
  Routine CollectPot(Ref<GameObject> winner);

  void UpdateTimer();
  void ShowTimer();
  void acceptSideShow() { CloseSideShow(); }
  void rejectSideShow() { CloseSideShow(); }
  void CloseSideShow();

  void TipButtonOnTap();
  void SetTipLable(const std::string& playerName);
  void SendHeartAnimation(Ref<GameObject> goSendHard);
  void ChatButtonOnTap();
  void ChatMsgCallBack(const std::string& chatMsg);
  void EmojiButtonOnTap() {}

  std::map<std::string, Ref<GameObject>> arrayPlayer;
  unsigned dealsStopped_ = 0;
  int pot_ = 0;
  int timer = 0;
  bool bActionEnable = false;
  bool isTipInProgress = false;
};

}  // namespace varnock
