/*
 * Builds the middle of the three-card table and hands its parts to the DealerEntity, which shows
 * and moves them later. BuildTable lays the backdrop and the felt, has one builder each for the
 * figure, the deck, the pot and the limits, and adds the sound last. Parts that belong to a moment
 * of play, such as the tip, the pots and the limits, start hidden. The depth constants order what
 * lies flat, while the heart, the tip and the pot plate have layers of their own.
 */
#include "core/scene/TableWidgets.h"
#include "threecard/model/Core.h"
#include "threecard/scene/TableParts.h"

namespace varnock::table_parts {
namespace {

// Below the seats and the chips, in this order.
constexpr int kFigureDepth = -30, kFeltDepth = -20, kOnFeltDepth = -10;

constexpr Vec2 kFigureAt{0, 513}, kTableAt{0, -35}, kDeckAt{0, 345};
constexpr float kDeckCard = 0.52;

void BuildFigure(DealerEntity& dealer) {
  const Ref<GameObject> root = dealer.gameObject();
  const Ref<Sprite> light = ui::Picture(root, "Light", "Glow", kFigureAt, Vec2(460, 400));
  light->color = theme::kGold.WithAlpha(0.3f);
  dealer.sprCasinoGirl = ui::Picture(root, "sprCasinoGirl", "CasinoGirlAnim-01", kFigureAt);
  // Both lie deeper than the felt, so the table covers the figure wherever they overlap.
  light->depth = dealer.sprCasinoGirl->depth = kFigureDepth;
  dealer.sprAnimCasinoGirl = dealer.sprCasinoGirl->gameObject()->Add<SpriteAnimation>();
  // Added switched off, so the figure stays on its first picture until the animation is enabled.
  dealer.sprAnimCasinoGirl->Enabled(false);
  // This is only the recipe; the function fills in a heart when one is made. Its own panel, one
  // below the HUD's depth, lets it fly over the table but under the HUD.
  dealer.prf_Heart = {"Heart", [](Ref<GameObject> heart) {
                        heart->Add<Panel>()->depth = theme::kHudDepth - 1;
                        ui::AddPicture(heart, "TipHeart");
                      }};

  dealer.m_TipBg = ui::Hidden(ui::Layer(root, "m_TipBg", theme::kHudDepth - 1));
  // The bubble hangs down from this point: the tail covers 0 to -18 and the plate -17 to -105, so
  // they overlap by one unit and show no gap.
  dealer.m_TipBg->position = {0, 440};
  ui::Picture(dealer.m_TipBg, "Tail", "ChatBubbleTail", {0, -9}, Vec2(28, 18))->flipY = true;
  const auto plate = ui::Picture(dealer.m_TipBg, "Plate", "ChatBubble", {0, -61}, Vec2(300, 88));
  dealer.lbl_Tip =
      ui::Text(plate, "lbl_Tip", "", {0, 2}, {272, 64}, {.size = 24, .color = theme::kInk});
}

void BuildDeck(DealerEntity& dealer) {
  constexpr int kLayers = 4;
  dealer.m_CardDeck = ui::Node(dealer.gameObject(), "m_CardDeck", kDeckAt);
  // The backs have a node of their own, so the pile can be hidden while m_CardDeck stays active as
  // a place on the table.
  dealer.m_DealerCards = ui::Hidden(ui::Node(dealer.m_CardDeck, "m_DealerCards"));
  for (int layer = 0; layer < kLayers; ++layer) {
    // The four backs sit at -8, -6, -4 and -2, so that their edges show as a pile.
    ui::Picture(dealer.m_DealerCards, "Back", "_0053_BACK", {0, 2 * (layer - kLayers)},
                theme::kCardSize * kDeckCard);
  }
  // Uses the same factor as the pile, so that a dealt card matches it in size.
  dealer.prf_Card = CardTemplate("FlyingCard", kDeckCard);
}

void BuildPot(DealerEntity& dealer) {
  const Ref<GameObject> root = dealer.gameObject();
  dealer.winnerPot = ui::Hidden(ui::Node(root, "winnerPot", kChipsAt));
  ui::Picture(dealer.winnerPot, "Rays", "Rays", {}, Vec2(380, 380))->color =
      theme::kGold.WithAlpha(0.55f);
  ui::Picture(dealer.winnerPot, "Trophy", "IconTrophy", {}, Vec2(130, 130));
  ui::SetDepth(dealer.winnerPot, kOnFeltDepth);
  // Shares its position with winnerPot, so the trophy appears where the chips lie.
  dealer.m_OnTableChipPoint = ui::Node(root, "m_OnTableChipPoint", kChipsAt);

  // On a panel, to stay above however many chips.
  dealer.tablePot = ui::Hidden(ui::Layer(root, "tablePot", 1));
  dealer.tablePot->position = {0, 10};
  ui::Picture(dealer.tablePot, "Plate", "PotPlate", {}, Vec2(164, 56));
  ui::Picture(dealer.tablePot, "Icon", "IconChips", {-52, 0}, Vec2(38, 38));
  dealer.tablePotValue =
      ui::Text(dealer.tablePot, "tablePotValue", "0", {19, 0}, {102, 40},
               {.size = 30, .color = theme::kGold, .weight = FontWeight::Black, .maxLines = 1});
}

void BuildLimits(DealerEntity& dealer) {
  const auto area = ui::Area(dealer.gameObject(), "m_TableInfo", {0, -106}, {300, 112});
  area->depth = kOnFeltDepth;
  const auto line = [&](const char* name, Vec2 at, float width) {
    return ui::Text(area, name, "", at, {width, 28},
                    {.size = theme::kSmallText, .color = Color::Hex(0xb9e2c9), .maxLines = 1});
  };
  dealer.m_TableInfo = area;
  // Four rows of 28 fill the area's height of 112. The boot and the round share the top one: each
  // is 130 wide, centred 66 to its side, which leaves 2 units between them.
  dealer.lbl_TableBoot = line("lbl_TableBoot", {-66, 42}, 130);
  dealer.lbl_Round = line("lbl_Round", {66, 42}, 130);
  dealer.lbl_TableBlindLimit = line("lbl_TableBlindLimit", {0, 14}, 300);
  dealer.lbl_TableChallLimit = line("lbl_TableChallLimit", {0, -14}, 300);
  dealer.lbl_TablePotLimit = line("lbl_TablePotLimit", {0, -42}, 300);

  // A default Core supplies the first numbers, such as a boot of 150, so the labels have something
  // to show before a table's own limits are set.
  const Core usual;
  dealer.SetTableInfo(usual.boot, usual.bindLimit, usual.chaalLimit, usual.potLimit);
  area->SetActive(false);
}

}  // namespace

void BuildTable(ui::Parent root, DealerEntity& dealer) {
  ui::Backdrop(root, "CardRoom", /*withRim=*/false);
  ui::Picture(root, "Table", "OvalTable", kTableAt)->depth = kFeltDepth;
  const Ref<Sprite> print = ui::Picture(root, "Print", "Wordmark", {0, -203});
  // Both sides shrink by the same factor, so the print keeps its proportions.
  print->size = print->size * 0.4;
  print->color = kWhite.WithAlpha(0.3f);
  print->depth = kFeltDepth;
  BuildFigure(dealer);
  BuildDeck(dealer);
  BuildPot(dealer);
  BuildLimits(dealer);
  dealer.m_AudioSource = dealer.gameObject()->Add<AudioSource>();
  dealer.BetOnDeskSound = {"BetOnDesk"};
}

}  // namespace varnock::table_parts
