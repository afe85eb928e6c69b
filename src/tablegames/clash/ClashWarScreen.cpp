/*
 * Joins the room and then reacts to its replies one by one. Each event is parsed into a Data, and
 * its action number picks the handler that updates the seats' records and the board. Actions about
 * the whole table come first, and the rest need a player in the reply. The two seat records start
 * out present and are emptied when a player leaves, so code that shows chips or results checks
 * them. Routine handles are kept where a later reply may have to stop an animation that is still
 * running.
 */
#include "tablegames/clash/ClashWarScreen.h"

#include "core/connection/ConnectionWatchdog.h"
#include "engine/Screen.h"
#include "foundation/broker/Messages.h"
#include "threecard/shared/TableTopic.h"

namespace varnock {
namespace {

using namespace ClashConstant;
using namespace ClashConstant::IN_GAME_COMMANDS;

constexpr int kBoot = 500;
constexpr float kTurnTime = 15;
constexpr Seconds kRevealDelay = 0.4, kOwnStakeDelay = 0.9, kOpponentStakeDelay = 1.1;
constexpr float kBelowNotch = -140, kAboveHomeBar = 100;

constexpr int kPreviewLocalId = 1363552569, kPreviewRemoteId = 120352742;
constexpr char kPreviewResults[] = R"({
  "0": {"winner": 1363552569, "details": {"120352742": {"hand": "High Card", "value": 0},
                                          "1363552569": {"hand": "Pair", "value": 2}}},
  "1": {"winner": 120352742, "details": {"120352742": {"hand": "High Card", "value": 3},
                                         "1363552569": {"hand": "High Card", "value": 0}}},
  "2": {"winner": -1, "details": {"120352742": {"hand": "Pair", "value": 2},
                                  "1363552569": {"hand": "Pair", "value": 2}}}})";

// The index becomes a map key and a position in the slot arrays, so it must lie from 0 to kSlots -
// 1. The card has to be checked too: Parse gives a reply without an index the valid index 0.
bool NamesAPlacement(const Player& placer) {
  return placer.card && placer.index >= 0 && placer.index < kSlots;
}

}  // namespace

void ClashWarScreen::Awake() {
  ResizeTopBottomElement();
  wentHome_ = kClashRoom.GoHomeIfNoClient();
}

void ClashWarScreen::Start() {
  // Awake has already turned back for want of a client, so there is no room to join or listen to.
  if (wentHome_) return;
  ResizeTopBottomElement();
  kClashRoom.Join();
  m_ConnectingScreen->SetActive(true);
  // Drawn before Listen, because onRoomJoined sends this id and the handlers then recognise the
  // local player by it.
  localId = DrawLocalId();
  Orlo::MessageBroker::Publish(Orlo::Messages::Clash_01_a_Tap);
  kClashRoom.Listen(Bind(this, &ClashWarScreen::onRoomJoined), nullptr,
                    Bind(this, &ClashWarScreen::onRoomExtensionResponse));
  StartRoutine(CheckConectionStatus(alertPopupScript, kClashRoom));
}

// Runs from both Awake and Start. It assigns fixed values instead of adding to them, so the second
// run moves nothing further.
void ClashWarScreen::ResizeTopBottomElement() {
  if (!Screen::IsNotched()) return;
  // Top and bottom get the same anchor, which keeps each element a line without height: 140 below
  // the top edge, or 100 above the bottom one.
  _Opponent->top = _Opponent->bottom = {1, kBelowNotch};
  _Player->top = _Player->bottom = {0, kAboveHomeBar};
}

void ClashWarScreen::onRoomJoined() { Connector::Instance->SendCommand(READY, {{"lid", localId}}); }

void ClashWarScreen::onRoomExtensionResponse(const net::Event& event) {
  if (m_ConnectingScreen) m_ConnectingScreen->SetActive(false);
  // An event that names no room is let through; one that names a different room is dropped.
  if (event.room && !kClashRoom.IsSourceOf(event)) return;
  const int action = event.params.GetInt("action");
  onRequestHandling(action, Parse(event.params));
}

