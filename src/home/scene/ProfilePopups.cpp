/*
 * Builds the popups in which the player picks a name and an avatar: the first-run one, and the
 * profile with its separate avatar picker. Both avatar lists go through BuildTiles, which gives
 * the popup's script an empty grid and a template for filling it, and BuildTile is what that
 * template runs. The remaining helpers lay out labels, inputs and buttons and store them in the
 * script's fields. In both name fields, Enter presses the button that goes with the field.
 */
#include "home/scene/ProfilePopups.h"

#include "home/InputChecks.h"
#include "home/profile/AvatarScreenScript.h"
#include "home/profile/AvatarView.h"
#include "home/scene/Pieces.h"

namespace varnock {
namespace {

constexpr ui::TextLook kCaption{.size = 24, .color = theme::kMuted};

// The picker uses 140-unit icons in cells of 150 x 184 with a name, the first-run popup 120-unit
// icons in cells of 140 x 140 without one. The icon size is also handed to the tile's script,
// which takes it as a whole number.
struct TileLook {
  int iconSize;
  Vec2 cell;
  bool hasName;
};

void BuildTile(Ref<GameObject> object, const TileLook& look) {
  // A name needs room at the bottom of the cell, so the icon moves up by 16. In a 184-high cell
  // the label's centre is at 24 - 92 = -68 and its top at -52, while the icon, 140 * 0.88 = 123
  // high, ends near -46.
  const Vec2 iconAt{0, look.hasName ? 16 : 0};
  const auto diameter = static_cast<float>(look.iconSize);
  const Ref<AvatarItemScript> tile = object->Add<AvatarItemScript>();
  tile->iconSize = look.iconSize;

  // Drawn smaller, to leave the highlight room around the frame.
  const Ref<GameObject> holder = ui::Node(object, "Holder", iconAt);
  holder->scale = {0.88, 0.88};
  const AvatarParts avatar = BuildAvatar(holder, "m_AvatarIcon", "m_FacebookPicture", {}, diameter);
  tile->m_AvatarIcon = avatar.icon;
  tile->m_FacebookPicture = avatar.socialPicture;

  const Ref<Sprite> outline = ui::Picture(object, "SelecteBg", "RoundedOutline", {}, look.cell);
  outline->color = theme::kGreen;
  // The tick is a child of the outline, so showing or hiding SelecteBg takes both along. In a 150
  // x 184 cell it sits at (51, 68), which keeps the 38-unit disc 5 units inside the corner.
  const Ref<Sprite> tick =
      ui::Picture(outline, "Tick", "Disc", look.cell / 2 - Vec2(24, 24), Vec2(38, 38));
  tick->color = theme::kGreen;
  ui::Picture(tick, "Icon", "IconCheck", {}, Vec2(26, 26))->color = theme::kInk;
  tile->SelecteBg = outline;

  // Without a name, lbl_AvatarName stays an empty reference on the tile.
  if (look.hasName) {
    tile->lbl_AvatarName = ui::Text(object, "lbl_AvatarName", "", {0, 24 - look.cell.y / 2},
                                    {look.cell.x - 10, 32}, {.size = 24, .maxLines = 1});
  }
  ui::MakeButton(object, look.cell);
}

// Four rows of four show at once; a longer catalogue scrolls.
void BuildTiles(Ref<GameObject> box, AvatarGrid& popup, Vec2 at, const TileLook& look) {
  constexpr int kAcross = 4;
  // The factor applies to both directions, so the view is also four cells high: 150 x 184 gives
  // 600 x 736, and the well behind it shows 10 more on each side.
  const Vec2 size = look.cell * kAcross;
  ui::Picture(box, "Well", "Inset", at, size + Vec2(20, 20));
  const Ref<ScrollView> list = ui::ScrollList(box, "m_ScrollView_l3", at, size);
  popup.m_Grid = ui::Grid(list->content, "m_Grid", {}, look.cell, kAcross);
  // No tile is made here. The look is captured by value because the template outlives this call,
  // while `look` refers to a temporary of the caller.
  popup.prfb_AvatarItem = {"Tile", [look](Ref<GameObject> tile) { BuildTile(tile, look); }};
}

Ref<TextInput> BuildNameInput(Ref<GameObject> parent, std::string name, Vec2 at, Vec2 size) {
  const Ref<TextInput> input =
      ui::Input(parent, std::move(name), "Your name", at, size,
                {.size = theme::kHeadingText, .color = theme::kInk, .weight = FontWeight::Black});
  // Both name fields are made here, so the first-run popup and the profile accept names of the
  // same length.
  input->characterLimit = kLongestName;
  return input;
}

Ref<AvatarScreenScript> BuildAvatarPicker(Ref<GameObject> parent) {
  const ui::PopupParts popup =
      ui::Popup(parent, "avatarScreenScript",
                {.title = "Choose Avatar", .size = {668, 850}, .closeButton = "m_CloseButton"});
  const auto picker = popup.root->Add<AvatarScreenScript>();
  BuildTiles(popup.box, *picker, {0, -20}, {.iconSize = 140, .cell = {150, 184}, .hasName = true});
  picker->m_CloseButton = popup.close;
  CloseOnBackKey(popup.root, popup.close);
  return picker;
}

void BuildIdentity(Ref<GameObject> box, PlayerProfileScript& profile) {
  const Ref<Widget> button = ui::Area(box, "m_IconEditButton", {-188, 250}, {180, 180});
  const Ref<GameObject> holder = ui::Node(button, "Holder");
  // The avatar is built at the same size as the one in the home header and enlarged by its holder.
  // The edit badge hangs on the button instead, so it is not scaled.
  holder->scale = {1.8, 1.8};
  const AvatarParts avatar =
      BuildAvatar(holder, "m_PlayerIcon", "m_FacebookPicture", {}, kOwnAvatarSize);
  const Ref<Sprite> badge = ui::Picture(button, "Badge", "RoundButton", {60, -60}, Vec2(60, 60));
  ui::Picture(badge, "Icon", "IconEdit", {}, Vec2(30, 30));
  profile.m_PlayerIcon = avatar.icon;
  profile.m_FacebookPicture = avatar.socialPicture;
  profile.m_IconEditButton = ui::MakeButton(button);

  // The label and the input share one place and size. The input starts hidden, so renaming can
  // swap one for the other without moving anything.
  constexpr Vec2 kNameAt{106, 292}, kNameSize{356, 72};
  profile.lbl_PlayerName = ui::Text(box, "lbl_PlayerName", "", kNameAt, kNameSize,
                                    {.size = 42, .weight = FontWeight::Black, .maxLines = 1});
  profile.InputName = ui::Hidden(BuildNameInput(box, "InputName", kNameAt, kNameSize));
  profile.m_EditNameButton =
      ui::Button(box, "m_EditNameButton", "Change", {106, 210}, ui::ButtonLook::Blue, {200, 68});
  // This is the button's own caption, kept so that the script can change its wording as the same
  // button starts and ends the renaming.
  profile.lbl_EditName = profile.m_EditNameButton->GetInChildren<Label>();
  profile.lbl_EditName->gameObject()->name = "lbl_EditName";
  SubmitWith(profile.InputName, profile.m_EditNameButton);
}

struct StatisticParts {
  Ref<Label> total, share;
};

// The word in `what` also forms the object names: "Hands" gives the caption "Hands Won" and the
// labels lbl_TotalHandsWin and lbl_HandsWinPer. Changing it therefore renames objects too.
StatisticParts BuildStatistic(Ref<GameObject> box, const std::string& what, const char* icon,
                              Color tint, Vec2 at) {
  const Ref<Sprite> tile = ui::Picture(box, what, "Tile", at, Vec2(280, 196));
  ui::Text(tile, "Caption", what + " Won", {0, 68}, {240, 36}, kCaption);
  ui::Picture(tile, "Icon", icon, {-80, 12}, Vec2(60, 60))->color = tint;
  const Ref<Sprite> strip = ui::Picture(tile, "Strip", "Pill", {0, -60}, Vec2(244, 46));
  ui::Text(strip, "Caption", "Win rate", {-48, 0}, {120, 36}, kCaption);
  return {ui::Text(tile, "lbl_Total" + what + "Win", "", {34, 12}, {160, 66},
                   {.size = 54, .weight = FontWeight::Black, .maxLines = 1}),
          ui::Text(strip, "lbl_" + what + "WinPer", "", {62, 0}, {100, 40},
                   {.color = theme::kGreen, .weight = FontWeight::Black, .maxLines = 1})};
}

void BuildRecord(Ref<GameObject> box, PlayerProfileScript& profile) {
  profile.lbl_Chips = BuildBalance(box, "lbl_Chips", kChipPicture, {-144, 104}, 272).amount;
  profile.lbl_Gold = BuildBalance(box, "lbl_Gold", kDiamondPicture, {152, 104}, 272).amount;

  const StatisticParts hands = BuildStatistic(box, "Hands", "IconStar", theme::kGold, {-148, -48});
  const StatisticParts games = BuildStatistic(box, "Games", "IconTrophy", kWhite, {148, -48});
  profile.lbl_TotalHandsWin = hands.total;
  profile.lbl_HandsWinPer = hands.share;
  profile.lbl_TotalGamesWin = games.total;
  profile.lbl_GamesWinPer = games.share;

  const Ref<Sprite> best = ui::Picture(box, "BestHand", "Tile", {0, -262}, Vec2(576, 200));
  ui::Picture(best, "Icon", "IconCrown", {-160, 34}, Vec2(60, 60));
  ui::Text(best, "Caption", "Best Hand", {-160, -20}, {220, 36}, kCaption);
  profile.lbl_BestHandString = ui::Text(best, "lbl_BestHandString", "", {-160, -60}, {230, 44},
                                        {.size = 30, .weight = FontWeight::Black, .maxLines = 1});
  // Lays the cards out as a fan around x 120. Place -1 gives (36, -4) turned by 10, place 0 gives
  // (120, 4) upright, and place 1 gives (204, -4) turned by -10. All three start with the same
  // picture.
  const auto card = [&](const char* name, float place) {
    const Ref<Sprite> sprite =
        ui::Picture(best, name, "_0053_BACK", {120 + 84 * place, 4 - 8 * place * place});
    sprite->gameObject()->angle = -10 * place;
    return sprite;
  };
  profile.m_Card1 = card("m_Card1", -1);
  profile.m_Card2 = card("m_Card2", 0);
  profile.m_Card3 = card("m_Card3", 1);
}

}  // namespace

Ref<AvatarNickNameScript> BuildFirstRunPopup(Ref<GameObject> parent) {
  const ui::PopupParts popup =
      ui::Popup(parent, "avatarNickNameScript", {.title = "Your Profile", .size = {640, 1020}});
  // This popup gets no corner close button and no back-key handler; its m_CloseButton is the large
  // "Let's Play" button below.
  const auto script = popup.root->Add<AvatarNickNameScript>();
  ui::Text(popup.box, "Message", "Choose your name and avatar", {0, 420}, {560, 44}, {.size = 30});
  constexpr float kPencilX = 196, kPencilSize = 30;
  script->m_PlayerInput = BuildNameInput(popup.box, "m_PlayerInput", {0, 342}, {460, 80});
  ui::Picture(script->m_PlayerInput, "Pencil", "IconEdit", {kPencilX, 0},
              Vec2(kPencilSize, kPencilSize))
      ->color = theme::kNavy;
  // The name uses the field up to the pencil, so a long one never runs under it.
  const Ref<Label> name = script->m_PlayerInput->label;
  // The left edge has to be read before the width changes. The right edge is 196 - 15 - 8 = 173,
  // so a label 420 wide would go from -210 to 173, which makes it 383 wide with its centre at
  // -18.5.
  const float left = -name->Width() / 2, right = kPencilX - kPencilSize / 2 - 8;
  name->Width(right - left);
  name->gameObject()->position.x = (left + right) / 2;
  script->lbl_AlertMsg = BuildMessageLine(popup.box, {0, 272});
  BuildTiles(popup.box, *script, {0, -50}, {.iconSize = 120, .cell = {140, 140}, .hasName = false});
  script->m_CloseButton = ui::Button(popup.box, "m_CloseButton", "Let's Play", {0, -422},
                                     ui::ButtonLook::Gold, {340, 88});
  SubmitWith(script->m_PlayerInput, script->m_CloseButton);
  return script;
}

Ref<PlayerProfileScript> BuildProfilePopup(Ref<GameObject> parent, Ref<AlertPopupScript> alert) {
  const ui::PopupParts popup =
      ui::Popup(parent, "playerProfileScript",
                {.title = "Profile", .size = {640, 790}, .closeButton = "m_CloseButton"});
  const auto profile = popup.root->Add<PlayerProfileScript>();
  BuildIdentity(popup.box, *profile);
  BuildRecord(popup.box, *profile);
  profile->m_CloseButton = popup.close;
  profile->alertPopupScript = alert;
  // The picker is placed beside the profile under the same parent, not inside it, so hiding the
  // profile does not hide the picker with it.
  profile->avatarScreenScript = BuildAvatarPicker(parent);
  CloseOnBackKey(popup.root, popup.close);
  return profile;
}

}  // namespace varnock
