/*
 * Builds what the trick game needs only for online play: the notices at the bottom of the table
 * and the two popups of a private table, one for the host and one for an invited friend.
 * BuildPopup makes what both popups share and fills the fields of WaitingPopup; the two callers
 * then add their own buttons and status text. The results are stored in the game object, through
 * which the seating code shows and hides them.
 */
#include <fmt/core.h>

#include "trickgame/online/InviteFriendPopupScript.h"
#include "trickgame/online/InviteeFriendPopupScript.h"
#include "trickgame/scene/TrickParts.h"

namespace varnock {
namespace {

constexpr Vec2 kPopupSize{660, 750};
constexpr float kContentWidth = 596;
constexpr float kStatusRow = -78;
constexpr float kButtonRow = -284;
constexpr Vec2 kHalfButton{288, 84};
// (596 - 288) / 2 = 154, so buttons at -154 and 154 reach both edges of the content and leave a
// gap of 20 between them.
constexpr float kHalfButtonX = (kContentWidth - kHalfButton.x) / 2;

void BuildSeat(Ref<GameObject> box, WaitingPopup& popup, int seat) {
  constexpr Vec2 kTileSize{143, 190};
  constexpr float kPitch = (kContentWidth - kTileSize.x) / (WaitingPopup::minPlayers - 1);
  constexpr Vec2 kAvatarAt{0, 24};
  const Vec2 at{(kTileSize.x - kContentWidth) / 2 + kPitch * seat, 64};
  const Ref<GameObject> tile =
      ui::Picture(box, fmt::format("Slot{}", seat), "Inset", at, kTileSize);

  const Ref<GameObject> portrait = ui::Node(tile, "Portrait", kAvatarAt);
  portrait->scale = {1.1, 1.1};
  popup.slots.push_back(ui::Avatar(portrait, "Avatar", {}, 80, "UserIcon_-1"));
  // Shares the portrait node with the avatar and so its scale. It starts hidden, and ShowPlayer
  // turns it on for a player with a picture.
  popup.Tx_Slots.push_back(ui::Hidden(ui::Node(portrait, "Picture")->Add<Texture>()));

  // The name plate covers this caption.
  constexpr Vec2 kNameAt{0, -66};
  ui::Text(tile, "Free", "Free seat", kNameAt, {121, 34},
           {.size = theme::kSmallText, .color = theme::kMuted.WithAlpha(0.7)});
  // Hidden while the seat is free, which leaves the caption in view. The name label is a child of
  // this plate and comes and goes with it.
  const Ref<Sprite> plate =
      ui::Hidden(ui::Picture(tile, "NameBg", "RoundedRect", kNameAt, Vec2(133, 40)));
  plate->color = theme::kNavy;
  popup.listNameBg.push_back(plate);
  popup.listName.push_back(
      ui::Text(plate, "Name", "", {}, {121, 34}, {.size = theme::kSmallText, .maxLines = 1}));
}

// An icon and a figure on a pill, at one end of the status row.
Ref<Label> BuildFigure(Ref<GameObject> box, const std::string& name, std::string icon, float side) {
  // A side of -1 puts the pill at the left end and 1 at the right: (596 - 124) / 2 = 236 from the
  // middle.
  const Vec2 size{124, 52};
  const Vec2 at{side * (kContentWidth - size.x) / 2, kStatusRow};
  const Ref<GameObject> pill = ui::Picture(box, name + "Bg", "Pill", at, size);
  ui::Picture(pill, "Icon", std::move(icon), {-34, 0}, Vec2(30, 30))->color = theme::kGold;
  return ui::Text(pill, name, "", {18, 0}, {68, 40}, {.weight = FontWeight::Black, .maxLines = 1});
}

// Script has to derive from WaitingPopup, whose fields are filled here. The cancel button is left
// to the caller, because its place differs between the two popups, and it must be set before Start
// binds it.
template <class Script>
Ref<Script> BuildPopup(Ref<GameObject> parent, std::string name) {
  const ui::PopupParts parts =
      ui::Popup(parent, std::move(name), {.title = "Private Table", .size = kPopupSize});
  const Ref<Script> popup = parts.root->Add<Script>();

  const Ref<GameObject> plate =
      ui::Picture(parts.box, "CodePlate", "Inset", {0, 240}, Vec2(kContentWidth, 124));
  popup->lbl_RoomCode =
      ui::Text(plate, "lbl_RoomCode", "", {0, 17}, {540, 62},
               {.size = theme::kTitleText, .color = theme::kGold, .weight = FontWeight::Black});
  ui::Text(plate, "Hint", "Friends join this table with the code", {0, -34}, {540, 32},
           {.size = 24, .color = theme::kMuted});

  for (int seat = 0; seat < WaitingPopup::minPlayers; ++seat) BuildSeat(parts.box, *popup, seat);
  popup->lbl_RealPlayers = BuildFigure(parts.box, "lbl_RealPlayers", "IconUser", -1);
  popup->m_InviteMoreButton = ui::Button(parts.box, "m_InviteMoreButton", "Invite Friends",
                                         {0, -180}, ui::ButtonLook::Blue, {kContentWidth, 80});
  return popup;
}

constexpr ui::TextLook kStatusLook{.size = 26, .maxLines = 1};

void BuildHostPopup(ui::Parent root, Ref<VN_InGameManager> game) {
  const auto popup = BuildPopup<InviteFriendPopupScript>(root, "inviteFriendPopupScript");
  // The box is looked up by the name that ui::Popup gives it, since BuildPopup returns only the
  // script.
  const Ref<GameObject> box = popup->gameObject()->Child("Box");
  popup->lbl_Timer = BuildFigure(box, "lbl_Timer", "IconClock", 1);
  popup->m_CancelButton = ui::Button(box, "m_CancelButton", "Cancel", {-kHalfButtonX, kButtonRow},
                                     ui::ButtonLook::Navy, kHalfButton);
  popup->m_StartGameButton =
      ui::Button(box, "m_StartGameButton", "Start Now", {kHalfButtonX, kButtonRow},
                 ui::ButtonLook::Gold, kHalfButton);
  game->inviteFriendPopupScript = popup;
  // The pills on both sides end 174 from the middle, which leaves 348 for this text of 330.
  game->waitingScreen = ui::Text(box, "waitingScreen", "Waiting for friends...", {0, kStatusRow},
                                 {330, 40}, kStatusLook);
}

void BuildFriendPopup(ui::Parent root, Ref<VN_InGameManager> game) {
  const auto popup = BuildPopup<InviteeFriendPopupScript>(root, "inviteeFriendPopupScript");
  const Ref<GameObject> box = popup->gameObject()->Child("Box");
  popup->m_CancelButton = ui::Button(box, "m_CancelButton", "Cancel", {0, kButtonRow},
                                     ui::ButtonLook::Navy, kHalfButton);
  game->inviteeFriendPopupScript = popup;
  // There is no timer pill here, so the longer text may use the right end of the row. Moved by 62,
  // it runs from -158 to 282 and clears the pill on the left, which ends at -174.
  game->waitingScreenInvitee =
      ui::Text(box, "waitingScreenInvitee", "Waiting for the host to start...", {62, kStatusRow},
               {440, 40}, kStatusLook);
}

// These stand where the local player's cards would be.
void BuildNotices(ui::Parent root, Ref<VN_InGameManager> game) {
  const Ref<GameObject> notices =
      ui::Pinned(ui::Layer(root, "Notices", kBannerDepth), "Bottom", Side::Bottom, {0, 330});
  // Hidden until onPlayerJoined finds that the local player is a spectator; onGameStart hides it
  // again once that player has a seat.
  const Ref<GameObject> plate =
      ui::Hidden(ui::Picture(notices, "spectatorMessage", "PopupPanel", {}, Vec2(580, 130)));
  ui::Picture(plate, "Icon", "IconEye", {-216, 0}, Vec2(60, 60))->color = theme::kGold;
  ui::Text(
      plate, "Title", "You are watching", {50, 20}, {420, 42},
      {.size = 32, .color = theme::kGold, .weight = FontWeight::Black, .align = TextAlign::Left});
  ui::Text(plate, "Hint", "You get a seat in the next game", {50, -20}, {420, 34},
           {.size = 26, .align = TextAlign::Left});
  game->spectatorMessage = plate;
  // A sibling of the spectator plate and not its child, so it can show a text while the plate is
  // hidden.
  game->reasonString = ui::Text(notices, "reasonString", "", {0, 130}, {600, 90}, {.shadow = true});
}

}  // namespace

void BuildOnlineParts(ui::Parent root, Ref<VN_InGameManager> game) {
  BuildNotices(root, game);
  BuildHostPopup(root, game);
  BuildFriendPopup(root, game);
}

}  // namespace varnock