ClashWarScreen::Data ClashWarScreen::Parse(const net::Object& params) const {
  Data data;
  if (const auto* table = params.FindObject("table")) data.table = Table::parseSFSObject(*table);
  if (const auto* about = params.FindObject("player")) {
    data.player = Player::parseSFSObject(*about);
    // The index and the card lie beside the player object in the reply, not inside it, so they are
    // added after the player is parsed.
    data.player->index = params.FindInt("index").value_or(0);
    if (params.Has("card")) data.player->card = rules::ReadCard(params.GetString("card"));
  }
  data.results = ResultParse(params, "results");
  return data;
}

// Without the key the results are empty, which OnMatchEnd takes to mean that the match ended with
// nothing to play out.
Results ClashWarScreen::ResultParse(const net::Object& params, std::string_view cardKey) const {
  if (IsTestingWinScreen) return ReadResults(kPreviewResults);
  return params.Has(cardKey) ? ReadResults(params.GetString(cardKey)) : Results();
}

void ClashWarScreen::onRequestHandling(int action, const Data& data) {
  if (IsTestingWinScreen) {
    // The made-up results name two fixed ids. Both seats take these on, so that SeenBy is asked
    // about the same two players.
    localId = kPreviewLocalId;
    remoteId = kPreviewRemoteId;
    endMatch(data.results);
  }

  switch (action) {
    case ON_PLAYER_FORCE_ROOM_DISCONNECTION:
      Orlo::MessageBroker::Publish(Orlo::Messages::Clash_02_b_Disconnected);
      return kClashRoom.Leave();
    case ON_MATCH_START: return OnMatchStart(data);
    case ON_MATCH_END: return OnMatchEnd(data);
    default: break;
  }

  // The actions below are told apart by whose seat they concern, so a reply without a player ends
  // here.
  if (!data.player) return;
  const Player& about = *data.player;
  switch (action) {
    case ON_PLAYER_JOINED: return OnPlayerJoined(about);
    case ON_PLAYER_LEFT: return OnPlayerLeft(about);
    case ON_PLAYER_TURN_START: return OnTurnStart(about);
    case ON_PLAYER_TURN_ENDED:
      return about.isMe(localId) ? OnOwnCardPlaced(about) : OnOpponentCardPlaced(about);
    default: break;
  }
}

// The local player's arrival only fills in their seat. The opponent's fills in the other one and
// then shows both.
void ClashWarScreen::OnPlayerJoined(const Player& joined) {
  boot = kBoot;
  showInitModal(joined);
  if (joined.isMe(localId)) {
    player = joined;
    baseView->playerName(joined.name);
    baseView->playerAvatar(joined.avatarIndex);
    baseView->playerPot(joined.pot);
    baseView->playerScore(joined.score);
    return;
  }
  remoteId = joined.id;
  oponent = joined;
  baseView->oponentName(joined.name);
  baseView->oponentAvatar(joined.avatarIndex);
  baseView->oponentPot(joined.pot);
  baseView->oponentScore(joined.score);
  baseView->oponentShow();
  baseView->playerShow();
}

void ClashWarScreen::OnPlayerLeft(const Player& left) {
  if (left.isMe(localId)) {
    player.reset();
    baseView->playerHide();
    return;
  }
  oponent.reset();
  remoteId = -1;
  baseView->oponentHide();
}

void ClashWarScreen::OnMatchStart(const Data& data) {
  baseView->HideVsScreen();
  playerCards.clear();
  oponentCards.clear();
  // Without a table the previous match's cards are still forgotten, but no chips, centre cards or
  // stakes are animated.
  if (!data.table) return;
  TakeChipsFrom(*data.table);
  ShowChips();
  initMatch(data.table->cards.value_or(std::vector<Card>()));
  PublishTableTopic(Orlo::Messages::Clash_02_c_Connected, Constant::HOME_CLASH,
                    {{"playercount", 2}});
}

void ClashWarScreen::OnTurnStart(const Player& next) {
  if (next.isMe(localId)) {
    // The handle lets OnOwnCardPlaced or AbandonMatch cut the deal short.
    if (next.cards) deal_ = StartRoutine(baseView->getPlayerCards(*next.cards));
    baseView->playerTimerStart(kTurnTime);
  }
  baseView->oponentTimerStart(kTurnTime);
}

