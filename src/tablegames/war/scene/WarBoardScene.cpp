/*
 * Builds the board's objects in code and stores them in the fields of WarBaseScript. BuildBoard
 * makes the root, the centre and PlayerPos first, since the later steps hang their pieces on
 * these. SideBuilder then makes each piece twice from the same measures, once above the middle and
 * once below, and ArrangeFor depends on that symmetry when it swaps them. The band of hands, the
 * banners, the status plate and the player's strip follow. Pieces that appear only at some moment
 * of play are built hidden, and WarBaseScript shows them later.
 */
#include "core/scene/TableWidgets.h"
#include "tablegames/war/scene/WarParts.h"
#include "threecard/shared/ChipsScript.h"

namespace varnock::war {
namespace {

using ui::Parent;

constexpr Vec2 kSideSize{416, 520};
constexpr float kCardSize = 1.2, kCardStep = 124;
// Cards and ribbons lie below the chips, which begin at depth 5.
constexpr int kCardDepth = 2, kRibbonDepth = 4;

// Builds one side's pieces: red's above the middle, and black's as their mirror image below it.
class SideBuilder {
 public:
  // The side is fixed here, and every name, sign and picture choice below follows from it.
  SideBuilder(Parent centre, bool isRed) : centre_(centre), isRed_(isRed) {}

  // It hangs from the middle of the board, so that negating its scale turns it to the other half.
  Ref<Sprite> Background() const {
    const Ref<Sprite> side =
        ui::Picture(centre_, Name("m_", "Bg"), Name("War", "Side"), {}, kSideSize);
    // With the pivot on the edge at the middle, red's 520 units run from 0 up to 520 and black's
    // from 0 down to -520.
    side->pivot = isRed_ ? Side::Bottom : Side::Top;
    side->flipY = !isRed_;
    return side;
  }

  Ref<GameObject> Figure() const {
    // The figure is a bare node with a faint glow. The third card becomes its child during the
    // close-up and is centred on it, so moving this node moves the close-up too.
    const Ref<GameObject> figure = Node("", "Player", 225);
    ui::Picture(figure, "Light", "Glow", {}, Vec2(400, 360))->color = kWhite.WithAlpha(0.12);
    return figure;
  }

  Ref<GameObject> Deck(WarBaseScript::Hand& hand) const {
    const Ref<GameObject> deck = Node("m_", "CardDeck", 134);
    for (int i = 0; i < std::ssize(hand); ++i) {
      // Centres the three cards on the deck: indexes 0, 1 and 2 give x of -124, 0 and 124. The
      // last one is the card that See3rdCardAnim lifts out.
      const Vec2 at{(i - 1) * kCardStep, 0};
      hand[i] = BuildCard(deck, Name("", "Card_") + std::to_string(i), at, kCardSize);
      hand[i]->UpdateDepth(kCardDepth);
      // The cards are for show here, so their colliders are off and do not take taps meant for
      // something else.
      hand[i]->Get<BoxCollider>()->Enabled(false);
    }
    return deck;
  }

  Ref<Sprite> Ribbon(Ref<Label>& label) const {
    const Ref<Sprite> ribbon =
        ui::AddPicture(ui::Hidden(Node("m_", "HandRankBg", 240)), "looser ranking ribbon");
    ribbon->depth = kRibbonDepth;
    label = ui::Text(ribbon, Name("lbl_", "HandRank"), "", {0, 3}, {230, 40},
                     {.size = 30, .color = theme::kInk, .weight = FontWeight::Black});
    return ribbon;
  }

  Ref<GameObject> CoinArea(Ref<GameObject>& betArea) const {
    const Ref<GameObject> area = Node("m_", "CoinArea", 332);
    // The pieces of a name join to "betOnReds" or "betOnBlacks". The bet area is a child of the
    // coin area, so it goes along when the two coin areas swap.
    betArea = ui::Picture(area, Name("betOn", "s"), "WarBetArea");
    betArea->Add<BoxCollider>();
    return area;
  }

  Ref<GameObject> Icon() const {
    // 458 is the distance from the middle and -136 the x, so the icon sits to the left in the same
    // row as the pot text.
    const Ref<GameObject> icon = Node("m_", "PlayerIcon", 458, -136);
    ui::Picture(icon, "Picture", isRed_ ? "WarQueen" : "WarKing", {}, Vec2(100, 100));
    return icon;
  }

  Ref<GameObject> Pot(Ref<Label>& label) const {
    const Ref<GameObject> pot = Node("m_lbl_", "Pot", 458, 20);
    // Title and amount are offset from the pot's own node, 19 above and 21 below. That node alone
    // changes sides, so the title stays above the amount on either half.
    ui::Text(pot, "Title", isRed_ ? "RED" : "BLACK", {0, 19}, {180, 42},
             {.size = 38, .weight = FontWeight::Black, .align = TextAlign::Left, .shadow = true});
    label =
        ui::Text(pot, isRed_ ? "lbl_redPot" : "lbl_blackPot", "", {0, -21}, {180, 34},
                 {.color = theme::kGold, .align = TextAlign::Left, .maxLines = 1, .shadow = true});
    return pot;
  }

