/*
 * Gives players their seats and shows their bets. A seat is found through slotsMapper or taken
 * from availableSlots, filled with the player's details, and moved to the side of the table that
 * the first bet chose. ShowBet then updates the pots from the stored table and throws a chip from
 * the seat to the area that was bet on. Chips thrown for bets are kept in activeChips, where the
 * end of the match and the next start find them.
 */
#include <algorithm>

#include "engine/Random.h"
#include "engine/Tween.h"
#include "foundation/util/Chips.h"
#include "tablegames/war/CardWarScreen.h"
#include "tablegames/war/board/SlotScript.h"
#include "tablegames/war/board/WarBaseScript.h"
#include "threecard/shared/Chips.h"

namespace varnock {
namespace {

using namespace WarConstant;

constexpr std::size_t kSeatsPerArea = 4;
constexpr float kLandedChipScale = 0.8;
constexpr Seconds kChipGrowTime = 0.4;

// All that is staked on kinds of hand rather than on a side.
std::int64_t getSumBets(const BetMap& bets) {
  std::int64_t sum = 0;
  for (const auto& [prop, amount] : bets) {
    // With 100 on red, 20 on a pair and 50 on a trail, the sum is 70.
    if (prop != kRedProp && prop != kBlackProp) sum += amount;
  }
  return std::max<std::int64_t>(sum, 0);
}

std::string MyBetText(std::int64_t stake) {
  return stake > 0 ? "My Bet " + Util::GetChipInString(stake) : "";
}

const char* ChipPicture(int amount) {
  const auto& pictures = ChipsScript::arrChipTypeName;
  if (amount == 20) return pictures[0];
  // Amounts up to 500 must match exactly. A bet of 700 gets the fourth picture, and one of 2000
  // falls through to the last.
  if (amount == 100) return pictures[1];
  if (amount == 500) return pictures[2];
  return amount > 500 && amount <= 1000 ? pictures[3] : pictures[4];
}

void FillSeat(Ref<SlotScript> seat, const Player& player,
              const std::optional<std::string>& betProp) {
  seat->pot(true, player.pot);
  seat->avatar(player.avatarIndex);
  seat->SetName(true, player.name);
  seat->SetBg(betProp.value_or(""));
  seat->show();
}

}  // namespace

Ref<SlotScript> CardWarScreen::SeatOf(const Player& player) const {
  const auto found = slotsMapper.find(player.id);
  // A null seat means that the player has none, and callers test for it. A lookup with [] would
  // add an empty entry instead.
  return found == slotsMapper.end() ? Ref<SlotScript>() : found->second;
}

bool CardWarScreen::SeatPlayers(const std::optional<std::string>& betProp) {
  for (const Player& player : table.slots) {
    if (player.isMe(localId)) {
      // The local player has a fixed seat that does not come from availableSlots, so a full table
      // cannot take it away.
      slotsMapper[player.id] = slot_0;
      FillSeat(slot_0, player, betProp);
      continue;
    }
    // Another player's seat shows only from their first bet on.
    const Ref<SlotScript> seat = TakeSeat(player);
    // Players before this one keep the seats they were given. The false result stops the caller
    // from drawing the state.
    if (!seat) return false;
    SitePlayerDependeOnColor(betProp, seat);
  }
  return true;
}

Ref<SlotScript> CardWarScreen::TakeSeat(const Player& player) {
  // The whole table is walked again at each join, so a player who is already seated must get the
  // same seat back.
  if (const Ref<SlotScript> own = SeatOf(player)) return own;
  if (availableSlots.empty()) return {};
  const Ref<SlotScript> seat = availableSlots.back();
  // Counted before the seat is removed from the list: with all eight free, the first one taken
  // gets 0.
  seat->pos = static_cast<int>(otherSlots.size() - availableSlots.size());
  availableSlots.pop_back();
  slotsMapper[player.id] = seat;
  return seat;
}

void CardWarScreen::FreeSeat(const Player& player) {
  const Ref<SlotScript> seat = SeatOf(player);
  if (!seat) return;
  // The freed seat goes to the back and is the next to be handed out. The local seat stays out of
  // the list, or it could be given to another player.
  if (!seat->isYou) availableSlots.push_back(seat);
  seat->hide();
  slotsMapper.erase(player.id);
}

void CardWarScreen::SitePlayerDependeOnColor(const std::optional<std::string>& strColor,
                                             Ref<SlotScript> trChild) {
  // A seat that is already placed stays put, so later bets on other areas do not move it.
  if (!strColor || trChild->isYou || trChild->isPlace) return;
  // Any prop but red leads to the black side, and that includes the kinds of hand.
  const bool isRed = strColor == kRedProp;
  Ref<GridLayout> area = isRed ? RedLeftTable : BlackLeftTable;
  Ref<GridLayout> other = isRed ? RedRightTable : BlackRightTable;
  if (Random::Range(1, 100) % 2 == 1) std::swap(area, other);
  // The other area needs no check. There are eight such seats and this one is not placed yet, so
  // when one area holds four, at most three can be in the other.
  if (area->gameObject()->Children().size() >= kSeatsPerArea) area = other;

  trChild->gameObject()->SetParent(area);
  trChild->isPlace = true;
  area->Reposition();
}

void CardWarScreen::ResetCardColorPos(Ref<GameObject> area) {
  for (const Ref<SlotScript>& seat : area->GetAllInChildren<SlotScript>()) seat->Reset();
}

void CardWarScreen::ShowBet(const net::Object& reply, const Player& player) {
  const Ref<SlotScript> seat = SeatOf(player);
  // Without a seat there is nowhere to throw a chip from, and the pots are left as they were too.
  if (!seat) return;
  const std::optional<std::string> betProp = reply.FindString("betProp");
  FillSeat(seat, player, betProp);
  SitePlayerDependeOnColor(betProp, seat);
  if (player.isMe(localId)) ShowMyStakes(player.bets);

  baseScript->redPot(true, Util::GetChipInString(StakeOn(table.bets, kRedProp)));
  baseScript->blackPot(true, Util::GetChipInString(StakeOn(table.bets, kBlackProp)));
  baseScript->handPot(true, Util::GetChipInString(getSumBets(table.bets)));

  // An absent or unknown prop gives no area, and then the seat and pots are updated but no chip is
  // thrown.
  if (const Ref<GameObject> area = BetArea(betProp.value_or(""))) {
    ChipPlayerToBoardAnimation(seat, area, reply.FindInt("bet").value_or(0));
  }
}

void CardWarScreen::ShowMyStakes(const BetMap& bets) {
  const int onRed = StakeOn(bets, kRedProp), onBlack = StakeOn(bets, kBlackProp);
  baseScript->myRedPot(true, MyBetText(onRed));
  baseScript->myBlackPot(true, MyBetText(onBlack));
  baseScript->myHandPot(true, MyBetText(getSumBets(bets)));
  // A stake of 0 leaves the stored amount alone, so a bet on a kind of hand does not wipe an
  // earlier side stake. The lost screen is given this amount.
  if (onRed > 0) iPlayerBetAmount = onRed;
  if (onBlack > 0) iPlayerBetAmount = onBlack;
}

Ref<GameObject> CardWarScreen::BetArea(const std::string& prop) const {
  // GatherChips finds chips by comparing their parent with this same area, so the two must go on
  // using the same objects.
  if (prop == kRedProp) return baseScript->m_RedCoinArea;
  if (prop == kBlackProp) return baseScript->m_BlackCoinArea;
  if (prop == "trail") return baseScript->betOnTrail;
  if (prop == "pureSequence") return baseScript->betOnPureSequence;
  if (prop == "sequence") return baseScript->betOnSequence;
  if (prop == "colour") return baseScript->betOnColor;
  if (prop == "pair") return baseScript->betOnPair;
  return {};
}

void CardWarScreen::ChipPlayerToBoardAnimation(Ref<GameObject> trFrom, Ref<GameObject> trTo,
                                               int value) {
  // Chips thrown as prizes are not listed here, so they are neither gathered nor cleared with the
  // bets.
  activeChips.push_back(ThrowChip(trFrom, trTo, kBetAreaReach, value, ChipPicture(value)));
}

Ref<GameObject> CardWarScreen::ThrowChip(Ref<GameObject> trFrom, Ref<GameObject> trTo, Vec2 reach,
                                         int value, const char* spriteImageName) {
  const Ref<GameObject> chip = MakeChip(prf_Chip, trTo, trFrom, value, spriteImageName);
  // The chip is set to half size at once, then grows to 0.8 in 0.4 seconds while it flies for 0.5,
  // so it has its full size shortly before it lands.
  Tween::Scale(chip, kThrownChipScale, 0);
  Tween::Position(chip, Scatter(reach), kChipFlightTime, Ease::Out);
  Tween::Scale(chip, kLandedChipScale, kChipGrowTime, Ease::Out);
  return chip;
}

}  // namespace varnock
