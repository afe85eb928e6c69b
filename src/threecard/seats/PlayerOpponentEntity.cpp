/*
 * Draws an opponent's seat from what it is told: a state word, a bet, a pack or a revealed hand.
 * `seen` and `packed` decide the word on the status plate, and the shared seat draws it from the
 * stored strings. A revealed hand does not turn up on the dealt cards but on a panel of its own,
 * which takes the place of the deck. Unlike the bottom seat, it checks no wallet and sends no
 * command.
 */
#include "threecard/seats/PlayerOpponentEntity.h"

#include "engine/widgets/Button.h"
#include "foundation/native/Etcetera.h"
#include "foundation/util/Chips.h"
#include "threecard/model/Slots.h"

namespace varnock {
namespace {

constexpr Seconds kOpponentRingTime = 8;

enum class PlayState { Blind, Seen, Packed, Unknown };

PlayState ReadState(const std::string& state) {
  if (state == "blind" || state == "0") return PlayState::Blind;
  if (state == "seen" || state == "1") return PlayState::Seen;
  if (state == "packed" || state == "2") return PlayState::Packed;
  return PlayState::Unknown;
}

}  // namespace

void PlayerOpponentEntity::Start() {
  OnClick(giftIcon, Bind(this, &PlayerOpponentEntity::GiftIconOnTap));
  reset(false);
}

void PlayerOpponentEntity::reset(bool isInit) {
  // Stored before the base reset, which redraws the plate. That reset also calls this class's
  // DisableObjects, so the seen mark goes out with it.
  strChipValues = "0";
  SeatView::reset(isInit);
  CardSeeBG->SetActive(false);
  CardStatusBg->SetActive(false);
  hideActionLabel();
  enableGifts(true);
}

void PlayerOpponentEntity::DisableObjects() {
  SeatView::DisableObjects();
  m_SeenBg->SetActive(false);
}

void PlayerOpponentEntity::setState(const std::string& state) {
  switch (ReadState(state)) {
    case PlayState::Seen:
      // Must precede the shared line below, as PlayMode reads it: "seen" or "1" gives "chaal",
      // while "blind" on a seat not yet seen gives "blind".
      seen = true;
      m_SeenBg->SetActive(true);
      [[fallthrough]];
    case PlayState::Blind: strCardStatus = PlayMode(); break;
    case PlayState::Packed: pack(); break;
    case PlayState::Unknown: CardStatusBg->SetActive(false); break;
  }
  UpdatePlayerStatus();
}

void PlayerOpponentEntity::ShowAllReadyPlayPlayer(const std::string& state,
                                                  const std::vector<Card>& pCards, int value) {
  ShowPlayer();
  // Comes before the bet, because placeBet words the plate by `seen` and `packed`.
  setState(state);
  if (const PlayState play = ReadState(state);
      play == PlayState::Blind || play == PlayState::Seen) {
    for (int i = 0; i < kHandSize; ++i) CardVisiable(i);
  }
  if (seen) showCards(pCards);
  placeBet(value);
}

void PlayerOpponentEntity::ShowPlayer() {
  CardStatusBg->SetActive(true);
  SeatView::ShowPlayer();
}

void PlayerOpponentEntity::placeBet(int value, const BetCallback& callback) {
  EnableObjects();
  ChaalChipAnimation(value);
  strChipValues = Util::GetChipInString(value);
  // A packed player keeps the word he has.
  if (!packed) strCardStatus = PlayMode();
  UpdatePlayerStatus();
  CardStatusBg->SetActive(true);
  CardDeck->SetActive(true);
  // The bet is only displayed, so the answer is true for whatever value comes in.
  if (callback) callback(true);
}

void PlayerOpponentEntity::pack() {
  packed = true;
  CardStatusBg->SetActive(true);
  GreyStatus();
  if (!std::exchange(isSkipTextupdate, false)) strCardStatus = "pack";
  // With the chip line empty, the plate shows the pack word alone.
  strChipValues.clear();
  UpdatePlayerStatus();
  stopTimer();
  DisableObjects();
  StartCardRoutine(DiscardCards(1));
}

void PlayerOpponentEntity::showCards(std::vector<Card> pCards) {
  if (pCards.size() != kHandSize) return;
  CardDeck->SetActive(false);
  CardSeeBG->SetActive(true);
  lbl_SeePlayerChips->text = lbl_PlayerChips->text;
  // At once, or the faces of the last game would show for a frame.
  for (const Ref<CardScript>& card : SeeCardsArray) card->SetEmpty();
  // Ranking sorts the hand, so it must precede the move into the routine. The vector is this
  // method's own copy, and the caller's order stays as it was.
  SetHandRank(pCards);
  StartCardRoutine(SeeCardAnim(std::move(pCards)));
}

Routine PlayerOpponentEntity::SeeCardAnim(std::vector<Card> cards) {
  // One frame passes between emptying the panel's cards and the start of their movement.
  co_await NextFrame();
  Routine turn = TurnCardsUp(SeeCardsArray, std::move(cards));
  co_await turn;
}

void PlayerOpponentEntity::hideCards() {
  SeatView::hideCards();
  for (const Ref<GameObject>& part : {m_SeenBg, CardStatusBg, CardSeeBG}) part->SetActive(false);
}

void PlayerOpponentEntity::showWinner() {
  stopTimer();
  crown->SetActive(true);
  hideActionLabel();
  // The ring runs for 8 seconds here, against 3 on the bottom seat.
  StopCircularAnimationAfter(kOpponentRingTime);
}

void PlayerOpponentEntity::GiftIconOnTap() {
  // A negative position marks a spectator, who gets an alert and never opens the gift screen.
  if (Constant::myPos < 0) {
    Etcetera::ShowAlert("", "Spectators cannot send messages.", "Ok");
    return;
  }
  giftScreenScript->SetActive(true);
  giftScreenScript->ShowPlayerGift(iPlayerID, Bind(this, &PlayerOpponentEntity::GiftCallBack));
}

}  // namespace varnock
