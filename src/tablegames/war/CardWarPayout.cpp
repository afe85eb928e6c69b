/*
 * Plays the end of a match: the verdict, the losing side's chips moving to the winning side, and
 * the prizes flying to the seats. The endMatch routine sets the order and starts the others, which
 * then run side by side on their own delays. They share activeChips, the chips thrown during
 * betting, which are gathered first and cleared away after the prize waves. The local player ends
 * on either the win screen or the lost screen.
 */
#include "core/connection/GameRoom.h"
#include "engine/Tween.h"
#include "foundation/broker/Messages.h"
#include "tablegames/war/CardWarScreen.h"
#include "tablegames/war/board/SlotScript.h"
#include "tablegames/war/board/WarBaseScript.h"
#include "threecard/shared/Chips.h"
#include "threecard/shared/TableTopic.h"

namespace varnock {
namespace {

using namespace WarConstant;

constexpr Seconds kVerdictDelay = 1;
constexpr Seconds kChipStagger = 0.05;
constexpr Seconds kWaveTime = 0.5, kFirstChipDelay = 0.15;
constexpr Seconds kClearingTime = 1;

constexpr Vec2 kSeatReach{30, 30};
constexpr float kFadedChip = 0.4;
constexpr Seconds kChipFadeDelay = 0.6, kChipFadeTime = 0.2;

}  // namespace

// The table is taken by value because this routine outlives the call that starts it, and the next
// reply may replace the screen's own table while it waits.
Routine CardWarScreen::endMatch(Table ended) {
  co_await NextFrame();
  WarBaseScript& board = *baseScript;
  // A card reveal sets tableState to kMatchEnd, so the cards are drawn here just for a client that
  // saw no reveal.
  if (tableState < kMatchEnd) {
    board.red2CardShow(ended.redCards);
    board.black2CardShow(ended.blackCards);
    board.red3rdCardShow(ended.redCards);
    board.black3rdCardShow(ended.blackCards);
  }
  board.status(true, "Results");
  SetBettingButtonStatus(false);
  co_await Wait(kVerdictDelay);

  const auto team = ended.results.find("team");
  // Stays null when the results name no team. Prizes are then still credited, but showPrizeTag
  // throws no chips.
  Ref<GameObject> payingSide;
  bool gathered = false;
  if (team != ended.results.end()) {
    payingSide = team->second == kRedTeam ? baseScript->m_RedBg : baseScript->m_BlackBg;
    gathered = MarkWinner(team->second);
  }
  const Seconds pause = gathered ? 0 : kChipStagger;
  co_await Wait(pause);

  PayWinners(ended.slots, payingSide);
  PublishTableTopic(Orlo::Messages::Bet_05_a_End_Game, kWarRoom.name);
}

bool CardWarScreen::MarkWinner(int team) {
  if (team == kRedTeam) {
    baseScript->redWinnerColorChange();
    return GatherChips(baseScript->m_BlackCoinArea, baseScript->m_RedCoinArea);
  }
  if (team == kBlackTeam) {
    baseScript->blackWinnerColorChange();
    return GatherChips(baseScript->m_RedCoinArea, baseScript->m_BlackCoinArea);
  }
  return false;
}

bool CardWarScreen::GatherChips(Ref<GameObject> from, Ref<GameObject> to) {
  bool any = false;
  for (const Ref<GameObject>& chip : activeChips) {
    // The parent tells where a chip was bet. Chips on the kinds of hand have other parents and
    // stay where they are.
    if (!chip || chip->Parent() != from) continue;
    StartRoutine(ChipBoartToBoardAnimation(chip, any ? 0 : kChipStagger, from, to));
    any = true;
  }
  return any;
}

Routine CardWarScreen::ChipBoartToBoardAnimation(Ref<GameObject> goCard, Seconds delay,
                                                 Ref<GameObject> trFrom, Ref<GameObject> trTo) {
  co_await Wait(delay);
  // The chip may have been destroyed during the wait, for instance by initMatch.
  if (!goCard) co_return;
  goCard->SetParent(trTo);
  goCard->WorldPosition(trFrom->WorldPosition());
  Tween::Scale(goCard, kThrownChipScale, 0);
  Tween::Position(goCard, Scatter(kBetAreaReach), kChipFlightTime, Ease::Out);
}

void CardWarScreen::PayWinners(const std::vector<Player>& players, Ref<GameObject> payingSide) {
  bool iWon = false;
  for (const Player& player : players) {
    const Ref<SlotScript> seat = SeatOf(player);
    // One winning local seat is enough to hold back the lost screen below, while a player with no
    // prize or no seat is passed over.
    if (player.prize <= 0 || !seat) continue;
    StartRoutine(showPrizeTag(payingSide, seat, player));
    iWon = iWon || seat->isYou;
  }
  if (!iWon) StartRoutine(baseScript->ShowLostScreen(iPlayerBetAmount));
}

Routine CardWarScreen::showPrizeTag(Ref<GameObject> trFrom, Ref<SlotScript> slot, Player pl) {
  co_await NextFrame();
  const int prize = pl.prize;
  const auto waves = ChipWaves(trFrom ? prize : 0);
  for (const ChipWave& wave : waves) {
    for (int i = 0; i < wave.count; ++i) {
      const Seconds delay = i == 0 ? kFirstChipDelay : 0;
      StartRoutine(ChipBoardToPlayerAnimation(delay, trFrom, slot, wave.value, wave.picture));
    }
    co_await Wait(kWaveTime);
  }
  // Chips vanish one after another, the third after 0.1 seconds. With 21 chips the last goes after
  // 1 second, just as the clearing time ends.
  for (std::size_t i = 0; i < activeChips.size(); ++i) Destroy(activeChips[i], kChipStagger * i);
  co_await Wait(kClearingTime);
  // The prize was booked before the match ended, and no other reply brings the balance now.
  slot->pot(true, pl.pot);
  StartRoutine(slot->isYou ? baseScript->ShowWinScreen(prize) : slot->prize(prize));
}

Routine CardWarScreen::ChipBoardToPlayerAnimation(Seconds delay, Ref<GameObject> trFrom,
                                                  Ref<GameObject> trTo, int value,
                                                  const char* spriteImageName) {
  co_await Wait(delay);
  const Ref<GameObject> chip = ThrowChip(trFrom, trTo, kSeatReach, value, spriteImageName);
  Tween::Alpha(chip, kFadedChip, kChipFadeTime, Ease::Linear)->delay = kChipFadeDelay;
  // The flight takes 0.5 seconds, so the chip has landed before it fades at 0.6 and goes at 0.8.
  // It is not in activeChips, so it must arrange its own removal.
  Destroy(chip, kChipFadeDelay + kChipFadeTime);
}

}  // namespace varnock
