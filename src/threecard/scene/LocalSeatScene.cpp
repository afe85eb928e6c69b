/*
 * Builds the seat of the player at this device: the shared seat body plus a large hand, a see
 * button, a message line, the winner banner and the betting controls. BuildLocalSeat makes the
 * seat object and calls BuildBody early, because a later step hangs the chip icon on the name
 * plate that it creates. Each helper then stores its widgets in the PlayerEntity it is given. The
 * pieces hang from the seat, except the controls, which go on bottomHud and so stay with the
 * bottom edge of the screen.
 */
#include "engine/ui/Builders.h"
#include "threecard/scene/SeatParts.h"

namespace varnock {
namespace {

using namespace seat_parts;

// From the avatar to the middle of the table's lower edge.
constexpr Vec2 kHandAt{215, -8};
constexpr float kCard = 1.15, kSpread = 60;
constexpr Vec2 kOnHand{0, -82};

constexpr Vec2 kControlsAt{0, 76};
constexpr Vec2 kSideButton{152, 88}, kBetButton{184, 96};
// From the middle outwards the row has even gaps: the bet button ends at 92, a step button spans
// 101 to 173 and a side button starts at 182, which leaves 9 each time. Change one size and the
// positions need working out again.
constexpr float kSideButtonX = 258, kStepButtonX = 137, kStepButton = 72;

constexpr int kBannerDepth = theme::kHudDepth - 3;

void BuildOwnHand(PlayerEntity& seat) {
  seat.CardDeck = ui::Node(seat.gameObject(), "CardDeck", kHandAt);
  // BuildHand switches the cards' own colliders off, so this one box takes the touches for the
  // whole hand.
  seat.CardDeck->Add<BoxCollider>()->size = Vec2(240, 210);
  seat.CardsArray = BuildHand(seat.CardDeck, kSpread, kCard);
  seat.prf_Card = FlyingCard(0.9);
  BuildRankPlate(seat, seat.CardDeck, kOnHand);

  // Lies 14 above the rank plate's spot, at the same depth, so the two overlap if both are shown.
  seat.seeActionBg =
      ui::Picture(seat.CardDeck, "seeActionBg", "ButtonBlue", kOnHand + Vec2(0, 14), Vec2(156, 64));
  ui::Picture(seat.seeActionBg, "Icon", "IconEye", {-36, 3}, Vec2(36, 36));
  ui::Text(seat.seeActionBg, "Label", "SEE", {20, 3}, {70, 36},
           {.weight = FontWeight::Black, .shadow = true});
  ui::SetDepth(seat.seeActionBg, kBadgeDepth);
}

// A button with its caption above the amount that it costs. Gives the amount's label.
Ref<Label> AddStake(Ref<GameObject> button, std::string name) {
  const Ref<Label> caption = button->Child("Label")->Get<Label>();
  caption->gameObject()->position.y = 20;
  // Leaves 7 free on either side: a button 152 wide gets a caption of 138, and the amount below
  // takes the same width.
  caption->size = {button->Get<Widget>()->Width() - 14, 30};
  caption->style.size = theme::kSmallText;
  return ui::Text(button, std::move(name), "0", {0, -10}, {caption->Width(), 36},
                  {.size = 30,
                   .color = caption->color,
                   .weight = FontWeight::Black,
                   .maxLines = 1,
                   .shadow = caption->style.shadow});
}

void BuildControls(PlayerEntity& seat, Ref<GameObject> bottomHud) {
  using enum ui::ButtonLook;
  const Ref<GameObject> bar = ui::Hidden(ui::Node(bottomHud, "m_BottmHUD", kControlsAt));
  seat.m_BottmHUD = bar;
  seat.m_PackButton = ui::Button(bar, "m_PackButton", "PACK", {-kSideButtonX, 0}, Red, kSideButton);
  seat.m_ShowButton = ui::Button(bar, "m_ShowButton", "SHOW", {kSideButtonX, 0}, Blue, kSideButton);
  seat.lbl_ShowValue = AddStake(seat.m_ShowButton, "lbl_ShowValue");
  // Shares the show button's exact place, so only one of the two can be usable at a time.
  seat.m_SideShowButton =
      ui::Button(bar, "m_SideShowButton", "SIDE SHOW", {kSideButtonX, 0}, Blue, kSideButton);
  seat.lbl_SideShowValue = AddStake(seat.m_SideShowButton, "lbl_SideShowValue");

  seat.m_LessButton =
      ui::IconButton(bar, "m_LessButton", "IconMinus", {-kStepButtonX, 0}, kStepButton);
  seat.m_MoreButton =
      ui::IconButton(bar, "m_MoreButton", "IconPlus", {kStepButtonX, 0}, kStepButton);
  seat.m_BetButton = ui::Button(bar, "m_BetButton", "", {}, Gold, kBetButton);
  // AddStake finds the caption by the name Label, so the renaming below has to come after it.
  seat.lbl_ChaalValue = AddStake(seat.m_BetButton, "lbl_ChaalValue");
  seat.lbl_ChaalButtonStatus = seat.m_BetButton->Child("Label")->Get<Label>();
  seat.lbl_ChaalButtonStatus->gameObject()->name = "lbl_ChaalButtonStatus";
}

void BuildMessageLine(PlayerEntity& seat) {
  seat.controllsMessage = ui::Text(seat.gameObject(), "controllsMessage", "",
                                   kHandAt + Vec2(0, 190), {300, 56}, {.size = theme::kSmallText});
  seat.controllsMessage->depth = kBadgeDepth;
  ui::Picture(seat.controllsMessage, "Plate", "Pill", {}, Vec2(316, 66))->depth = kBadgeDepth - 1;
}

void BuildWinnerEffect(PlayerEntity& seat) {
  // One depth under the prize layer, so the winning amount is drawn over the banner.
  const Ref<GameObject> effect =
      ui::Layer(seat.gameObject(), "m_WinnerParticalEffect", kBannerDepth);
  effect->position = kHandAt + Vec2(0, 290);
  seat.m_WinnerParticalEffect = effect;

  seat.lbl_YouWin = ui::Node(effect, "lbl_YouWin");
  const Ref<Sprite> rays = ui::Picture(seat.lbl_YouWin, "Rays", "Rays", {}, Vec2(520, 520));
  rays->color = theme::kGold.WithAlpha(0.6f);
  seat.particaleSystem = ui::Node(effect, "particaleSystem")->Add<ParticleEmitter>();
  seat.particaleSystem->colors = {theme::kGold, theme::kIvory};
  seat.particaleSystem->perSecond = 70;
  seat.particaleSystem->particleSize = 36;
  seat.particaleSystem->speed = 380;

  const Ref<Sprite> ribbon =
      ui::Picture(seat.lbl_YouWin, "Ribbon", "TitleRibbon", {}, Vec2(330, 88));
  ui::Picture(ribbon, "Crown", "WinnerCrown", {0, 66});
  ui::Text(ribbon, "Label", "YOU WIN!", {0, 7}, {200, 54},
           {.size = 38, .color = theme::kBrown, .weight = FontWeight::Black});
  ui::SetDepth(ribbon, 1);
}

}  // namespace

Ref<PlayerEntity> BuildLocalSeat(Ref<GameObject> parent, Vec2 at, Ref<GameObject> bottomHud,
                                 const SeatLinks& links) {
  const Ref<GameObject> root = ui::Node(parent, "player0", at);
  const Ref<PlayerEntity> seat = root->Add<PlayerEntity>();
  BuildBody(*seat, 1, links);
  seat->Timerbg->vibrates = true;
  seat->ChipBg =
      ui::Hidden(ui::Picture(seat->m_BG, "ChipBg", "IconChips", {-66, -13}, Vec2(24, 24)));
  seat->m_LowChipsButton = ui::IconButton(root, "m_LowChipsButton", "IconPlus", {-58, -30}, 54);

  BuildOwnHand(*seat);
  BuildStatusPlate(*seat, root, kHandAt + Vec2(0, 118));
  BuildMessageLine(*seat);
  BuildWinnerEffect(*seat);
  BuildControls(*seat, bottomHud);
  // Comes last, when the fields filled above are all set.
  seat->reset(false);
  return seat;
}

}  // namespace varnock
