/*
 * Runs a small card game in a popup. UpdateScreen deals the cards face down each time the popup is
 * enabled, each tap turns one over and raises the count, and the last one schedules the claim
 * panel. The count and the cards' colliders are the only state, and both are reset together.
 */
#include "home/popups/FreeGiftScript.h"

#include <fmt/core.h>

#include "engine/Collider.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"

namespace varnock {
namespace {

constexpr int kCards = 3;
constexpr char kClaimCall[] = "ShowClaimScreen";
constexpr Seconds kClaimDelay = 1;
constexpr Seconds kSlideTime = 0.5;
constexpr Vec2 kAboveTheScreen{0, 2000};

void LayCard(Ref<GameObject> card, bool isFaceDown) {
  card->Get<Sprite>()->spriteName = isFaceDown ? "Cardback" : "Clubs_1";
  // A face-up card loses its collider, so it cannot be tapped again and counted twice.
  card->Get<BoxCollider>()->Enabled(isFaceDown);
  card->Child("SeeBg")->SetActive(isFaceDown);
}

}  // namespace

void FreeGiftScript::Start() {
  OnClick(m_ClosedButton, Bind(this, &FreeGiftScript::ClosedButtonOnTap));
  OnClick(m_ClaimButton, Bind(this, &FreeGiftScript::ClaimButtonOnTap));
  for (const Ref<Sprite>& card : {m_Card1Button, m_Card2Button, m_Card3Button})
    OnClick(card, Bind(this, &FreeGiftScript::CardButtonOnTap));
}

void FreeGiftScript::UpdateScreen() {
  // A claim that was on its way when the popup closed belongs to the last showing.
  CancelInvoke(kClaimCall);
  m_PopupScreen->SetActive(false);
  ShowCount(0);
  for (const Ref<Sprite>& card : {m_Card1Button, m_Card2Button, m_Card3Button}) LayCard(card, true);
}

void FreeGiftScript::ShowCount(int turned) {
  iCardTapCount = turned;
  CardCount->text = fmt::format("{}/{}", turned, kCards);
}

void FreeGiftScript::CardButtonOnTap(Ref<GameObject> go) {
  LayCard(go, false);
  ShowCount(iCardTapCount + 1);
  // ShowCount has already stored the new number: the third tap makes it 3, the label reads "3/3",
  // and the panel follows a second later, leaving time to see the card.
  if (iCardTapCount >= kCards) Invoke(kClaimCall, kClaimDelay, [this] { ShowClaimScreen(); });
}

void FreeGiftScript::ShowClaimScreen() {
  m_PopupScreen->SetActive(true);
  // Placed above the screen first, so that the slide to the origin starts from there.
  m_PopupScreenBg->position = kAboveTheScreen;
  Tween::Position(m_PopupScreenBg, {}, kSlideTime, Ease::InOut);
}

void FreeGiftScript::ClaimButtonOnTap() {
  m_PopupScreen->SetActive(false);
  ClosedButtonOnTap();
}

}  // namespace varnock
