/*
 * Holds the display code that both kinds of seat share: emptying and lighting a seat, the status
 * plate, and the card animations. The subclasses set the flags and the two status strings, then
 * call UpdatePlayerStatus to draw them. Card animations are coroutines that take seconds, so they
 * are started through StartCardRoutine, and reset() stops them before it touches the cards. Each
 * card's v3Pos is the resting place to which these animations and the reset return it.
 */
#include "threecard/seats/SeatView.h"

#include "core/profile/PlayerProfile.h"
#include "engine/Tween.h"
#include "foundation/util/Chips.h"
#include "rules/CardEngineTeenPatti.h"

namespace varnock {
namespace {

constexpr Color kGrey{0.5, 0.5, 0.5, 1};
constexpr Color kWalletGold = Color::Hex(0xd58e1e), kStatusRed = Color::Hex(0x6e1616);

constexpr int kFlyingCardDepth = 990;
constexpr Vec2 kOnPackPoint{1, 1};
constexpr Seconds kDiscardTime = 0.4, kPeekTime = 0.15;
constexpr float kPeekHeight = 24;

void MoveAll(const SeatView::Hand& views, Vec2 to, Seconds length, Ease ease) {
  for (const Ref<CardScript>& view : views) Tween::Position(view, to, length, ease);
}

}  // namespace

void SeatView::reset(bool isInit) {
  // The exchange leaves the list empty, so the next hand starts without old handles.
  for (const RoutineHandle& routine : std::exchange(cardRoutines_, {})) routine.Stop();
  for (const Ref<CardScript>& card : CardsArray) {
    card->SetEmpty();
    card->SetActive(false);
    Tween::Position(card, card->v3Pos, 0);
  }
  for (const Ref<GameObject>& part : {player, invite, m_HandRankBG, crown, dealerIcon}) {
    part->SetActive(false);
  }
  lbl_SitHere->SetActive(isInit);

  m_PlayerStatusBg->SetActive(false);
  ShowObject(m_PlayerStatusBg, kWhite);
  ShowObject(lbl_PlayerCardStatus, kStatusRed);
  UpdatePlayerStatus();

  // Must be cleared before DisableObjects, which is virtual: the bottom seat's version taps See
  // Card when it finds a packed, unseen hand.
  packed = seen = false;
  initTimer();
  stopCircularAnimation();
  DisableObjects();
}

void SeatView::showInvite() { lbl_SitHere->SetActive(false); }

void SeatView::ShowAsTaken() {
  player->SetActive(true);
  dealerIcon->SetActive(false);
  invite->SetActive(false);
  lbl_SitHere->SetActive(false);
}

void SeatView::setPlayerWalletPot(int value) {
  lbl_PlayerChips->text = Util::GetChipInString(value);
}

void SeatView::setAvatar(int index) {
  PlayerIcon->spriteName = PlayerProfile::AvatarSprite(index);
  PlayerIcon->MakePixelPerfect();
  lbl_SitHere->SetActive(false);
}

void SeatView::EnableObjects() {
  ShowObject(PlayerIcon, kWhite);
  ShowObject(m_BG, kWhite);
  ShowObject(playerNameLabel, kWhite);
  ShowObject(lbl_PlayerChips, kWalletGold);
}

void SeatView::DisableObjects() {
  HideObject(PlayerIcon);
  HideObject(m_BG);
  HideObject(playerNameLabel);
  HideObject(lbl_PlayerChips);
}

// The object is dimmed to half brightness and stays active.
void SeatView::HideObject(Ref<GameObject> go) { ShowObject(go, kGrey); }

void SeatView::ShowObject(Ref<GameObject> go, Color clr) { Tween::Color(go, clr, 0); }

void SeatView::UpdatePlayerStatus() {
  // The break goes in only between two filled lines: "BLIND" and "200" stand one above the other,
  // while "pack" with no chips stays a single line.
  const bool twoLines = !strCardStatus.empty() && !strChipValues.empty();
  lbl_PlayerCardStatus->text = strCardStatus + (twoLines ? "\n" : "") + strChipValues;
}

void SeatView::showActionLabel(const std::string& text1, const std::string& text2) {
  // Replaces the stored status word, and the chip line below it stays.
  strCardStatus = text1 + " " + text2;
  UpdatePlayerStatus();
}

void SeatView::GreyStatus() {
  ShowObject(lbl_PlayerCardStatus, kBlack);
  HideObject(m_PlayerStatusBg);
}

void SeatView::ShowPlayer() {
  CardDeck->SetActive(true);
  m_PlayerStatusBg->SetActive(true);
  EnableObjects();
}

void SeatView::CardVisiable(int index) { CardsArray.at(index)->SetActive(true); }

void SeatView::hideCards() {
  m_PlayerStatusBg->SetActive(false);
  m_HandRankBG->SetActive(false);
  for (const Ref<CardScript>& card : CardsArray) card->SetActive(false);
}

void SeatView::SetHandRank(std::vector<Card>& cards) {
  lbl_HandRank->text = Util::GetHandRankWithPercentage(cards);
  m_HandRankBG->SetActive(true);
}

Routine SeatView::DiscardCards(float flyingScale) {
  co_await NextFrame();
  for (const Ref<CardScript>& card : CardsArray) {
    // What flies is a copy made under the pack point and moved to the dealt card's world position.
    // The dealt card itself is emptied and hidden at once, ready for reuse.
    const Ref<GameObject> flying = Instantiate(prf_Card, m_CardPackPoint);
    flying->Get<Widget>()->depth = kFlyingCardDepth;
    flying->scale = {flyingScale, flyingScale};
    flying->WorldPosition(card->gameObject()->WorldPosition());
    card->SetEmpty();
    card->SetActive(false);

    Tween::Position(flying, kOnPackPoint, kDiscardTime);
    Tween::Rotation(flying, 180, kDiscardTime);
    // Scheduled before the wait, so a card in flight still disappears if a reset stops the routine
    // here.
    Destroy(flying, kDiscardTime);
    // Makes the throws follow one another: three cards take 1.2 seconds.
    co_await Wait(kDiscardTime);
  }
}

// Views and cards are taken by value, since the routine runs on after its caller has returned.
// Faces are set 0.6 seconds in (0.3 to gather, twice 0.15 to peek), and the fan starts at 0.75.
Routine SeatView::TurnCardsUp(Hand views, std::vector<Card> cards) {
  const Vec2 stack = views.front()->v3Pos;
  for (const Ref<CardScript>& view : views) view->SetActive(true);
  MoveAll(views, stack, kSlideTime, Ease::Linear);
  co_await Wait(kSlideTime);
  MoveAll(views, stack + Vec2(0, kPeekHeight), kPeekTime, Ease::InOut);
  co_await Wait(kPeekTime);
  MoveAll(views, stack, kPeekTime, Ease::InOut);
  co_await Wait(kPeekTime);

  for (int i = 0; i < kHandSize; ++i) {
    // `at` throws on a hand that is too short; seeCards and showCards turn such a hand away
    // beforehand.
    views[i]->SetCard(cards.at(i));
    Tween::Scale(views[i], 1, kFlipTime);
  }
  co_await Wait(kFlipTime);
  for (const Ref<CardScript>& view : views) {
    Tween::Position(view, view->v3Pos, kSlideTime, Ease::Linear);
  }
}

}  // namespace varnock
