/*
 * Shows the player's balances, win rates and best hand, and lets the name and avatar be changed.
 * OnEnable redraws everything from the stored profile. The name is edited in place, with one
 * button that opens the field and then confirms it; the avatar is chosen in the picker, which
 * reports back through UpdateAvtar. Changes reach the owner's header through _CallBAck.
 */
#include "home/profile/PlayerProfileScript.h"

#include <array>
#include <cstdint>

#include "core/popups/AlertPopupScript.h"
#include "core/profile/PlayerProfile.h"
#include "core/startup/GameManager.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "foundation/util/Chips.h"
#include "home/InputChecks.h"
#include "home/profile/AvatarScreenScript.h"
#include "home/profile/AvatarView.h"

namespace varnock {
namespace {

using Orlo::MessageBroker::Publish;
namespace Messages = Orlo::Messages;

struct SampleHand {
  const char *name, *first, *second, *third;
};

constexpr char kBack[] = "_0053_BACK";
// By the level of the three-card ranking; 0 is no hand yet.
constexpr std::array<SampleHand, 7> kSampleHands{{
    {"", kBack, kBack, kBack},
    {"Trail", "_0026_H-K", "_0013_D-K", "_0026_H-K"},
    {"Pure Sequence", "_0038_H-A", "_0026_H-K", "_0027_H-Q"},
    {"Sequence", "_0038_H-A", "_0039_S-K", "_0014_D-Q"},
    {"Color", "_0038_H-A", "_0035_H-4", "_0029_H-10"},
    {"Pair", "_0012_C-A", "_0038_H-A", kBack},
    {"High card", "_0012_C-A", kBack, kBack},
}};

std::string Percentage(std::int64_t won, std::int64_t played) {
  // Whole percent, rounded down: 2 won of 3 gives 200 / 3 = 66. With nothing played it gives 0 and
  // does not divide.
  return std::to_string(played > 0 ? won * 100 / played : 0) + " %";
}

std::optional<std::string> NewNameRefusal(const std::string& name) {
  // The general rules come first; only a name that passes them is compared with the present one.
  if (auto refusal = NameRefusal(name)) return refusal;
  if (name == PlayerProfile::PlayerName()) return "Cannot use previously used name!";
  return std::nullopt;
}

}  // namespace

void PlayerProfileScript::OnEnable() {
  lbl_PlayerName->text = PlayerProfile::PlayerName();
  DrawStatistics();
  DrawBestHand();
  // Drops an edit left open at the last showing; the next line puts the stored name back in the
  // field.
  ToggleChangeButton(true);
  InputName->Value(PlayerProfile::PlayerName());
  UpdateAvtar(false);
}

void PlayerProfileScript::Start() {
  OnClick(m_CloseButton, Bind(this, &PlayerProfileScript::CloseButtonOnTap));
  OnClick(m_IconEditButton, Bind(this, &PlayerProfileScript::PlayerIconOnTap));
  OnClick(m_EditNameButton, Bind(this, &PlayerProfileScript::EditNameButtonOnTap));
  avatarScreenScript->_CallBAck = Bind(this, &PlayerProfileScript::UpdateAvtar);
}

void PlayerProfileScript::DrawStatistics() {
  using namespace PlayerProfile;
  lbl_Chips->text = Util::GetChipInString(CurrentChips());
  lbl_Gold->text = Util::GetChipInString(CurrentGolds());
  lbl_TotalHandsWin->text = std::to_string(totalHandsWin());
  lbl_TotalGamesWin->text = std::to_string(totalGamesWin());
  lbl_HandsWinPer->text = Percentage(totalHandsWin(), totalHands());
  lbl_GamesWinPer->text = Percentage(totalGamesWin(), totalGames());
}

void PlayerProfileScript::DrawBestHand() {
  const int level = PlayerProfile::bestHand();
  const SampleHand& hand =
      kSampleHands.at(level > 0 && level < std::ssize(kSampleHands) ? level : 0);
  lbl_BestHandString->text = hand.name;
  m_Card1->spriteName = hand.first;
  m_Card2->spriteName = hand.second;
  m_Card3->spriteName = hand.third;
}

// True shows the name as a label, false opens it for editing. The field is activated before it is
// selected, and going back to the label takes the selection away.
void PlayerProfileScript::ToggleChangeButton(bool isChange) {
  lbl_PlayerName->SetActive(isChange);
  InputName->SetActive(!isChange);
  TextInput::Select(isChange ? nullptr : InputName);
  lbl_EditName->text = isChange ? "Change" : "Ok";
}

void PlayerProfileScript::UpdateAvtar(bool bV) {
  // The picker passes true; OnEnable passes false, so that merely opening the profile is not
  // published as a change.
  if (bV) Publish(Messages::Profile_02_b_AvatarChanged);
  ShowOwnAvatar(*this, m_PlayerIcon, m_FacebookPicture);
  if (_CallBAck) _CallBAck(true);
}

void PlayerProfileScript::UpdateName(const std::string& name) {
  PlayerProfile::PlayerName(name);
  lbl_PlayerName->text = name;
  PlayerProfile::updateRemoteName();
}

void PlayerProfileScript::CloseButtonOnTap() {
  PlayTapSound();
  if (_CallBAck) _CallBAck(true);
  SetActive(false);
}

void PlayerProfileScript::PlayerIconOnTap() {
  PlayTapSound();
  Publish(Messages::Profile_01_e_ProfilePicEdit);
  avatarScreenScript->SetActive(true);
}

void PlayerProfileScript::EditNameButtonOnTap() {
  PlayTapSound();
  // Whether the field is shown tells what this tap means: hidden, it starts an edit; shown, it
  // confirms one.
  if (!InputName->IsShown()) {
    Publish(Messages::Profile_01_a_ChangeTap);
    ToggleChangeButton(false);
    return;
  }
  Publish(Messages::Profile_01_b_OKTap);
  const std::string name = TrimmedName(InputName->Value());
  if (const auto refusal = NewNameRefusal(name)) {
    // Else typing would go on behind the alert.
    TextInput::Select({});
    alertPopupScript->SetActive(true);
    alertPopupScript->SetMessage(*refusal, "OK",
                                 [input = InputName](bool) { TextInput::Select(input); });
    // The field stays open with the refused text, so the player can correct it.
    return;
  }
  ToggleChangeButton(true);
  Publish(Messages::Profile_01_d_NameChanged);
  // Only an accepted name gets here, to be stored, shown and sent to the server.
  UpdateName(name);
}

}  // namespace varnock
