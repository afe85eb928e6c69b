#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/room/Table.h"
#include "engine/widgets/Widget.h"

namespace varnock {

class CardScript;
class ChatBubble;
class VN_CardDeckManager;
class VN_InGameManager;

// One seat of the table: what is seen of its player, and their bid, tricks and points.
class VN_Player : public Component {
 public:
  // Set by the scene.
  Ref<ChatBubble> m_ChatMsg;
  Ref<VN_CardDeckManager> cardDeckManagerScript;
  Ref<VN_InGameManager> varnockInGame;
  Ref<GameObject> m_YourTurnBg;  // May be absent.
  Ref<Sprite> m_PlayeriCon;
  Ref<GameObject> m_iConDealer;
  Ref<GameObject> m_iBidBg;
  Ref<Label> lbl_iBid;
  Ref<Sprite> m_iConStatus;
  Ref<Label> lbl_Hand;
  Ref<Label> lbl_Name;
  // The place on the screen: bottom, left, top or right. Exactly one is set.
  bool isMe = false, isPlayer_1 = false, isPlayer_2 = false, isPlayer_3 = false;

  int iHandsBid = 1;
  int iCurrentHandCount = 0;
  int iCurrentPosition = 0;
  // This seat leads the next trick.
  bool isFristChaal = false;
  std::vector<float> listRoundResult;

  // VN_Player.cpp
  void SetPlayerCallBack(std::function<void(const Card&)> callBack) {
    _CallBack = std::move(callBack);
  }
  // Start this seat's turn offline, and the local player's turn online.
  void SetPlayerChanges(std::vector<Card> playerChaalInRound);
  void SetPlayerHighlight(std::vector<Card> playerChaalInRound);
  void SetFristChaal() { isFristChaal = true; }

  // A computer player makes its bid here.
  void ShowHands();
  void ShowHandsForLive(int betCount);
  void UpdateBidValuesForLive();
  void ShowTricksAndBid();

  // The slot that bears the number of this view's place, and the card in it, if there is one.
  Ref<GameObject> CentreSlot() const;
  Ref<CardScript> GetCenretCard() const;
  Routine CollectCard();

  void CalculateRoundPoint();
  float GetTotalPoints() const;
  float getCurrentRoundPoints() const;
  // Also stores the total in the profile.
  float getCumulativeScore() const;

  void ReSetTrick();
  void ReSetRound();
  void ReSetAll();

  void ShowDealer() { m_iConDealer->SetActive(true); }
  void HideDealer() { m_iConDealer->SetActive(false); }
  void turnWarningShow();
  void turnWarningHide();

  // SeatIdentity.cpp
  // Riffles through the avatars. Offline it ends on one, and the player takes its name.
  void FindOpponentAnim();
  void setPlayerName(const std::string& name);
  void setPlayerAvatar(int avatarIndex, bool isLocalPlayer, bool isActive);
  void SetStatusBg(bool isLive);
  void showChatMessage(const std::string& msg);
  void EmojiAnimation(int animationIndex);

 private:
  void Start() override;
  int Place() const;
  void CallbackFromCardDeck(const Card& card);
  Routine IBidAnimation();
  void ResetBidBubble();

  void ShowLocalProfile();
  void ShowAvatar(std::string sprite, bool isLocalPlayer);
  void ScaleNamePlates(float scale, Seconds length);
  Routine UpdateSearchPlayerIcon(float fFindTime, int iIndex);

  std::function<void(const Card&)> _CallBack;
  RoutineHandle search_;
};

}  // namespace varnock
