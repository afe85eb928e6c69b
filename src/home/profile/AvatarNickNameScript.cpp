/*
 * Runs the first-run choice of name and avatar. Start proposes both and remembers them; the close
 * button checks the trimmed name and either shows the refusal, leaving the popup open, or hands
 * over to Confirm, which stores and sends the choice.
 */
#include "home/profile/AvatarNickNameScript.h"

#include "core/catalog/Catalogs.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/ScreenReport.h"
#include "core/startup/GameConfig.h"
#include "core/startup/GameManager.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "foundation/json/Documents.h"
#include "foundation/util/Lists.h"
#include "home/InputChecks.h"
#include "home/profile/AvatarView.h"
#include "trickgame/VN_Util.h"

namespace varnock {

using Orlo::MessageBroker::Publish;
namespace Messages = Orlo::Messages;

void AvatarNickNameScript::OnEnable() { ReportPopupOpened(GameConfig::ScreenName_profile); }

void AvatarNickNameScript::Start() {
  OnClick(m_CloseButton, Bind(this, &AvatarNickNameScript::CloseButtonOnTap));
  m_PlayerInput->Value(VN_Util::NicknameFrom(Util::NickNamesJson()));
  // Read back from the field, so that Confirm compares with what the field really held.
  strRandomNickname = m_PlayerInput->Value();
  // So that a player who starts typing at once types the name in place of the proposal, and one
  // who presses Enter keeps it.
  TextInput::SelectWhole(m_PlayerInput);

  const std::vector<AvatarItem> avatars = Util::Shuffle(AvatarManager::AllVisibleAvatarsNoFB());
  // Must come before DisplayAvatars, as the tiles take their highlight from the profile, and
  // before the index is noted. With no avatars the player keeps the present one.
  if (!avatars.empty()) ChooseAvatar(avatars.front().Image());
  iAvatarIndex = PlayerProfile::AvatarIndex();
  DisplayAvatars(avatars);
  Publish(Messages::Signup_01_a_Show);
}

void AvatarNickNameScript::CloseButtonOnTap() {
  PlayTapSound();
  const std::string name = TrimmedName(m_PlayerInput->Value());
  if (const auto refusal = NameRefusal(name)) {
    Refuse(*this, m_PlayerInput, lbl_AlertMsg, *refusal);
  } else {
    Confirm(name);
  }
}

void AvatarNickNameScript::Confirm(const std::string& name) {
  // Stored before the callback, which draws the header from the profile.
  PlayerProfile::PlayerName(name);
  if (_CallBAck) _CallBAck(true);
  if (name != strRandomNickname) Publish(Messages::Signup_01_b_ChangeName);
  if (PlayerProfile::AvatarIndex() != iAvatarIndex) Publish(Messages::Signup_01_c_ChangeProfilePic);
  PlayerProfile::updateRemoteAvatar();
  PlayerProfile::updateRemoteName();
  // From here on, onSignIn shows the menu instead of this popup.
  PlayerProfile::isProfileInit(true);
  SetActive(false);
}

}  // namespace varnock
