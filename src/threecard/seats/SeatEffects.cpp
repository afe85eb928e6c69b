/*
 * Plays the short effects around a seat: the ring, flying chips, the rising prize, emojis and
 * gifts. Most of the work is left to tweens that start together, with a delayed call or a timed
 * Destroy to clear up after them. The lengths are therefore tied to one another, and a longer
 * tween may need a longer life.
 */
#include "core/widgets/PicturePop.h"
#include "engine/Tween.h"
#include "foundation/util/Chips.h"
#include "threecard/dealer/DealerEntity.h"
#include "threecard/seats/SeatView.h"
#include "threecard/shared/Chips.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

constexpr char kStopCircularAnimation[] = "stopCircularAnimation";

constexpr Seconds kChipFlight = 0.5;
constexpr Vec2 kPotReach{75, 75};

constexpr int kTip = 200;
constexpr Vec2 kTipAt{0, -90}, kTipReach{30, 15};
constexpr Seconds kTipGrowTime = 0.4, kTipFadeTime = 0.2, kTipLife = 0.8;

constexpr Vec2 kPrizeRise{0, 90};
constexpr Seconds kPrizeGrowTime = 0.5, kPrizeRiseTime = 0.6, kPrizeLife = 1;

}  // namespace

void SeatView::stopCircularAnimation() {
  // Drops a stop that is still pending, or it would put out a ring started later. The name must
  // match the one given to Invoke.
  CancelInvoke(kStopCircularAnimation);
  CircularAnimation->SetActive(false);
}

void SeatView::StopCircularAnimationAfter(Seconds delay) {
  Invoke(kStopCircularAnimation, delay, [this] { stopCircularAnimation(); });
}

void SeatView::ChaalChipAnimation(int value) {
  PlaySound(BetOnDeskSound);
  const Ref<GameObject> chip = MakeChip(prf_Chip, m_OnTableChipPoint, PlayerIcon, value);
  Tween::Position(chip, Scatter(kPotReach), kChipFlight, Ease::Linear);
}

void SeatView::TipChipAnimation(const std::string& tipMsg) {
  const Ref<DealerEntity> dealer = NetworkHandling::Instance->dealer;
  StartRoutine(dealer->ShowGirlTip(0, tipMsg, PlayerIcon));

  const Ref<GameObject> chip = MakeChip(prf_Chip, dealer->sprCasinoGirl, this, kTip);
  chip->scale = {0.5, 0.5};
  Tween::Position(chip, kTipAt + Scatter(kTipReach), kChipFlight, Ease::Out);
  Tween::Scale(chip, 0.8, kTipGrowTime, Ease::Out);
  // The fade starts at 0.6 seconds, after the 0.5 second flight, and ends at 0.8, just as the chip
  // is destroyed.
  Tween::Alpha(chip, 0.4, kTipFadeTime, Ease::Linear)->delay = kTipLife - kTipFadeTime;
  Destroy(chip, kTipLife);
}

void SeatView::PlayWinnerAmountAnim(int value) {
  const Ref<GameObject> prize = lbl_PlayWinnerAmountAnim;
  // A prize that is still rising is not where the next one starts.
  if (!prizeHome_) prizeHome_ = prize->position;
  lbl_PlayWinnerAmountAnim->text = "+ " + Util::GetChipInString(value);
  prize->SetActive(true);
  Tween::Scale(prize, 0, 0);
  Tween::Scale(prize, 1, kPrizeGrowTime);
  Tween::Position(prize, *prizeHome_ + kPrizeRise, kPrizeRiseTime);
  PlaySound(CollectCoinsSound);

  // By 1 second both the growth (0.5) and the rise (0.6) are over. The label goes back home before
  // it is hidden, and the lambda holds its own copies of label and home.
  Invoke("HidePrize", kPrizeLife, [prize, home = *prizeHome_] {
    Tween::Position(prize, home, 0);
    prize->SetActive(false);
  });
}

void SeatView::EmojiAnimation(int animationIndex) { PopEmoji(PlayerIcon, animationIndex); }

Routine SeatView::ShowGiftAnimation(Ref<GameObject> playerTo, int animationIndex) {
  co_await NextFrame();
  // The target object must carry a SeatView, whose icon is where the gift lands.
  FlyGift(gameObject()->WorldPosition(), playerTo->Get<SeatView>()->PlayerIcon, animationIndex);
}

}  // namespace varnock
