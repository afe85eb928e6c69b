/*
 * Runs the choice of a side from the moment its object is shown until it hides itself. OnEnable
 * clears the last choice and starts the entrance, which leads to ShowChoose and the countdown. A
 * tap on a crest goes through Pick, which fixes the side but lets the countdown run on. When the
 * countdown ends, EndCountdown keeps that side or draws one, and OutAnimation reports it through
 * _Callback. PlayeType holds the side throughout.
 */
#include "tablegames/war/screens/WarVsSCreenScript.h"

#include "core/connection/GameRoom.h"
#include "core/widgets/Countdown.h"
#include "engine/Collider.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "tablegames/war/screens/WarWinScreenScript.h"

namespace varnock {
namespace {

constexpr Seconds kEntranceDelay = 0.5, kTitleTime = 1.5, kFarewellTime = 2;
constexpr int kChoiceCountdown = 2;
constexpr int kBlackPercent = 51;
// Takes the panels to the middle, the picked one below the other.
constexpr float kSideStep = 200;

}  // namespace

void WarVsSCreenScript::OnEnable() {
  m_Animation->SetActive(false);
  m_OverLay->SetActive(true);
  warWinScreenScript->SetActive(false);

  // At once, so that nothing of a choice that was cut short is seen, or used, again.
  SetSide(PLAYER_TYPE::NONE);
  LockChoice();
  Reset();
  StartRoutine(PlayInAnimation());
}

void WarVsSCreenScript::Start() {
  OnClick(OkButton, Bind(this, &WarVsSCreenScript::OkButtonOnTap));
  OnClick(RedPlayerSelectButton, Bind(this, &WarVsSCreenScript::RedPlayerSelectButtonOnTap));
  OnClick(BlackPlayerSelectButton, Bind(this, &WarVsSCreenScript::BlackPlayerSelectButtonOnTap));
  OnClick(CancelButton, Bind(this, &WarVsSCreenScript::CancelButtonOnTap));
}

// Cancel appears after half a second, well before the crests can be tapped, and stays until
// LockChoice hides it.
Routine WarVsSCreenScript::PlayInAnimation() {
  co_await NextFrame();
  co_await Wait(kEntranceDelay);
  CancelButton->SetActive(true);
  InAnimation();
  co_await Wait(kTitleTime);
  HideTitle();
  co_await Wait(fTime / 2);
  ShowChoose();
}

void WarVsSCreenScript::ShowChoose() {
  EnableSelectButtons(true);
  ChooseContainer->SetActive(true);
  OkButton->SetActive(false);
  startTimerInterval(kChoiceCountdown);
}

void WarVsSCreenScript::startTimerInterval(int n) {
  timer->SetActive(true);
  // The handle is kept so that OkButtonOnTap can stop the countdown.
  countdown_ = StartRoutine(Countdown(timerLabel, n, Bind(this, &WarVsSCreenScript::EndCountdown)));
}

void WarVsSCreenScript::EndCountdown() {
  SetSide(PickedOrRandomSide());
  Orlo::MessageBroker::Publish(Orlo::Messages::Bet_03_b_AutoSelect);
  StartRoutine(OutAnimation());
}

// The callback runs while the screen is still up, and hiding comes last. The wait covers the slide
// of the panels and then two seconds in their final pose.
Routine WarVsSCreenScript::OutAnimation() {
  LockChoice();
  co_await NextFrame();
  SidePose();
  co_await Wait(fTime + kFarewellTime);
  if (_Callback) _Callback(PlayeType);
  SetActive(false);
}

Routine WarVsSCreenScript::UpdateLoadingText(Seconds delay) {
  co_await Wait(delay);
  m_Animation->SetActive(true);
}

void WarVsSCreenScript::OkButtonOnTap() {
  // Otherwise EndCountdown would later start the closing a second time.
  countdown_.Stop();
  StartRoutine(OutAnimation());
}

void WarVsSCreenScript::CancelButtonOnTap() { kWarRoom.Leave(); }

WarConstant::PLAYER_TYPE WarVsSCreenScript::PickedOrRandomSide() const {
  if (PlayeType != PLAYER_TYPE::NONE) return PlayeType;
  // A draw of 50 gives black and a draw of 51 gives red.
  return Random::Range(0, 100) < kBlackPercent ? PLAYER_TYPE::BLACK : PLAYER_TYPE::RED;
}

void WarVsSCreenScript::Pick(PLAYER_TYPE side) {
  Orlo::MessageBroker::Publish(Orlo::Messages::Bet_03_a_PlayerSelect);
  SetSide(side);
  LockChoice();
  SidePose();
}

// With NONE both marks are hidden.
void WarVsSCreenScript::SetSide(PLAYER_TYPE side) {
  PlayeType = side;
  RedSelected->SetActive(side == PLAYER_TYPE::RED);
  BlackSelected->SetActive(side == PLAYER_TYPE::BLACK);
}

// Switches only the colliders, so the crests stay visible while they cannot be tapped.
void WarVsSCreenScript::EnableSelectButtons(bool enabled) {
  RedPlayerSelectButton->Get<BoxCollider>()->Enabled(enabled);
  BlackPlayerSelectButton->Get<BoxCollider>()->Enabled(enabled);
}

void WarVsSCreenScript::LockChoice() {
  ChooseContainer->SetActive(false);
  CancelButton->SetActive(false);
  EnableSelectButtons(false);
}

// Reads PlayeType, so SetSide must come first. If red is picked, its panel goes to (-200, -200)
// and black's to (200, 200). After a tap this runs again at closing, with the same targets.
void WarVsSCreenScript::SidePose() {
  const auto height = [this](PLAYER_TYPE side) {
    return side == PlayeType ? -kSideStep : kSideStep;
  };
  Tween::Position(VsBlueBg, {kSideStep, height(PLAYER_TYPE::BLACK)}, fTime, Ease::Out);
  Tween::Position(VsRedBg, {-kSideStep, height(PLAYER_TYPE::RED)}, fTime, Ease::Out);
  StartRoutine(UpdateLoadingText(0));
}

}  // namespace varnock
