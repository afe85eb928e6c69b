/*
 * Keeps the slots, which map display seats to players, in step with what the seats show. Players
 * arrive with server seats; once the local player's own is known, TurnSlots files everybody anew
 * from his point of view, and DrawSeats repaints the table from the slots. Joining, leaving, a new
 * game and a table received on connecting all pass through these steps. The slots and the local
 * seat live in Constant and are shared with the round and ending code, so they must change
 * together.
 */
#include "foundation/broker/Messages.h"
#include "threecard/dealer/DealerEntity.h"
#include "threecard/model/ChipMath.h"
#include "threecard/seats/PlayerEntity.h"
#include "threecard/seats/PlayerOpponentEntity.h"
#include "threecard/shared/Chips.h"
#include "threecard/shared/TableTopic.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

// Scatter takes this as a reach to both sides, so the offsets run from -75 to 74.
constexpr Vec2 kChipReach{75, 75};
constexpr Seconds kWavePause = 0.1;

bool IsSeated() { return Constant::myPos >= 0; }

}  // namespace

void NetworkHandling::SlotReInit() {
  Constant::slots.clear();
  for (int seat = 0; seat < kThreeCardSeats; ++seat) Constant::slots[seat] = std::nullopt;
}

void NetworkHandling::SlotInitWith(const SlotMap& NewSlots) {
  SlotReInit();
  // Laid over a fresh set of empty slots, so display seats that the new map lacks still have a
  // key.
  for (const auto& [seat, entry] : NewSlots) Constant::slots[seat] = entry;
}

StartGame::Players* NetworkHandling::EntryAt(int displaySeat) {
  const auto slot = Constant::slots.find(displaySeat);
  // A seat can be empty in two ways: its key was erased, or it holds no entry. The pointer leads
  // into the shared map, so writing through it changes the slot, and erasing the slot makes it
  // invalid.
  return slot != Constant::slots.end() && slot->second ? &*slot->second : nullptr;
}

// Files every entry under the display seat that it has once the local player sits at `myPos`.
void NetworkHandling::TurnSlots(int myPos) {
  // Set first, because the display seats computed below depend on it.
  Constant::myPos = myPos;
  // Collected in a separate map: moving entries within the one being read could overwrite players
  // not yet visited.
  SlotMap turned;
  for (const auto& [seat, entry] : Constant::slots) {
    if (entry) turned[DisplaySeat(entry->pos)] = entry;
  }
  SlotInitWith(turned);
}

void NetworkHandling::placePlayer(const StartGame::Players& player, bool isShowPlayer) {
  Constant::slots[DisplaySeat(player.pos)] = player;
  // Players placed before the local one were filed without knowing his seat, so his arrival
  // refiles them all. Once he is seated, this is skipped.
  if (player.isMe && !IsSeated()) TurnSlots(player.pos);
  DrawSeats(isShowPlayer, /*offersEmptySeats=*/false);
}

void NetworkHandling::PlaceAll(const StartGame& game) {
  for (const StartGame::Players& player : game.players) placePlayer(player, false);
}

void NetworkHandling::DrawSeats(bool isShowPlayer, bool offersEmptySeats) {
  for (int seat = 0; seat < kThreeCardSeats; ++seat) {
    if (const StartGame::Players* entry = EntryAt(seat)) {
      DrawPlayer(seat, *entry, isShowPlayer);
      // Cards are touched only after the deal, so a redraw during it does not interfere with the
      // dealing.
      if (Constant::cardsDealEnded) dealer->showPlayerCards(seat);
    } else {
      SeatAt(seat)->reset(offersEmptySeats);
      if (Constant::cardsDealEnded) dealer->hidePlayerCards(seat);
      // Invitations need a seated local player; the reset above comes first so that it cannot undo
      // them.
      if (IsSeated()) SeatAt(seat)->showInvite();
    }
  }
}

void NetworkHandling::DrawPlayer(int displaySeat, const StartGame::Players& entry,
                                 bool isShowPlayer) {
  const Ref<SeatView> seat = SeatAt(displaySeat);
  const Ref<PlayerOpponentEntity> opponent = OpponentAt(displaySeat);
  const std::string state = std::to_string(entry.status);

  // Display seat 0 has no opponent component, and that is how the local player is told apart here.
  if (opponent) {
    opponent->sitDown();
  } else {
    LocalSeat()->sitDown(entry.pot);
  }
  seat->setPlayerWalletPot(entry.pot);
  seat->setName(entry.name);
  seat->setPlayerId(entry.pId);
  if (opponent) opponent->setState(state);
  seat->setAvatar(entry.avatarIndex);
  // Catches up an opponent who is already in the running game. Spectators hold no part in it, and
  // a starting game deals its own cards.
  if (opponent && isShowPlayer && !entry.isSpectator && !isStartNewGame)
    opponent->ShowAllReadyPlayPlayer(state, entry.cards, core.boot);
}

