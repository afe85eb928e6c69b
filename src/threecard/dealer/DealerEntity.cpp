/*
 * Runs the dealer's side of the table's controls: the side show popup with its countdown, tips and
 * the dealer's thanks, and chat. Start connects the buttons to their handlers. The side show ticks
 * through a named, repeated Invoke, and bActionEnable tells whether it is open. Tips play as one
 * routine guarded by isTipInProgress. Tipping and writing in chat need a seat, which a
 * Constant::myPos of zero or more stands for.
 */
#include "threecard/dealer/DealerEntity.h"

#include <fmt/core.h>

#include "core/popups/ChatScreenScript.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "foundation/native/Etcetera.h"
#include "threecard/dealer/VsScreenScript.h"
#include "threecard/seats/PlayerEntity.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

constexpr float kBelowNotch = -70, kAboveHomeBar = 50;

constexpr int kSideShowSeconds = 10;
constexpr char kTick[] = "UpdateTimer";

constexpr int kKissFramesPerSecond = 10;
constexpr Seconds kKissTime = 1, kThanksTime = 2;
constexpr Seconds kHeartFlight = 0.5, kHeartGrowth = 0.4, kHeartLife = 0.7;

}  // namespace

void DealerEntity::Awake() {
  ResizeTopBottomElement();
  // Dealing finds a seat by SeatName of its position, so the objects' names must match what that
  // returns.
  for (const Ref<GameObject>& seat : arrayPlayerObjects) arrayPlayer[seat->name] = seat;
}

void DealerEntity::Start() {
  ResizeTopBottomElement();
  m_ConnectingScreen->SetActive(true);
  OnClick(m_AcceptSideShowButton, Bind(this, &DealerEntity::acceptSideShow));
  OnClick(m_RejectSideShowButtn, Bind(this, &DealerEntity::rejectSideShow));
  OnClick(m_EmojiButton, Bind(this, &DealerEntity::EmojiButtonOnTap));
  OnClick(m_ChatButton, Bind(this, &DealerEntity::ChatButtonOnTap));
  OnClick(m_TipButton, Bind(this, &DealerEntity::TipButtonOnTap));
}

// Sets the offsets and does not add to them, so the calls from both Awake and Start leave the same
// result. Screens without a notch keep the scene's own offsets.
void DealerEntity::ResizeTopBottomElement() {
  if (!Screen::IsNotched()) return;
  _TopLeft->offset.y = _TopRight->offset.y = kBelowNotch;
  _BottmHUD->offset.y = kAboveHomeBar;
}

void DealerEntity::ShowVsScreenScript() { vsScreenScript->SetActive(true); }

void DealerEntity::ShowSideShow() {
  m_SideShowPopup->SetActive(true);
  bActionEnable = true;
  timer = kSideShowSeconds;
  ShowTimer();
  Invoke(kTick, 1, [this] { UpdateTimer(); });
}

// Each tick cancels what is pending and books the next, so only one is ever waiting. From 10, the
// tenth tick shows 0 and rejects the side show for the player.
void DealerEntity::UpdateTimer() {
  CancelInvoke(kTick);
  --timer;
  ShowTimer();
  if (timer <= 0) {
    rejectSideShow();
  } else {
    Invoke(kTick, 1, [this] { UpdateTimer(); });
  }
}

void DealerEntity::ShowTimer() {
  lbl_RemainingTimer->text = fmt::format("Remaining {} secs", timer);
}

void DealerEntity::CloseSideShow() {
  // A second call does nothing, so it cannot clear the shared side show flag or stop the seats'
  // timers once the popup is closed.
  if (!bActionEnable) return;
  timer = 0;
  CancelInvoke(kTick);
  bActionEnable = false;
  NetworkHandling::Instance->sideShowInProgress = false;
  NetworkHandling::Instance->stopAllCircular();
  m_SideShowPopup->SetActive(false);
}

void DealerEntity::TipButtonOnTap() {
  // Spectators have a negative position and cannot tip.
  if (Constant::myPos >= 0) playerEntity->TipChipAnimation(playerEntity->playerNameLabel->text);
}

Routine DealerEntity::ShowGirlTip(Seconds delay, std::string tipMsg, Ref<GameObject> goSendHard) {
  // Set before the check, so a tip that arrives during another one still puts its text on the
  // label, though it gets no kiss or heart of its own.
  SetTipLable(tipMsg);
  if (isTipInProgress) co_return;
  isTipInProgress = true;
  co_await Wait(delay);

  sprCasinoGirl->spriteName = "CasinoGirlAnim-01";
  sprAnimCasinoGirl->NamePrefix("CasinoGirlAnim-");
  sprAnimCasinoGirl->loop = false;
  sprAnimCasinoGirl->framesPerSecond = kKissFramesPerSecond;
  sprAnimCasinoGirl->Enabled(true);
  co_await Wait(kKissTime);

  m_TipBg->SetActive(true);
  // Cleared as the heart sets off, so a new tip can start while the thanks are still up.
  isTipInProgress = false;
  SendHeartAnimation(goSendHard);
  co_await Wait(kThanksTime);
  m_TipBg->SetActive(false);
}

void DealerEntity::SetTipLable(const std::string& playerName) {
  lbl_Tip->text = "Thank you for the tip!," + playerName;
}

// The heart is a child of its target but starts at the dealer, so flying to the local origin
// brings it to the target. It arrives after 0.5 seconds, fully grown since 0.4, and rests there
// until it is destroyed at 0.7.
void DealerEntity::SendHeartAnimation(Ref<GameObject> goSendHard) {
  const Ref<GameObject> heart = Instantiate(prf_Heart, goSendHard);
  heart->WorldPosition(sprCasinoGirl->gameObject()->WorldPosition());
  heart->scale = {0.2, 0.2};
  heart->Alpha(0.3);
  Tween::Position(heart, {}, kHeartFlight, Ease::Out);
  Tween::Scale(heart, 0.8, kHeartGrowth, Ease::Out);
  Tween::Alpha(heart, 1, kHeartGrowth);
  Destroy(heart, kHeartLife);
}

void DealerEntity::ChatButtonOnTap() {
  if (Constant::myPos < 0) {
    Etcetera::ShowAlert("", "Spectators cannot send messages.", "Ok");
    return;
  }
  chatScreenScript->SetActive(true);
  // Set only if empty, so later openings keep the callback that is there.
  if (!chatScreenScript->_CallBack)
    chatScreenScript->_CallBack = Bind(this, &DealerEntity::ChatMsgCallBack);
  chatScreenScript->ShowDefaulChat();
}

void DealerEntity::ChatMsgCallBack(const std::string& chatMsg) {
  sendPublicMessage(chatMsg);
  chatScreenScript->SetActive(false);
}

// Sends a fixed text to each seated player but the local one, skipping empty slots.
void DealerEntity::sendPrivateMessage() {
  const Ref<NetworkHandling> controller = NetworkHandling::Instance;
  for (const std::optional<Player>& player : controller->table.slots) {
    if (player && !player->isMe(controller->localId))
      sendPrivateMessage("ECHO Private Message", player->id);
  }
}

void DealerEntity::sendPrivateMessage(const std::string& message, int userId) {
  Connector::Instance->sendMessage(message, NetworkHandling::Instance->localId, userId);
}

}  // namespace varnock
