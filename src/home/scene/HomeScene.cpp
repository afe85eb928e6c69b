/*
 * Builds the object tree of the home screen in code and hands the parts its controller works with
 * to a single MainMenuScript component. BuildHomeScene creates that component first; the helpers
 * then add parts of the screen under the same root and fill in its fields as they go. Popups built
 * in other places come back as references and are stored in the same component. The order of calls
 * matters where one result feeds another: the alert popup must exist before the profile popup,
 * which receives it.
 */
#include "home/scene/HomeScene.h"

#include "core/scene/AlertPopup.h"
#include "core/scene/SettingsPopup.h"
#include "core/scene/StartupObjects.h"
#include "engine/Screen.h"
#include "home/menu/MainMenuScript.h"
#include "home/profile/AvatarView.h"
#include "home/scene/Pieces.h"
#include "home/scene/ProfilePopups.h"
#include "home/scene/SmallPopups.h"
#include "home/scene/StorePopup.h"
#include "trickgame/scene/Prompts.h"

namespace varnock {
namespace {

// Extra drop of the top bar on a notched screen: its anchor offset goes from -68 to -68 - 56 =
// -124.
constexpr float kNotchHeight = 56;

void BuildHeader(Ref<GameObject> root, MainMenuScript& home) {
  const float notch = Screen::IsNotched() ? kNotchHeight : 0;
  const Ref<GameObject> bar = ui::Pinned(root, "m_HUD_Top", Side::Top, {0, -68 - notch});
  home.m_HUD_Top = bar;

  // The name is part of the button, as it leads to the profile too.
  const Ref<Widget> player = ui::Area(bar, "m_AvatarIconButton", {-182, 0}, {310, 96});
  ui::Picture(player, "Plate", "Pill", {28, 0}, Vec2(254, 52));
  home.PlayerName = ui::Text(player, "PlayerName", "", {46, 0}, {188, 44},
                             {.size = 26, .weight = FontWeight::Black, .maxLines = 1});
  const AvatarParts avatar =
      BuildAvatar(player, "sprt_CharacterIcon", "ttr_CharacterIcon", {-106, 0}, kOwnAvatarSize);
  home.sprt_CharacterIcon = avatar.icon;
  home.ttr_CharacterIcon = avatar.socialPicture;
  home.m_AvatarIconButton = ui::MakeButton(player);

  const Ref<Widget> chips = ui::Area(bar, "m_AddChipsButton", {118, 0}, {250, 76});
  home.lbl_ChipsCount = BuildBalance(chips, "lbl_ChipsCount", kChipPicture, {}, 236).amount;
  // BuildBalance would leave the amount at x 18 with a width of 236 - 84 = 152, reaching to 94 and
  // so under the plus disc, which starts at 93 - 21 = 72. Centred and cut to 124 it ends at 62,
  // and on the left it still clears the chip picture, which ends at -67.
  home.lbl_ChipsCount->gameObject()->position.x = 0;
  home.lbl_ChipsCount->Width(124);
  const Ref<Sprite> plus = ui::Picture(chips, "Plus", "Disc", {93, 0}, Vec2(42, 42));
  plus->color = theme::kGold;
  ui::Picture(plus, "Icon", "IconPlus", {}, Vec2(26, 26))->color = theme::kBrown;
  home.m_AddChipsButton = ui::MakeButton(chips);

  home.m_SettingButton = ui::IconButton(bar, "m_SettingButton", "IconSettings", {296, 0});
}

// Holds what differs between the mode buttons. The first two are picture names, the last two are
// texts shown to the player; sizes, places and text styles are fixed in BuildModeButton.
struct ModeLook {
  const char* picture;
  const char* face;
  const char* title;
  const char* line;
};

Ref<GameObject> BuildModeButton(Ref<GameObject> parent, std::string name, Vec2 at,
                                const ModeLook& look) {
  constexpr Vec2 kSize{316, 292};
  const Ref<GameObject> button = ui::Area(parent, std::move(name), at, kSize);
  // The shadow is 22 units larger on every side and sits 8 lower, so it reaches 30 below the face
  // but 14 above it.
  ui::Picture(button, "Shadow", "PopupShadow", {0, -8}, kSize + Vec2(44, 44))->color.a = 0.6f;
  ui::Picture(button, "Face", look.face, {}, kSize);
  ui::Picture(button, "Picture", look.picture, {0, 44}, Vec2(247, 180));
  ui::Text(button, "Title", look.title, {0, -78}, {290, 44},
           {.size = theme::kHeadingText,
            .color = kWhite,
            .weight = FontWeight::Black,
            .maxLines = 1,
            .shadow = true});
  ui::Text(button, "Line", look.line, {0, -113}, {290, 32}, {.size = theme::kSmallText});
  return ui::MakeButton(button);
}

void BuildModes(Ref<GameObject> root, MainMenuScript& home) {
  // These are centres of buttons 316 wide and 292 high. Columns at -170 and 170 leave 340 - 316 =
  // 24 between them, and rows 316 apart leave 24 as well, so a change of kSize in BuildModeButton
  // has to be matched here.
  constexpr float kColumn = 170, kUpperRow = -138, kLowerRow = -454;
  const Ref<GameObject> bar = ui::Node(root, "m_HUD_Bottom");
  home.m_HUD_Bottom = bar;
  BuildBrand(bar, {0, 128});
  home.m_PlayWithComButton =
      BuildModeButton(bar, "m_PlayWithComButton", {-kColumn, kUpperRow},
                      {"ModeComputer", "ModeFaceAmber", "Vs Computer", "Play at your own pace"});
  home.m_PlayOnelineButton =
      BuildModeButton(bar, "m_PlayOnelineButton", {kColumn, kUpperRow},
                      {"ModeOnline", "ModeFaceBlue", "Play Online", "Take a seat at any table"});
  home.m_VsFriendButton =
      BuildModeButton(bar, "m_VsFriendButton", {-kColumn, kLowerRow},
                      {"ModeFriends", "ModeFaceRed", "Vs Friends", "Host a private table"});
  home.m_JoinFriendButton =
      BuildModeButton(bar, "m_JoinFriendButton", {kColumn, kLowerRow},
                      {"ModeJoin", "ModeFacePurple", "Join Friend", "Enter their room code"});
}

void BuildConnectingScreen(Ref<GameObject> root, MainMenuScript& home) {
  const Ref<GameObject> screen = ui::Node(root, "m_SFS_ConnectingScreen");
  // The spinner and the Reconnect button both go to this spot, y -230 - 110 = -340, so they would
  // overlap if shown together.
  const Vec2 belowStatus{0, kStatusRow - 110};
  BuildBrand(screen, kLoneBrandAt);
  home.m_SFS_ConnectingScreen = screen;
  home.lbl_SFS_ConnectingInfo = ui::Text(screen, "lbl_SFS_ConnectingInfo", "Connecting",
                                         {0, kStatusRow}, {660, 50}, {.size = 32, .shadow = true});
  home.m_ConnectingSpinner = ui::Spinner(screen, "m_ConnectingSpinner", belowStatus, 72);
  home.m_ReConnectButton = ui::Button(screen, "m_ReConnectButton", "Reconnect", belowStatus,
                                      ui::ButtonLook::Gold, {300, 88});
}

void BuildJoinFriendScreen(Ref<GameObject> root, MainMenuScript& home) {
  const ui::PopupParts popup =
      ui::Popup(root, "m_JoinFriendScreen", {.title = "Join Friend", .size = {600, 470}});
  ui::Text(popup.box, "Message", "Enter your friend's room code", {0, 135}, {540, 50},
           {.size = 30});
  home.m_JoinFriendScreen = popup.root;
  home.inputPin = ui::Input(popup.box, "inputPin", "", {0, 30}, {320, 108},
                            {.size = 64, .color = theme::kInk, .weight = FontWeight::Black});
  // The limit comes from the controller's own constant, so the field and the code that uses the
  // pin agree on its length.
  home.inputPin->characterLimit = MainMenuScript::kPinLength;
  home.inputPin->digitsOnly = true;
  // This is the label inside the input, not a separate text, so whatever changes it changes what
  // the field displays.
  home.lbl_Pin = home.inputPin->label;
  home.lbl_Pin->gameObject()->name = "lbl_Pin";
  home.lbl_AlertMsg = BuildMessageLine(popup.box, {0, -66});
  home.m_CancelButton =
      ui::Button(popup.box, "m_CancelButton", "Cancel", {-135, -152}, ui::ButtonLook::Navy);
  home.m_JoinButton = ui::Button(popup.box, "m_JoinButton", "Join", {135, -152});
  SubmitWith(home.inputPin, home.m_JoinButton);
  CloseOnBackKey(popup.root, home.m_CancelButton);
}

// The screen gets no button and no back-key handler here, so hiding it is up to whoever holds the
// returned root.
Ref<GameObject> BuildJoiningScreen(Ref<GameObject> root) {
  const ui::PopupParts popup = ui::Popup(root, "m_JoiningGameScreen", {.size = {520, 300}});
  ui::Spinner(popup.box, "Spinner", {0, 45});
  ui::Text(popup.box, "Message", "Joining your friend's table", {0, -70}, {460, 50}, {.size = 30});
  return popup.root;
}

}  // namespace

void BuildHomeScene(Ref<GameObject> root) {
  AddStartupObjects(root);
  ui::Backdrop(root, "HomeBackdrop", false);
  // The component exists before its fields are filled, so its references are still empty at the
  // moment it is added. The builders below all write into this one object.
  MainMenuScript& home = *ui::Node(root, "MainMenuScript")->Add<MainMenuScript>();
  BuildModes(root, home);
  BuildHeader(root, home);
  BuildConnectingScreen(root, home);

  BuildJoinFriendScreen(root, home);
  home.m_JoiningGameScreen = BuildJoiningScreen(root);
  home.alertPopupScript = BuildAlertPopup(root);
  home.avatarNickNameScript = BuildFirstRunPopup(root);
  home.playerProfileScript = BuildProfilePopup(root, home.alertPopupScript);
  home.storeScript = BuildStorePopup(root);
  home.settingsScript = BuildSettingsPopup(root);
  home.m_WelComeTutorialScript = BuildWelcomePrompt(root);
  home.rateUsPopup = BuildRateUsPopup(root);
}

}  // namespace varnock