// The timer, the deal and the hand are cleared before the placement is checked, so a turn that
// ended without a card clears them as well.
void ClashWarScreen::OnOwnCardPlaced(const Player& placer) {
  baseView->playerTimerStop();
  deal_.Stop();
  baseView->hidePlayerCards(kHandSize);
  if (!NamesAPlacement(placer)) return;
  // Must be recorded before the loop below, which would otherwise reopen this slot and scale its
  // card to 0.
  playerCards[placer.index] = *placer.card;
  baseView->cardsBottomUpdate(placer.index, *placer.card);
  // A drop that reached the server too late would otherwise block its slot for the whole match.
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!playerCards.contains(slot)) baseView->BottomCards.at(slot)->Open();
  }
}

void ClashWarScreen::OnOpponentCardPlaced(const Player& placer) {
  baseView->oponentTimerStop();
  if (!NamesAPlacement(placer)) return;
  // Swaps the two rows, because the top places are numbered from the far row and the sender's own
  // from the near one. With six slots in three columns, 1 becomes 4 and 4 becomes 1, so a card
  // near the centre stays near it.
  const int place = (placer.index + kColumns) % kSlots;
  oponentCards[place] = *placer.card;
  baseView->cardsTopUpdate(place, *placer.card);
}

void ClashWarScreen::OnMatchEnd(const Data& data) {
  // Comes first, since endMatch hands these records on to the result sequence.
  if (data.table) TakeChipsFrom(*data.table);
  // The seats' new chips would give the result away, so the sequence shows them as it pays.
  if (!data.results.empty()) return endMatch(data.results);
  ShowChips();
  AbandonMatch();
}

// Given no seat, it closes the versus screen and stops both timers. AbandonMatch relies on this: a
// player who is still seated goes back to the versus screen, and one who has left does not.
void ClashWarScreen::showInitModal(const std::optional<Player>& seated) {
  if (!seated) {
    baseView->HideVsScreen();
    clearAllTimeouts();
  } else if (seated->isMe(localId)) {
    baseView->ShowVsScreen(seated->name, seated->pot, seated->avatarIndex);
  } else {
    baseView->UpdateVsScreen(seated->name, seated->pot, seated->avatarIndex);
  }
}

// The three routines run side by side, each with its own delay. Only the reveal's handle is kept,
// so AbandonMatch can stop that one but not the chips.
void ClashWarScreen::initMatch(std::vector<Card> cards) {
  reveal_ = StartRoutine(baseView->cardsCenter(std::move(cards), kRevealDelay));
  StartRoutine(
      baseView->PlayPlayerChipsAnimation(baseView->CPS_Opponent, kBoot, kOpponentStakeDelay));
  StartRoutine(baseView->PlayPlayerChipsAnimation(baseView->CPS_Player, kBoot, kOwnStakeDelay));
  baseView->HideWinScreen();
}

// Does nothing once the local player has left, or when SeenBy finds no verdicts for the two ids.
// An opponent who has left is replaced by a default Player, so the sequence can still run.
void ClashWarScreen::endMatch(const Results& results) {
  if (!player) return;
  const std::optional<Verdicts> verdicts = SeenBy(results, *player, localId, remoteId);
  if (!verdicts) return;
  StartRoutine(baseView->ShowEndMatchScreen(*verdicts, boot, *player, oponent.value_or(Player())));
}

// The routines stop before the cards are hidden, or they could go on to show some again.
void ClashWarScreen::AbandonMatch() {
  reveal_.Stop();
  deal_.Stop();
  baseView->cardsCenterHide();
  baseView->cardsTopHide();
  baseView->cardsBottomHide();
  showInitModal(player);
  baseView->hidePlayerCards(kHandSize);
  baseView->playerTimerStop();
}

void ClashWarScreen::clearAllTimeouts() {
  baseView->playerTimerStop();
  baseView->oponentTimerStop();
}

// Copies just the pot. A seat that is empty here, or that the table does not list, stays as it
// was.
void ClashWarScreen::TakeChipsFrom(const Table& table) {
  for (std::optional<Player>* record : {&player, &oponent}) {
    const Player* fresh = *record ? table.getPlayer((*record)->id) : nullptr;
    if (fresh) (*record)->pot = fresh->pot;
  }
}

void ClashWarScreen::ShowChips() {
  if (player) baseView->playerPot(player->pot);
  if (oponent) baseView->oponentPot(oponent->pot);
}

}  // namespace varnock
