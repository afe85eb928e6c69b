/*
 * Builds the board and the local player's hand, and stores each piece in the view that later
 * drives it. The playing area has two rows of places for each player, with the centre cards
 * between them; brackets, labels and bonus marks lie over it at greater depths. Board cards are
 * created hidden, or at scale 0 inside an open slot, ready to be shown during play. The hand uses
 * the same kind of card, but gives it a working collider and a drag script. BuildHand reads the
 * local seat from the view, so that must be set before it runs.
 */
#include <fmt/core.h>

#include "core/scene/TableWidgets.h"
#include "rules/Showdown.h"
#include "tablegames/clash/effects/TespScript.h"
#include "tablegames/clash/scene/ClashParts.h"

namespace varnock::clash_scene {
namespace {

using ClashConstant::kColumns;
using Board = ClashBaseScript;

// The board and the hand are laid out small, and enlarged together.
constexpr float kZoom = 1.18;
// The board is scaled about its own origin, so its centre line is offset by kCentreY * kZoom.
// Taking that away here puts the line at 55 in the parent, whatever the zoom.
constexpr Vec2 kBoardAt{110, 55 - Board::kCentreY* kZoom};

constexpr float kNearRow = 136, kFarRow = 260;
// The top label's height, mirrored about the centre line.
constexpr float kBottomLabelY = 2 * Board::kCentreY - Board::kTopLabelY;
constexpr float kBracketHeight = 824;
constexpr Vec2 kSlotSize{88, 118};
// Just large enough that a card dragged between two slots touches one of them.
constexpr Vec2 kTriggerSize{24, 4};
constexpr float kHandPitch = 132;

// Greater depths lie in front: cards, then brackets, labels and marks.
constexpr int kCardDepth = 2, kBracketDepth = 6, kLabelDepth = 8, kMarkDepth = 10;

// Makes `part` grow with the card, as it lies on it now.
void HoldToCard(Ref<Sprite> part, Ref<Sprite> base) {
  const Rect card = base->LocalRect();
  const Rect place = Rect::Around(part->gameObject()->position - card.min, part->size);
  const auto anchors = part->gameObject()->Add<EdgeAnchors>();
  anchors->target = base;
  anchors->left = {place.min.x / base->Width()};
  anchors->right = {place.max.x / base->Width()};
  anchors->bottom = {place.min.y / base->Height()};
  anchors->top = {place.max.y / base->Height()};
}

Ref<CardScript> BoardCard(ui::Parent parent, std::string name) {
  const auto card = BuildCard(parent, std::move(name), {}, Board::CARD_HEIGHT / theme::kCardSize.y);
  HoldToCard(card->spr_Type, card->spr_Base);
  HoldToCard(card->spr_Value, card->spr_Base);
  card->UpdateDepth(kCardDepth);
  // Cards on the board are not picked up. BuildHand turns the collider on again for those that
  // are.
  card->Get<BoxCollider>()->Enabled(false);
  return card;
}

// The remainder picks the column, so indices 1 and 4 share one when there are three columns. The
// caller picks the row through `fromCentre`.
Ref<GameObject> Place(ui::Parent area, std::string name, int index, float fromCentre, Color tint) {
  const Vec2 at{Board::ColumnX(index % kColumns), Board::kCentreY + fromCentre};
  const Ref<Sprite> place = ui::Picture(area, std::move(name), "ClashSlot", at, kSlotSize);
  place->color = tint;
  return place;
}

Ref<ClashSlot> BuildSlot(ui::Parent area, int index) {
  const Ref<GameObject> place =
      Place(area, fmt::format("B_{}", index), index, index < kColumns ? -kNearRow : -kFarRow,
            Color::Hex(0x8fc2ff));
  const Ref<ClashSlot> slot = place->Add<ClashSlot>();
  slot->index = index;
  slot->trigger = place->Add<BoxCollider>();
  slot->trigger->isTrigger = true;
  slot->trigger->size = kTriggerSize;
  slot->card = BoardCard(place, "Card");
  // Comes last because Open uses both the trigger and the card. It also scales the card to 0,
  // which is why a slot's card needs no hiding.
  slot->Open();
  return slot;
}

void BuildPlayingArea(ui::Parent board, Board& view) {
  const auto area = view.m_CenterPlayableArea = ui::Node(board, "m_CenterPlayableArea");
  ui::Picture(area, "Cloth", "ClashBoard", {0, Board::kCentreY});
  for (int i = 0; i < ClashConstant::kSlots; ++i) {
    // The first indices get the far row here but the near row in BuildSlot. OnOpponentCardPlaced
    // swaps the rows to allow for this, so the three have to change together.
    const auto place = Place(area, fmt::format("T_{}", i), i, i < kColumns ? kFarRow : kNearRow,
                             Color::Hex(0xff9d9d));
    view.TopCards[i] = ui::Hidden(BoardCard(place, "Card"));
  }
  for (int i = 0; i < kColumns; ++i) {
    const auto place = Place(area, fmt::format("C_{}", i), i, 0, theme::kGold);
    view.CenterCards[i] = ui::Hidden(BoardCard(place, "Card"));
  }
  for (int i = 0; i < ClashConstant::kSlots; ++i) view.BottomCards[i] = BuildSlot(area, i);
}

// Its picture has a margin of the dot's inset, so that the dot runs on the line.
Ref<Sprite> Bracket(ui::Parent parent, std::string name, std::string picture, float x,
                    float width) {
  const Ref<Sprite> bracket =
      ui::Picture(parent, std::move(name), std::move(picture), {x, Board::kCentreY},
                  Vec2(width + 2 * kBorderDotInset.x, kBracketHeight));
  bracket->depth = kBracketDepth;
  return ui::Hidden(bracket);
}

// Stands beside the bracket it covers and not inside it, so either can be shown alone. The zero
// position and width do not matter, since the anchors stretch it over its target.
Ref<EdgeAnchors> WinnerBracket(std::string name, Ref<GameObject> full) {
  const Ref<GameObject> bracket = Bracket(full->Parent(), std::move(name), "ClashBracketWin", 0, 0);
  // The dot must be a direct child with this name, because that is how TespScript finds it.
  ui::Picture(bracket, kBorderDotName, "ClashDot");
  const Ref<EdgeAnchors> anchors = bracket->Add<EdgeAnchors>();
  anchors->target = full->Get<Widget>();
  anchors->Cover();
  return anchors;
}

// Created empty and hidden; the text is filled in when there is a hand or a total to show.
Ref<Label> Points(ui::Parent parent, std::string name, Vec2 at, Vec2 box, float size) {
  const Ref<Label> label = ui::Text(parent, std::move(name), "", at, box,
                                    {.size = size, .weight = FontWeight::Black, .shadow = true});
  label->depth = kLabelDepth;
  return ui::Hidden(label);
}

Ref<Label> Mark(ui::Parent parent, std::string name, std::string text, float x, float width) {
  const Ref<Label> mark =
      ui::Text(parent, std::move(name), std::move(text), {x, Board::kCentreY}, {width - 20, 40},
               {.size = 30, .color = theme::kBrown, .weight = FontWeight::Black, .maxLines = 1});
  // The badge is a child of its label, so hiding the label hides both. It lies one step deeper,
  // which keeps the text in front.
  ui::Picture(mark, "Badge", "ClashBadge", {}, Vec2(width, 68))->depth = kMarkDepth;
  mark->depth = kMarkDepth + 1;
  return ui::Hidden(mark);
}

void BuildScoring(ui::Parent board, Board& view) {
  constexpr Vec2 kHandNameBox{104, 56}, kTotalBox{320, 56};
  const Ref<GameObject> scoring = ui::Node(board, "Scoring");
  for (int i = 0; i < kColumns; ++i) {
    const auto named = [i](const char* name) { return fmt::format("{}_{}", name, i); };
    const float x = Board::ColumnX(i);
    view.ResultBracketFull[i] =
        Bracket(scoring, named("ResultBracketFull"), "ClashBracket", x, Board::kColumnPitch);
    view.ResultBracketWin[i] = WinnerBracket(named("ResultBracketWin"), view.ResultBracketFull[i]);
    view.lbl_TopPoints[i] =
        Points(scoring, named("lbl_TopPoints"), {x, Board::kTopLabelY}, kHandNameBox, 19);
    view.lbl_BottomPoints[i] =
        Points(scoring, named("lbl_BottomPoints"), {x, kBottomLabelY}, kHandNameBox, 19);
    view.lbl_WinColumns[i] =
        Mark(scoring, named("lbl_WinColumns"), fmt::format("+{}", rules::kClashColumnBonus), x, 76);
  }
  // As wide as all the columns together, and centred on the board.
  view.Finale_ResultBracketFull = Bracket(scoring, "Finale_ResultBracketFull", "ClashBracket", 0,
                                          kColumns * Board::kColumnPitch);
  view.Finale_ResultBracketWin =
      WinnerBracket("Finale_ResultBracketWin", view.Finale_ResultBracketFull);
  view.Finale_lbl_TopPoints =
      Points(scoring, "Finale_lbl_TopPoints", {0, Board::kTopLabelY}, kTotalBox, 40);
  view.Finale_lbl_BottomPoints =
      Points(scoring, "Finale_lbl_BottomPoints", {0, kBottomLabelY}, kTotalBox, 40);
  view.lbl_PerfectWin =
      Mark(scoring, "lbl_PerfectWin", fmt::format("PERFECT +{}", rules::kClashSweepBonus), 0, 240);
}

}  // namespace

void BuildBoard(ui::Parent parent, Board& view) {
  const Ref<GameObject> board = ui::Node(parent, "Board", kBoardAt);
  board->scale = {kZoom, kZoom};
  BuildPlayingArea(board, view);
  BuildScoring(board, view);
}

void BuildHand(ui::Parent parent, Vec2 at, Board& view) {
  const Ref<GameObject> tray = ui::Picture(parent, "Tray", "ClashTray", at);
  const auto hand = view.m_PlayerCardsContainer =
      ui::Layer(tray, "m_PlayerCardsContainer", kHandDepth);
  hand->scale = {kZoom, kZoom};
  const Ref<Camera> camera = ui::Node(parent, "_Camera")->Add<Camera>();

  for (int i = 0; i < ClashConstant::kHandSize; ++i) {
    // Spreads the cards evenly about the middle. Dividing by 2.0 keeps the half step that an even
    // count needs: four cards would start at -1.5 * 132 = -198.
    const double x = (i - (ClashConstant::kHandSize - 1) / 2.0) * kHandPitch;
    // Each card gets a node of its own as parent, since it goes home by moving to its parent's
    // origin.
    const auto card = ui::Hidden(BoardCard(ui::Node(hand, fmt::format("Home_{}", i), {x, 0}),
                                           fmt::format("PlayerCard_{}", i)));
    card->Get<BoxCollider>()->isBody = true;
    // The pick-up raycast has to hit this collider, which BoardCard left off.
    card->Get<BoxCollider>()->Enabled(true);
    const auto held = view.PlayerCards[i] = card->gameObject()->Add<PlayerCardScript>();
    held->clashPlayerScript = view.CPS_Player;
    held->_Camera = camera;
    // Also replaces the board depth from BoardCard with the hand's resting depth, and starts the
    // shared depth counter.
    held->ReSetCard();
  }
}

}  // namespace varnock::clash_scene
