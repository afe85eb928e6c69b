/*
 * Builds the two kinds of seat at War's table: the player's own, laid out sideways with name and
 * pot to the right of the avatar, and the smaller one for others, with both below it. Each builder
 * fills the fields of a SlotScript and then hands the seat to Finish, which adds what the two have
 * in common. Names, pots and prizes start blank.
 */
#include "tablegames/war/scene/WarParts.h"

namespace varnock::war {
namespace {

// Seats lie below the chips, which begin at depth 5. The prize lies above however many there are.
constexpr int kSeatDepth = 3;
constexpr int kPrizeDepth = 2000;

Ref<SlotScript> Finish(Ref<SlotScript> seat) {
  // This comes before the prize is made, as the prize and its tag set their own, far higher
  // depths.
  ui::SetDepth(seat, kSeatDepth);
  // It rises from the name to the top of the avatar, and so stays clear of the seat above.
  const Ref<GameObject> start = ui::Node(seat, "Prize", {0, -34});
  seat->lbl_Prize = ui::Text(start, "lbl_Prize", "", {}, {104, 36},
                             {.size = 28, .color = theme::kBrown, .weight = FontWeight::Black});
  seat->lbl_Prize->depth = kPrizeDepth;
  // One below the label, so that the tag lies behind its text.
  ui::Picture(seat->lbl_Prize, "Tag", "WarPrizeTag")->depth = kPrizeDepth - 1;
  return seat;
}

}  // namespace

Ref<SlotScript> BuildOwnSeat(Ref<GameObject> parent, Vec2 at) {
  constexpr Vec2 kLine{170, 30};
  const Ref<SlotScript> seat = ui::Node(parent, "slot_0", at)->Add<SlotScript>();
  seat->isYou = true;
  seat->PlayerBg = ui::Picture(seat, "PlayerBg", "playerProfileBg", {130, 18}, Vec2(250, 68));
  seat->m_avata = ui::Avatar(seat, "m_avata", {}, 100);
  seat->lbl_PlayerName = ui::Text(seat, "lbl_PlayerName", "", {153, 33}, kLine,
                                  {.size = 24, .align = TextAlign::Left, .maxLines = 1});
  // The line is 34 narrower than the name's to make room for the icon. The icon covers x 68 to 96,
  // starting level with the name, and the text begins at 102.
  seat->potValue = ui::Text(seat, "potValue", "", {170, 3}, kLine - Vec2(34, 0),
                            {.size = 26,
                             .color = theme::kGold,
                             .weight = FontWeight::Black,
                             .align = TextAlign::Left,
                             .maxLines = 1});
  ui::Picture(seat->potValue, "Icon", "IconChips", {-88, 0}, Vec2(28, 28));
  return Finish(seat);
}

// With its plate the seat reaches from y 57 down to -60, which is 117 high and just fits the 120
// between seats in a column.
Ref<SlotScript> BuildOtherSeat(Ref<GameObject> parent, std::string name, Vec2 at) {
  constexpr Vec2 kLine{120, 24};
  const Ref<SlotScript> seat = ui::Node(parent, std::move(name), at)->Add<SlotScript>();
  seat->m_avata = ui::Avatar(seat, "m_avata", {0, 12}, 90);
  seat->PlayerBg = ui::Picture(seat, "PlayerBg", "playerProfileBg", {0, -35}, Vec2(130, 50));
  seat->lbl_PlayerName = ui::Text(seat, "lbl_PlayerName", "", {0, -23}, kLine,
                                  {.size = theme::kSmallText, .maxLines = 1});
  seat->potValue = ui::Text(seat, "potValue", "", {0, -46}, kLine,
                            {.size = theme::kSmallText, .color = theme::kGold, .maxLines = 1});
  return Finish(seat);
}

}  // namespace varnock::war
