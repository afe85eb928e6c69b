/*
 * Decides when to ask for a rating and opens the store page on agreement. Chances are counted in
 * the player's profile until they reach the current gap.
 */
#include "trickgame/screens/VN_RateUsPopup.h"

#include <utility>

#include "core/profile/PlayerProfile.h"
#include "engine/widgets/Button.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

constexpr int kFirstGap = 1, kSecondGap = 3, kLaterGap = 5;

// Tells whether the prompt is due.
bool CountChance() {
  using namespace PlayerProfile;
  // Tapping the rate button switches this off, after which chances are no longer counted.
  if (!IsShowRateUS()) return false;
  RateUsCout(RateUsCout() + 1);
  if (RateUsCout() < RateUsShowAt()) return false;
  RateUsCout(0);
  // Starting from a gap of 1, the prompt falls on chances 1, 4, 9 and 14.
  RateUsShowAt(RateUsShowAt() == kFirstGap ? kSecondGap : kLaterGap);
  return true;
}

}  // namespace

void VN_RateUsPopup::ShowRateUs(bool isOnline) {
  if (!CountChance()) {
    m_RateUsScreenContainer->SetActive(false);
    return;
  }
  // After an online game only this flag is set, leaving the prompt to the home screen.
  PlayerProfile::isNeedToShowRateUsFromHome = isOnline;
  if (!isOnline) m_RateUsScreenContainer->SetActive(true);
}

void VN_RateUsPopup::Start() {
  OnClick(m_RateUsButton, Bind(this, &VN_RateUsPopup::RateUsButtonOnTap));
  OnClick(m_ClosedButton, Bind(this, &VN_RateUsPopup::CloseButtonOnTap));
}

void VN_RateUsPopup::Update() {
  // The request is cleared as it is read, so it counts as one chance and not one per frame.
  if (std::exchange(isShowrateUs, false)) ShowRateUs(false);
}

void VN_RateUsPopup::RateUsButtonOnTap() {
  PlayerProfile::IsShowRateUS(false);
  platform::Get().shell->OpenUrl(platform::Setting("storePageUrl"));
  CloseButtonOnTap();
}

}  // namespace varnock