// The entry follows, or the next redraw would show, and store, the chips from before the game.
void NetworkHandling::ShowWallet(int displaySeat, int chips) {
  if (StartGame::Players* entry = EntryAt(displaySeat)) entry->pot = chips;
  SeatAt(displaySeat)->setPlayerWalletPot(chips);
}

void NetworkHandling::MarkDealer(int serverSeat) {
  if (IsTableSeat(serverSeat)) SeatAt(DisplaySeat(serverSeat))->setDealer(true);
}

void NetworkHandling::ShowPot(int pot) {
  // Kept in `core` as well as drawn, so both hold the same pot.
  core.current.pot = pot;
  dealer->updateTablePot(pot);
}

void NetworkHandling::onPlayerReady(const net::Event& event) {
  const net::Object& state = event.params.GetObject("tableState");
  const StartGame game = StartGame::OfTableState(state, localId);
  // The players are placed even when no game is running. They also come before the dealer's mark,
  // whose display seat depends on where the local player sits.
  PlaceAll(game);
  // A missing flag counts as no running game, which leaves the pot and the dealer's mark alone.
  if (!state.FindBool("isActive").value_or(false)) return;
  ShowPot(state.FindInt("pot").value_or(0));
  MarkDealer(game.dealer);
}

void NetworkHandling::initTable(Table tbl, const std::string& /*gameMode*/, int iTableBootValue,
                                int /*iTableBlindLimit*/, int /*iTableChallLimit*/,
                                int /*iTablePotLimit*/) {
  // `tbl` is moved from here, so everything below reads `table`.
  table = std::move(tbl);
  const StartGame game = StartGame::OfTable(table, localId);
  PlaceAll(game);

  if (table.isActive) {
    core = Core();
    // Multiplied in 64 bits and then clamped: a boot of 1,000,000,000 for three players makes
    // 3,000,000,000, more than a 32-bit int holds.
    const int boots = ClampChips(std::int64_t{iTableBootValue} * table.countActivePlayers());
    // During the deal the pot is worked out from the boots, and no chips are laid for it below.
    const int pot = table.isDealing ? boots : table.pot;
    dealer->updateTablePot(pot);
    MarkDealer(table.dealer);
    if (pot > 0 && !table.isDealing) StartRoutine(AddExtraChips(pot));
  }
  PublishTableTopic(Orlo::Messages::TP_02_c_Connected, Constant::HOME_BLN,
                    {{"playercount", std::to_string(game.players.size())}});
}

Routine NetworkHandling::AddExtraChips(int value) {
  const auto waves = ChipWaves(value);
  for (const ChipWave& wave : waves) {
    // A wave's chips are laid together, with a pause after it. A pot of 230 gives no 500s, two
    // 100s and two 20s, and the empty first wave still takes its pause.
    for (int laid = 0; laid < wave.count; ++laid)
      MakeChip(prf_Chip, m_OnTableChipPoint, this, wave.value)->position = Scatter(kChipReach);
    co_await Wait(kWavePause);
  }
}

void NetworkHandling::onPlayerJoined(const Player& pl, int pos) {
  dealer->showSystemMessage(pl.name + "  has joined the table");
  // Passing true lets DrawPlayer show the opponents' part in the running game, unless
  // isStartNewGame is set.
  placePlayer(StartGame::Players::Of(pl, pos, localId), true);
}

void NetworkHandling::removePlayer(int pos, bool left) {
  if (!IsTableSeat(pos)) return;
  const int seat = DisplaySeat(pos);
  // If the slot's key is already gone, the call ends before any message or redraw.
  if (Constant::slots.erase(seat) == 0) return;

  dealer->showSystemMessage("Player left table");
  dealer->hidePlayerCards(seat);
  SeatAt(seat)->stopTimer();
  SeatAt(seat)->reset(false);
  if (table.countActivePlayers() <= 1) dealer->tablePotHide();

  if (pos == Constant::myPos) {
    // Without a local seat, the remaining players are filed anew as an onlooker sees them. Their
    // seats are then cleared, since the old drawings stand at the former places, and DrawSeats
    // paints them again.
    TurnSlots(-1);
    for (int each = 0; each < kThreeCardSeats; ++each) SeatAt(each)->reset(false);
  }
  DrawSeats(/*isShowPlayer=*/false, /*offersEmptySeats=*/!left);
}

void NetworkHandling::reset() {
  // Otherwise a step of the last game could still show its pot or clear the table during the new
  // one.
  pendingStep_.Stop();
  dealer->reset();
  for (int seat = 0; seat < kThreeCardSeats; ++seat) SeatAt(seat)->reset(false);
  // Forgetting the seat makes the next placePlayer of the local player turn the slots again.
  Constant::myPos = -1;
  SlotReInit();
}

}  // namespace varnock
