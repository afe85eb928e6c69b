/*
 * Builds War's three hidden panels: the choice of a side, the result of a match, and the notice to
 * wait for the next one. Each builder makes a hidden layer at its own depth, hangs pictures and
 * labels on it, and returns the script or object by which the rest of the game shows it. The two
 * screens also get their scripts' fields filled here. Texts that depend on the match are left
 * blank for the scripts to fill. All three panels share one kind of waiting line, a spinner beside
 * a text.
 */
#include "engine/Tween.h"
#include "tablegames/war/board/FollowThepathScript.h"
#include "tablegames/war/scene/WarParts.h"

namespace varnock::war {
namespace {

using ui::Parent;

// Sizes the mark on a crest but not the crest itself: BuildCrest gives its picture no size, so a
// change here moves only the mark's path and tag.
constexpr Vec2 kCrestSize{280, 368};
// A crest stands this far off its panel's origin, which the side pose makes up for.
constexpr float kCrestX = 200;
constexpr float kCrestCorner = 26;
constexpr Seconds kRaysTurn = 24;

// Centres spinner and text as one group, using the width of the text as printed and not that of
// its box. For a text 200 wide the spinner covers -130 to -86 and the text -70 to 130, which
// leaves the gap of 16 between them and 130 on either side of the middle.
Ref<GameObject> BuildWaitingLine(Parent parent, std::string name, std::string text, Vec2 at) {
  constexpr float kSpinner = 44, kGap = 16;
  const Ref<GameObject> line = ui::Node(parent, std::move(name), at);
  const Ref<Label> label = ui::Text(line, "Label", std::move(text), {(kSpinner + kGap) / 2, 0},
                                    {520, 44}, {.size = 30, .shadow = true});
  ui::Spinner(line, "Spinner", {-(label->PrintedSize().x + kGap) / 2, 0}, kSpinner);
  return line;
}

// Red stands at x 200 in its panel and black at -200. The side pose moves the red panel to -200
// and the black one to 200, so both crests end at x 0, one above the other. The returned object is
// the one whose collider the screen switches on and off.
Ref<GameObject> BuildCrest(Parent panel, bool isRed) {
  const std::string side = isRed ? "Red" : "Black";
  const Ref<Sprite> crest = ui::Picture(panel, side + "PlayerSelectButton", "War" + side + "Crest",
                                        {isRed ? kCrestX : -kCrestX, 0});
  ui::Picture(crest, "Figure", isRed ? "WarQueen" : "WarKing", {0, 48}, Vec2(216, 216));
  ui::Text(crest, "Label", isRed ? "RED" : "BLACK", {0, -108}, {240, 64},
           {.size = 54, .weight = FontWeight::Black, .shadow = true});
  return ui::MakeButton(crest);
}

// The mark is a child of the crest and so travels with it when the panels move. It stays hidden
// until the script's SetSide names this side.
Ref<GameObject> BuildSelectedMark(Parent crest, std::string name) {
  const Ref<GameObject> mark = ui::Hidden(ui::Picture(crest, std::move(name), "WarSelected"));
  const Ref<FollowThepathScript> run = mark->Add<FollowThepathScript>();
  run->m_Dot = ui::Picture(mark, "m_Dot", "Spark", {}, Vec2(48, 48));
  run->totalW = kCrestSize.x;
  run->totalH = kCrestSize.y;
  run->p = kCrestCorner;
  run->t1 = 0.25;
  run->t2 = 0.08;
  run->t3 = 0.7;

  // At y -368 / 2 = -184 the tag's middle lies on the crest's lower edge.
  const Ref<Sprite> tag =
      ui::Picture(mark, "Tag", "WarPrizeTag", {0, -kCrestSize.y / 2}, Vec2(190, 46));
  ui::Text(tag, "Label", "Your side", {}, {170, 40},
           {.color = theme::kBrown, .weight = FontWeight::Black});
  return mark;
}

// Prompt and timer share one container, so the script shows or hides them together with a single
// call.
void BuildChoicePrompt(WarVsSCreenScript& screen) {
  screen.ChooseContainer = ui::Node(&screen, "ChooseContainer");
  ui::Text(screen.ChooseContainer, "Prompt", "Choose your side", {0, 270}, {640, 70},
           {.size = theme::kTitleText, .weight = FontWeight::Black, .shadow = true});
  screen.timer = ui::Picture(screen.ChooseContainer, "timer", "WarSeal", {0, -300}, Vec2(128, 128));
  screen.timerLabel = ui::Text(screen.timer, "timerLabel", "", {}, {90, 80},
                               {.size = 68, .color = theme::kBrown, .weight = FontWeight::Black});
}

}  // namespace

// The layer is hidden before the script is added, because OnEnable uses fields that are filled
// only further down. The caller still has to set warWinScreenScript before it shows the screen.
Ref<WarVsSCreenScript> BuildSideChoice(Ref<GameObject> root) {
  const Ref<GameObject> layer = ui::Hidden(ui::Layer(root, "warVsSCreenScript", kScreenDepth));
  const Ref<WarVsSCreenScript> screen = layer->Add<WarVsSCreenScript>();
  screen->m_AudioSource = layer->Add<AudioSource>();
  screen->m_OverLay = ui::Backdrop(layer, "WarDuelBackdrop", false);
  screen->m_OverLay->name = "m_OverLay";
  screen->m_OverLay->Add<BoxCollider>();
  ui::Picture(layer, "Title", "WarWordmark", {0, 510});

  screen->VsBlueBg = ui::Node(layer, "VsBlueBg");
  screen->VsRedBg = ui::Node(layer, "VsRedBg");
  screen->BlackPlayerSelectButton = BuildCrest(screen->VsBlueBg, false);
  screen->RedPlayerSelectButton = BuildCrest(screen->VsRedBg, true);
  // The marks hang on the crests, so the crests must be built first.
  screen->BlackSelected = BuildSelectedMark(screen->BlackPlayerSelectButton, "BlackSelected");
  screen->RedSelected = BuildSelectedMark(screen->RedPlayerSelectButton, "RedSelected");
  screen->VsTextBg = ui::Picture(layer, "VsTextBg", "WarVs");

  BuildChoicePrompt(*screen);
  screen->OkButton = ui::Hidden(ui::Button(layer, "OkButton", "Ok", {0, -420}));
  screen->CancelButton =
      ui::Button(layer, "CancelButton", "Cancel", {0, -520}, ui::ButtonLook::Navy);
  screen->m_Animation = BuildWaitingLine(layer, "m_Animation", "Get ready to bet", {0, -500});
  return screen;
}

// The won and lost pictures share one place, and the script's Show turns on one of them and turns
// off the other.
Ref<WarWinScreenScript> BuildResultScreen(Ref<GameObject> root) {
  constexpr Vec2 kPictureAt{0, 170}, kPictureSize{260, 260};
  const Ref<GameObject> layer = ui::Hidden(ui::Layer(root, "winScreenScript", kScreenDepth));
  const Ref<WarWinScreenScript> screen = layer->Add<WarWinScreenScript>();

  screen->m_WonPicture = ui::Node(layer, "m_WonPicture", kPictureAt);
  const Ref<Sprite> rays = ui::Picture(screen->m_WonPicture, "Rays", "Rays", {}, Vec2(860, 860));
  rays->color = theme::kGold.WithAlpha(0.5);
  // Keeps the rays behind the trophy, which has depth 1.
  rays->depth = -1;
  // A full turn ends in the pose it began with, so the loop shows no jump. It runs at 360 / 24 =
  // 15 degrees a second.
  Tween::Rotation(rays, -360, kRaysTurn)->style = Tweener::Style::Loop;
  ui::Picture(screen->m_WonPicture, "Trophy", "IconTrophy", {}, kPictureSize)->depth = 1;
  const Ref<Sprite> lost = ui::Picture(layer, "m_LostPicture", "WarBrokenShield", kPictureAt);
  lost->depth = 1;
  screen->m_LostPicture = lost;

  const Ref<Sprite> panel = ui::Picture(layer, "Panel", "WarPanel", {0, -50}, Vec2(580, 400));
  screen->lbl_WinStatus = ui::Text(panel, "lbl_WinStatus", "", {0, 16}, {520, 100},
                                   {.size = 84, .weight = FontWeight::Black, .shadow = true});
  const Ref<Sprite> plate = ui::Picture(panel, "Plate", "Pill", {0, -106}, Vec2(470, 92));
  ui::Picture(plate, "Icon", "IconChips", {-176, 0});
  screen->lbl_WinPrize =
      ui::Text(plate, "lbl_WinPrize", "", {30, 0}, {340, 60},
               {.size = 46, .color = theme::kGold, .weight = FontWeight::Black, .maxLines = 1});
  screen->m_Animation = BuildWaitingLine(layer, "m_Animation", "Next match is coming", {0, -340});
  return screen;
}

// Its depth puts it over the banner but under the choice and result screens, which cover it when
// they open.
Ref<GameObject> BuildWaitModal(Ref<GameObject> root) {
  const Ref<GameObject> modal = ui::Hidden(ui::Layer(root, "m_WaitModal", kWaitDepth));
  ui::Dimmer(modal, theme::kDim.WithAlpha(0.45));
  const Ref<Sprite> panel = ui::Picture(modal, "Panel", "WarPanel", kBoardCentre, Vec2(704, 96));
  BuildWaitingLine(panel, "Waiting", "Please wait for the next match", {});
  return modal;
}

}  // namespace varnock::war
