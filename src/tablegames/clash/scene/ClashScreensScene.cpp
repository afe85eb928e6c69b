/*
 * Builds the two full screens around a match: the versus screen before it and the result screen
 * after it. Both are created hidden in layers of their own, and their parts are stored in the
 * script that later fills and animates them. The versus screen's banners share one set of offsets,
 * mirrored for the blue player, and the red one also carries the search display for the time
 * before an opponent is found. The result screen builds the same panel twice, once for each
 * player, above a countdown and two buttons.
 */
#include "tablegames/clash/scene/ClashParts.h"
#include "tablegames/clash/screens/ClashVsSCreenScript.h"
#include "tablegames/clash/screens/ClashWinScreenScript.h"

namespace varnock::clash_scene {
namespace {

// From the middle of the screen to the red player's banner; the blue one is opposite.
constexpr Vec2 kBannerAt{115, 290};
constexpr Vec2 kAvatarAt{30, 62}, kNameAt{30, -78}, kChipsAt{30, -138};
// Multiplying by this flips x and keeps y, so an avatar at {30, 62} lands at {-30, 62} on the
// other banner.
constexpr Vec2 kMirrored{-1, 1};
constexpr int kSearchDots = 5;

// Holds one banner's parts just long enough to copy them into the script's separate red and blue
// fields.
struct Contender {
  Ref<Sprite> icon;
  Ref<Label> name, pot;
};

// `side` goes into the names of the parts, and `facing` is {1, 1} or kMirrored.
Contender BuildContender(ui::Parent banner, const std::string& side, Vec2 facing) {
  return {
      ui::Avatar(banner, side + "PlayerIcon", kAvatarAt * facing, ClashVsSCreenScript::kAvatarSize),
      PlayerName(banner, "lbl_" + side + "Name", kNameAt * facing, 330, 40),
      ChipCount(banner, "lbl_" + side + "Pot", kChipsAt * facing, {220, 50})};
}

void BuildSearch(ui::Parent banner, ClashVsSCreenScript& screen) {
  // A sibling of m_RedPlayerContainer at the same offsets, so the screen can show one in place of
  // the other without moving anything.
  const auto search = screen.m_SearchContainer = ui::Node(banner, "m_SearchContainer");
  screen.spr_SearchPlayerIcon = ui::Avatar(search, "spr_SearchPlayerIcon", kAvatarAt,
                                           ClashVsSCreenScript::kAvatarSize, "UserIcon_0");
  PlayerName(search, "Caption", kNameAt, 330, 34)->text = "Finding opponent";
  for (int i = 0; i < kSearchDots; ++i) {
    // Centres the row on the place of the chip count. Five dots lie at -72, -36, 0, 36 and 72 from
    // it.
    const Vec2 at = kChipsAt + Vec2((i - (kSearchDots - 1) / 2.0) * 36, 0);
    const Ref<Sprite> dot =
        ui::Picture(search, "Dot_" + std::to_string(i), "Disc", at, Vec2(20, 20));
    dot->color = theme::kGold.WithAlpha(0.5);
    // Added from left to right, so the list's order is the order on screen.
    screen.arrDots.emplace_back(dot);
  }
}

// The side decides the plate's colour and whether the panel stands at -170 or 170; the rest is the
// same for both.
ClashWinScreenScript::PlayerPanel BuildResultPanel(ui::Parent parent, bool isYou) {
  const std::string who = isYou ? "You" : "Opp";
  ClashWinScreenScript::PlayerPanel panel;
  const auto root = panel.root = ui::Picture(parent, isYou ? "m_You" : "m_Opponent",
                                             isYou ? "ClashPlateBlue" : "ClashPlateRed",
                                             {isYou ? -170 : 170, 70}, Vec2(272, 430));
  panel.PlayerIcon =
      ui::Avatar(root, who + "PlayerIcon", {0, 110}, ClashWinScreenScript::kAvatarSize);
  panel.lbl_Name = PlayerName(root, "lbl_" + who + "Name", {0, 22}, 240, 32);
  panel.lbl_Chip = ChipCount(root, "lbl_" + who + "Chip", {0, -28}, {186, 44});
  // Starts with the loser's picture, so a winner's panel needs it replaced.
  panel.RewardBg = ui::Picture(root, who + "RewardBg", ClashWinScreenScript::kLoserReward,
                               {0, -100}, Vec2(264, 54));
  panel.lbl_RewardPoint =
      ui::Text(panel.RewardBg, "lbl_" + who + "RewardPoint", "", {0, 4}, {200, 40},
               {.size = 32, .color = theme::kInk, .weight = FontWeight::Black, .maxLines = 1});
  panel.lbl_ScorePoint = ui::Text(root, "lbl_" + who + "ScorePoint", "", {0, -168}, {240, 38},
                                  {.maxLines = 1, .shadow = true});
  panel.Rabbin = ui::Picture(root, who + "Rabbin", "ClashWinnerRibbon", {0, 238});
  return panel;
}

}  // namespace

Ref<ClashVsSCreenScript> BuildVsScreen(ui::Parent root) {
  // kVsDepth is below the HUD's depth, so the HUD stays in front of this screen. The result
  // screen's depth is above it and covers the HUD.
  const auto screen =
      ui::Hidden(ui::Layer(root, "clashVsSCreenScript", kVsDepth))->Add<ClashVsSCreenScript>();
  screen->m_AudioSource = screen->gameObject()->Add<AudioSource>();
  screen->m_OverLay = ui::Node(screen, "m_OverLay");
  ui::Backdrop(screen->m_OverLay, "ClashBackdrop", false);
  ui::Dimmer(screen->m_OverLay, theme::kDim.WithAlpha(0.35));

  const Ref<GameObject> stage = ui::Node(screen, "Stage", {0, 40});
  // The node stays at the middle of the stage and the banner is offset inside it, so moving the
  // node shifts the banner and all it carries.
  screen->VsRedBg = ui::Node(stage, "VsRedBg");
  const auto redBanner = ui::Picture(screen->VsRedBg, "Banner", "ClashBannerRed", kBannerAt);
  screen->m_RedPlayerContainer = ui::Node(redBanner, "m_RedPlayerContainer");
  const Contender red = BuildContender(screen->m_RedPlayerContainer, "Red", {1, 1});
  screen->RedPlayerIcon = red.icon;
  screen->lbl_RedName = red.name;
  screen->lbl_RedPot = red.pot;
  BuildSearch(redBanner, *screen);

  screen->VsBlueBg = ui::Node(stage, "VsBlueBg");
  const Contender blue = BuildContender(
      ui::Picture(screen->VsBlueBg, "Banner", "ClashBannerBlue", -kBannerAt), "Blue", kMirrored);
  screen->BluePlayerIcon = blue.icon;
  screen->lbl_BlueName = blue.name;
  screen->lbl_BluePot = blue.pot;

  screen->VsTextBg = ui::Picture(stage, "VsTextBg", "ClashVersus");
  // Belongs to the screen and not to the stage, so it stays put if the stage moves.
  screen->CancelButton =
      ui::Button(screen, "CancelButton", "Cancel", {0, -550}, ui::ButtonLook::Navy);
  // Comes last, once the parts the script works with are in place.
  screen->Reset();
  return screen;
}

Ref<ClashWinScreenScript> BuildResultScreen(ui::Parent root) {
  const auto screen = ui::Hidden(ui::Layer(root, "clashWinScreenScript", kResultDepth))
                          ->Add<ClashWinScreenScript>();
  ui::Backdrop(screen, "ClashBackdrop", false);
  ui::Dimmer(screen, theme::kDim.WithAlpha(0.45));
  ui::Picture(screen, "Rays", "Rays", {0, 80}, Vec2(900, 900))->color = theme::kGold.WithAlpha(0.2);
  ui::Text(screen, "Title", "Match Result", {0, 500}, {600, 76},
           {.size = 60, .color = theme::kGold, .weight = FontWeight::Black, .shadow = true});
  screen->m_You = BuildResultPanel(screen, true);
  screen->m_Opponent = BuildResultPanel(screen, false);

  const Ref<GameObject> clock = ui::Picture(screen, "Clock", "Pill", {0, -290}, Vec2(320, 68));
  // The caption's box runs from -139 to 71 and the number's from 70 to 134, both inside the pill's
  // -160 to 160. A longer caption would need the number moved.
  ui::Text(clock, "Caption", "Next match in", {-34, 0}, {210, 40});
  screen->lbl_Timer = ui::Text(clock, "lbl_Timer", "", {102, 0}, {64, 50},
                               {.size = 40, .color = theme::kGold, .weight = FontWeight::Black});

  // Mirrored about the middle, the two buttons are 280 wide and leave a gap of 40.
  constexpr Vec2 kButtonAt{160, -440}, kButtonSize{280, 92};
  screen->ExitToLobbyButton = ui::Button(screen, "ExitToLobbyButton", "Exit", kButtonAt * kMirrored,
                                         ui::ButtonLook::Navy, kButtonSize);
  screen->ContinueButton = ui::Button(screen, "ContinueButton", "Continue", kButtonAt,
                                      ui::ButtonLook::Gold, kButtonSize);
  // On the buttons' row but wider than their gap, so it needs them out of the way when it is
  // shown.
  screen->m_Animation = ui::Hidden(ui::Spinner(screen, "m_Animation", {0, kButtonAt.y}, 84));
  return screen;
}

}  // namespace varnock::clash_scene