  Ref<GameObject> RewardRatio() const {
    const Ref<GameObject> ratio = Node("m_lbl_", "RewardRatio", 458, 150);
    ui::Picture(ratio, "Seal", "WarSeal", {}, Vec2(68, 68));
    ui::Text(ratio, "Label", "2x", {}, {56, 36},
             {.color = theme::kBrown, .weight = FontWeight::Black});
    return ratio;
  }

 private:
  std::string Name(const std::string& before, const std::string& after) const {
    return before + (isRed_ ? "Red" : "Black") + after;
  }
  // `out` is the distance from the middle whichever the side, and only its sign differs:
  // Node("m_", "CardDeck", 134) puts m_RedCardDeck at (0, 134) and m_BlackCardDeck at (0, -134).
  // `x` is not mirrored.
  Ref<GameObject> Node(const char* before, const char* after, float out, float x = 0) const {
    return ui::Node(centre_, Name(before, after), {x, isRed_ ? out : -out});
  }

  Parent centre_;
  bool isRed_;
};

void BuildSides(WarBaseScript& board, Parent centre) {
  // The builders hold no pieces themselves, so they can go once the board's fields are filled.
  // Each red piece needs its black twin made by the same method, or the swap in ArrangeFor would
  // put them at unequal distances.
  const SideBuilder red(centre, true), black(centre, false);
  board.m_RedBg = red.Background();
  board.m_BlackBg = black.Background();
  board.RedPlayer = red.Figure();
  board.BlackPlayer = black.Figure();
  board.m_RedCardDeck = red.Deck(board.redCrads);
  board.m_BlackCardDeck = black.Deck(board.blackCrads);
  board.m_RedHandRankBg = red.Ribbon(board.lbl_RedHandRank);
  board.m_BlackHandRankBg = black.Ribbon(board.lbl_BlackHandRank);
  board.m_RedCoinArea = red.CoinArea(board.betOnReds);
  board.m_BlackCoinArea = black.CoinArea(board.betOnBlacks);
  board.m_RedPlayerIcon = red.Icon();
  board.m_BlackPlayerIcon = black.Icon();
  board.m_lbl_RedPot = red.Pot(board.lbl_redPot);
  board.m_lbl_BlackPot = black.Pot(board.lbl_blackPot);
  board.m_lbl_RedRewardRatio = red.RewardRatio();
  board.m_lbl_BlackRewardRatio = black.RewardRatio();
}

// The kinds of hand, best first. Chips may land on them, but a tap there bets nothing.
void BuildHandBand(WarBaseScript& board, Parent centre) {
  constexpr Vec2 kCell{116, 64};
  const ui::TextLook look{.size = theme::kSmallText, .color = kSilver};
  const Ref<Sprite> band = ui::Picture(centre, "HandBand", "WarHandBand");
  // Six cells of 116 are centred on the band: the first lies at -290 and the last at 290.
  float x = -2.5 * kCell.x;
  // Hands out the current x and then moves it one cell on, so the order of the calls is the order
  // from left to right. A cell added or moved shifts those after it.
  const auto next = [&] { return Vec2(std::exchange(x, x + kCell.x), 0); };
  const auto area = [&](const char* name, const char* caption) -> Ref<GameObject> {
    const Ref<Widget> cell = ui::Area(band, name, next(), kCell);
    cell->gameObject()->Add<BoxCollider>();
    // The caption's box is 108 by 56, which leaves a margin of 4 on each side of the cell.
    ui::Text(cell, "Label", caption, {}, kCell - Vec2(8, 8), look);
    return cell;
  };
  board.betOnTrail = area("betOnTrail", "Trail");
  board.betOnPureSequence = area("betOnPureSequence", "Pure Sequence");
  board.betOnSequence = area("betOnSequence", "Sequence");
  board.betOnColor = area("betOnColor", "Color");
  board.betOnPair = area("betOnPair", "Pair");

  // Takes the sixth and last place, after the five kinds of hand.
  const Ref<GameObject> totals = ui::Node(band, "Totals", next());
  const ui::TextLook amount{.size = theme::kSmallText, .color = theme::kGold, .maxLines = 1};
  ui::Picture(totals, "Icon", "IconChips", {-30, 0}, Vec2(34, 34));
  board.lbl_handPot = ui::Text(totals, "lbl_handPot", "", {22, 0}, {68, 26}, amount);
  // The player's own amount lies under the total and may use the whole width of the cell, as it
  // has no icon beside it.
  board.lbl_myHandPot = ui::Text(totals, "lbl_myHandPot", "", {0, -22}, {kCell.x, 24}, amount);
}

void BuildBanners(WarBaseScript& board, Parent centre) {
  // The banners get a layer with its own depth, and all of them are centred on it. The two texts
  // would overlap if both were up; ShowBanner lets through one at most.
  const Ref<GameObject> layer = ui::Layer(centre, "Banners", kBannerDepth);
  const auto banner = [&](const char* name, const char* text, Color color) {
    return ui::Hidden(
        ui::Text(layer, name, text, {}, {600, 70},
                 {.size = 54, .color = color, .weight = FontWeight::Black, .shadow = true}));
  };
  board.m_BettingStatusBg = ui::Hidden(ui::Picture(layer, "m_BettingStatusBg", "WarBanner"));
  board.m_BettingNow = banner("m_BettingNow", "Bet Now!", theme::kGold);
  board.m_BettingClose = banner("m_BettingClose", "Betting Closed", theme::kIvory);
}

void BuildStatus(WarBaseScript& board, Parent centre) {
  // At 564 with a height of 68 the plate starts at 530, which leaves a gap of 10 above the red
  // side's outer edge at 520.
  const Ref<Sprite> plate = ui::Picture(centre, "Status", "WarPanel", {0, 564}, Vec2(416, 68));
  board.lbl_status = ui::Text(plate, "lbl_status", "", {-36, 0}, {300, 44},
                              {.size = 30, .align = TextAlign::Left, .maxLines = 1});
  board.timerIcon =
      ui::Hidden(ui::Picture(plate, "timerIcon", "IconClock", {118, 0}, Vec2(32, 32)));
  board.timerIcon->color = theme::kGold;
  board.timerLabel = ui::Text(plate, "timerLabel", "", {166, 0}, {60, 48},
                              {.size = 40, .color = theme::kGold, .weight = FontWeight::Black});
}

Ref<GameObject> BuildChipButton(Parent strip, int place, int value, Ref<GameObject>& glow) {
  constexpr Vec2 kChip{100, 100};
  const std::string name = "bet" + std::to_string(value);
  // Places 0, 1 and 2 put the buttons at x of 56, 170 and 284.
  const Ref<GameObject> button = ui::Node(strip, name, {56 + place * 114, 66});
  // The glow is a child of the button but is handed back separately, because TapChip switches it
  // without touching the button.
  glow = ui::Hidden(ui::Picture(button, name + "SelectedGlow", "WarChipGlow"));
  // `place` also picks the chip's picture, so it must go with `value`; at() throws for a place
  // beyond the list.
  ui::Picture(button, "Chip", ChipsScript::arrChipTypeName.at(place), {}, kChip);
  ui::Text(button, "Label", std::to_string(value), {}, {66, 40},
           {.size = 32, .color = theme::kInk, .weight = FontWeight::Black});
  return ui::MakeButton(button, kChip);
}

void BuildPlayerStrip(WarBaseScript& board) {
  const Ref<Widget> strip = ui::Area(board.PlayerPos, "_Player", {}, {720, 128});
  // Heights in the strip count from its bottom edge: the panel, 124 high and centred at 66, covers
  // 4 to 128.
  strip->pivot = Side::Bottom;
  board._Player = strip->gameObject()->Add<EdgeAnchors>();
  // Both edges must be given here, as ResizeTopBottomElement reads them with value() on a notched
  // screen.
  board._Player->bottom = EdgeAnchors::Edge{0};
  board._Player->top = EdgeAnchors::Edge{0.1};
  ui::Picture(strip, "Panel", "WarPanel", {0, 66}, Vec2(704, 124));

  board.bet20 = BuildChipButton(strip, 0, 20, board.bet20SelectedGlow);
  board.bet100 = BuildChipButton(strip, 1, 100, board.bet100SelectedGlow);
  board.bet500 = BuildChipButton(strip, 2, 500, board.bet500SelectedGlow);

  // The chip buttons bet on one side only, so the two labels can share a place.
  constexpr Vec2 kMyBetAt{-127, 29}, kMyBetSize{196, 34};
  const ui::TextLook look{.size = 24, .color = theme::kBrown, .weight = FontWeight::Black};
  // The background is separate from the two labels and starts hidden; CheckVisiability shows it
  // once either label has text.
  board.MyBetBg = ui::Hidden(ui::Picture(strip, "MyBetBg", "WarPrizeTag", kMyBetAt, kMyBetSize));
  board.lbl_myRedPot = ui::Text(strip, "lbl_myRedPot", "", kMyBetAt, kMyBetSize, look);
  board.lbl_myBlackPot = ui::Text(strip, "lbl_myBlackPot", "", kMyBetAt, kMyBetSize, look);
}

}  // namespace

Ref<WarBaseScript> BuildBoard(Ref<GameObject> root) {
  const Ref<WarBaseScript> board = ui::Node(root, "baseScript")->Add<WarBaseScript>();
  const Ref<GameObject> centre = ui::Node(board, "CenterPlayableArea", kBoardCentre);
  board->CenterPlayableArea = centre;
  // Kept apart from the centre, so the strip is not a child of it; ShowBoard therefore has to
  // switch both.
  board->PlayerPos = ui::Node(board, "PlayerPos");
  BuildSides(*board, centre);
  BuildHandBand(*board, centre);
  BuildBanners(*board, centre);
  BuildStatus(*board, centre);
  // Needs no parent argument, because it hangs the strip on PlayerPos, which must be set by now.
  BuildPlayerStrip(*board);
  // The seats, the card screen and the two overlay screens are not set here. The caller has to
  // supply them, the seats by the time Awake pairs them.
  return board;
}

}  // namespace varnock::war
