/*
 * Sets up the table scene and sends it down the online or offline path, as
 * PlayerProfile::isLiveMode says. Awake publishes the instance and Start wires the buttons, then
 * StartOnline joins the room or StartOffline begins the search for players. While an offline game
 * runs, Update holds the parts listed by RoundParts whenever the player is away. The remaining
 * methods report the round's start, place widgets and close overlays.
 */
#include "trickgame/VN_InGameManager.h"

#include <algorithm>

#include "analytics/EventParameterMapping.h"
#include "analytics/GameAnalyticsEventTracker.h"
#include "core/catalog/Catalogs.h"
#include "core/connection/ConnectionWatchdog.h"
#include "core/popups/AlertPopupScript.h"
#include "core/popups/ChatScreenScript.h"
#include "core/popups/EmojiScreenScript.h"
#include "core/popups/SettingsScript.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/Settings.h"
#include "core/startup/GameManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "trickgame/Reports.h"
#include "trickgame/online/InviteFriendPopupScript.h"
#include "trickgame/screens/MenuButtonScript.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"
#include "trickgame/screens/VN_ShowScoreBoardScreen.h"
#include "trickgame/seat/VN_Player.h"

namespace varnock {
namespace {

constexpr int kTopSeat = 2;

// Both edges are tied to the object's upper side, so top and bottom are offsets from it: -206 and
// -246 give the round label a strip 40 high. Repeated calls reuse the same anchors.
void HoldBelowTopEdge(Ref<GameObject> object, float top, float bottom) {
  const Ref<EdgeAnchors> anchors = object->GetOrAdd<EdgeAnchors>();
  anchors->top = {1, top};
  anchors->bottom = {1, bottom};
  anchors->Apply();
}

}  // namespace

void VN_InGameManager::Awake() {
  Instance = this;
  if (kTrickRoom.GoHomeIfNoClient()) {
    // Returns before any service events are added.
    Enabled(false);
    return;
  }
  if (PlayerProfile::isLiveMode) AddServiceEvent();
}

void VN_InGameManager::Start() {
  ++PlayerProfile::rounds_in_session;
  PlayerProfile::last_round_result(PlayerProfile::round_result);
  UpdateUIforBannerAd();
  ShowChatButtons(false);
  // Filled before StartOffline, which takes the player's own avatar out of the list.
  listAllVisibleAvatars = AvatarManager::AllVisibleAvatars();
  GameManager::Instance->StartGameMusic();

  OnClick(m_EmojiButton, Bind(this, &VN_InGameManager::EmojiButtonOnTap));
  OnClick(m_ChatButton, Bind(this, &VN_InGameManager::ChatButtonOnTap));
  OnClick(m_BackButton, Bind(this, &VN_InGameManager::BackButtonTap));
  OnClick(m_ExitTutorialYesButton, Bind(this, &VN_InGameManager::ExitTutorialYesButtonOnTap));
  OnClick(m_ExitTutorialNoButton, Bind(this, &VN_InGameManager::ExitTutorialNoButtonOnTap));

  if (PlayerProfile::isLiveMode) {
    StartOnline();
  } else {
    StartOffline();
  }
}

// Against the computer the round stands still while the player is away from the table: in the
// menu or a popup opened from it, or, in the tutorial, in the question whether to leave it.
void VN_InGameManager::Update() {
  // An online table's time is the server's.
  if (PlayerProfile::isLiveMode) {
    Component::Update();
    return;
  }
  const bool away = menuButtonScript->IsOpen() || m_ExitTutorialPopup->IsShown();
  // The score board that the player opened from the menu is theirs, and moves as a popup does.
  for (const Ref<GameObject>& part : RoundParts()) {
    // Set on each update, both ways, so the round resumes by itself once the player is back. A
    // score board opened from the menu is left out of the hold; one the round opened is held with
    // the rest.
    part->SetHeld(away && !menuButtonScript->HasOpen(part));
  }
}

void VN_InGameManager::StartOnline() {
  // Seats and centre slots change places together, so number 1 still means the same side of the
  // table in both. This happens before Join, so the seats are in their final order before anyone
  // arrives.
  std::swap(arrayPlayer.at(1), arrayPlayer.at(3));
  std::swap(Center_player_Card_1, Center_player_Card_3);
  settingsScript->liveRoom = kTrickRoom;
  StartRoutine(CheckConectionStatus(alertPopupScript, kTrickRoom, {.buttonText = "Ok"}));
  localId = DrawLocalId();
  kTrickRoom.Join();
  if (Settings::isPrivate) {
    inviteFriendPopupScript->SetActive(true);
    inviteFriendPopupScript->initWaitingInvites();
  }
}

void VN_InGameManager::StartOffline() {
  if (PlayerProfile::isTutorialMode) {
    TutorialMsgPopupScript::Instance->ShowTutorialPopup(TutorialMsgPopupScript::Closing::ByItself);
  }
  // Leaves only avatars that differ from the player's own for the other seats.
  std::erase_if(listAllVisibleAvatars, [own = PlayerProfile::AvatarName()](const AvatarItem& item) {
    return item.Image() == own;
  });
  StartRoutine(FindingOpponent());
  // The button stays hidden through the deal; GetPlayerFristChange shows it once the player has
  // bid.
  m_BackButton->SetActive(false);
  FireRoundStarted();
}

void VN_InGameManager::UpdateUIforBannerAd() {
  m_BackButton->position = {50, -50};
  HoldBelowTopEdge(arrayPlayer.at(kTopSeat), -95, -95);
  HoldBelowTopEdge(lbl_Round, -206, -246);
}

void VN_InGameManager::BackButtonTap() {
  // In the tutorial the button asks whether to leave in place of opening the menu.
  if (PlayerProfile::isTutorialMode) {
    m_ExitTutorialPopup->SetActive(true);
    return;
  }
  PlayTapSound();
  menuButtonScript->SetActive(true);
}

void VN_InGameManager::ExitTutorialYesButtonOnTap() {
  // Cleared before the message goes out, so its listeners no longer see a tutorial.
  PlayerProfile::isTutorialMode = false;
  PlayTapSound();
  Orlo::MessageBroker::Publish(Orlo::Messages::ExitToHomeScreen);
  kTrickRoom.Leave();
}

void VN_InGameManager::ExitTutorialNoButtonOnTap() {
  PlayTapSound();
  m_ExitTutorialPopup->SetActive(false);
}

void VN_InGameManager::FireRoundStarted() {
  // Only tests whether this mode is reported. The report sent is built again below, because the id
  // and the player counts are stored in between: with 4 players and 1 bot it gives 3 adults.
  if (!CurrentRoundReport()) return;
  if (IsRoundAgainstComputer()) {
    PlayerProfile::round_Id = std::to_string(Random::Range(1111, 9999));
  } else {
    PlayerProfile::round_Id = std::to_string(table.pin);
    PlayerProfile::iTotalPlr = static_cast<int>(table.players.size());
    PlayerProfile::iTotalBot =
        static_cast<int>(std::ranges::count(table.players, true, &Constant::Player::isBot));
  }
  GameAnalyticsEventTracker::LogRoundStarted(EventParameterMapping::APP_NAME,
                                             *CurrentRoundReport());
}

void VN_InGameManager::ShowResultScreenButton() {
  OpenScoreBoard(table.adjustResultsPositioning({{3.3f, -2, 4, 3}, {3, 2, 4, 3}}), model.round,
                 table.roundsLimit);
}

// Any number outside 0 to 3 throws.
Ref<GameObject> VN_InGameManager::CentreSlot(int number) const {
  return std::array{Center_player_Card_0, Center_player_Card_1, Center_player_Card_2,
                    Center_player_Card_3}
      .at(number);
}

void VN_InGameManager::ShowChatButtons(bool shown) {
  m_EmojiButton->SetActive(shown);
  m_ChatButton->SetActive(shown);
}

void VN_InGameManager::HideChatPanels() {
  emojiScreenScript->m_EmojiScreenContainer->SetActive(false);
  emojiScreenScript->SetActive(false);
  chatScreenScript->SetActive(false);
}

// An offline step that must stop while the player is away has to run on one of these objects. The
// seats are listed one by one beside the manager, the table, the banner and the score board.
std::vector<Ref<GameObject>> VN_InGameManager::RoundParts() const {
  std::vector<Ref<GameObject>> parts{gameObject(), m_Table, m_RoundAnim, vn_ShowScoreBoardScreen};
  parts.insert(parts.end(), arrayPlayer.begin(), arrayPlayer.end());
  return parts;
}

void VN_InGameManager::CloseOverlays() {
  settingsScript->SetActive(false);
  vn_ShowScoreBoardScreen->SetActive(false);
  // Only the menu's own question goes with it; a lost connection must still be read.
  if (menuButtonScript->IsShown()) alertPopupScript->SetActive(false);
  // Hidden last, because the check above asks whether the menu is still shown.
  menuButtonScript->SetActive(false);
}

}  // namespace varnock
