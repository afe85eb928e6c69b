/*
 * Handles the chips, the betting banners and the countdown of the board. betNow opens betting for
 * this player and betClosed ends it, both through isBettingActiveForYou. A chip tap stores the
 * amount in currentBet, moves the glow and goes on to placeBet, which sends the bet only while
 * that flag and the screen's own flag are both set. The banners run as routines, so opening and
 * closing return at once.
 */
#include "core/connection/GameRoom.h"
#include "core/widgets/Countdown.h"
#include "engine/Collider.h"
#include "foundation/broker/Messages.h"
#include "tablegames/war/CardWarScreen.h"
#include "tablegames/war/board/WarBaseScript.h"
#include "threecard/shared/TableTopic.h"

namespace varnock {
namespace {

constexpr float kDimmedChip = 0.25;
constexpr Seconds kOpenBannerTime = 1.5, kClosedBannerTime = 1;

}  // namespace

void WarBaseScript::EnableChipButtons(bool enabled) {
  for (const Ref<GameObject>& chip : {bet20, bet100, bet500}) {
    chip->Alpha(enabled ? 1 : kDimmedChip);
    chip->Get<BoxCollider>()->Enabled(enabled);
  }
}

void WarBaseScript::TapChip(int value, Ref<GameObject> glow) {
  currentBet = value;
  for (const Ref<GameObject>& each : {bet20SelectedGlow, bet100SelectedGlow, bet500SelectedGlow}) {
    each->SetActive(each == glow);
  }
  // The player's side decides where the chip goes; anything but BLACK, NONE included, bets on red.
  placeBet(PlayeType == PLAYER_TYPE::BLACK ? WarConstant::kBlackProp : WarConstant::kRedProp);
  PublishTableTopic(Orlo::Messages::Bet_04_a_Bet, kWarRoom.name);
}

// A bet outside the betting time is dropped silently. The amount comes from currentBet, so the
// caller sets that first.
void WarBaseScript::placeBet(const std::string& prop) {
  if (!cardWarScreen->isBettingActive || !isBettingActiveForYou) return;
  Connector::Instance->SendCommand(WarConstant::IN_GAME_COMMANDS::PLACE_BET,
                                   {{"betValue", currentBet}}, {{"betProp", prop}});
}

void WarBaseScript::betNow() {
  // The flag must be set before the tap below, or placeBet would drop the opening bet of 20.
  isBettingActiveForYou = true;
  bet20Tap();
  StartRoutine(AnnounceBettingOpen());
}

void WarBaseScript::betClosed() {
  isBettingActiveForYou = false;
  StartRoutine(AnnounceBettingClosed());
}

Routine WarBaseScript::AnnounceBettingOpen() {
  ShowBanner(m_BettingNow);
  co_await Wait(kOpenBannerTime);
  // One who joined in the last moment of betting has been told by now that it is closed.
  if (!isBettingActiveForYou) co_return;
  status(true, "Betting...");
  ShowBanner({});
}

Routine WarBaseScript::AnnounceBettingClosed() {
  ShowBanner(m_BettingClose);
  co_await Wait(kClosedBannerTime);
  ShowBanner({});
}

// An empty `banner` equals neither text, so it takes down the background and both texts together.
void WarBaseScript::ShowBanner(Ref<GameObject> banner) {
  m_BettingStatusBg->SetActive(static_cast<bool>(banner));
  m_BettingNow->SetActive(banner == m_BettingNow);
  m_BettingClose->SetActive(banner == m_BettingClose);
}

void WarBaseScript::startTimerInterval(int n, std::function<void(bool)> callBack) {
  _Callback = std::move(callBack);
  timerIcon->SetActive(true);
  countdown_ = StartRoutine(Countdown(timerLabel, n, Bind(this, &WarBaseScript::EndCountdown)));
}

void WarBaseScript::EndCountdown() {
  timerLabel->text.clear();
  timerIcon->SetActive(false);
  // The callback is optional, and the argument it gets here is always true.
  if (_Callback) _Callback(true);
}

}  // namespace varnock
