/*
 * Follows the server's table through a match and draws each state on the board. Replies arrive in
 * onRoomExtensionResponse, which stores the new table and then hands over to seating, betting,
 * revealing or DrawState. Each drawing step compares tableState with the state before its own to
 * learn what was missed, draws that at once, and then records its own state. This relies on the
 * state constants rising in the order of play. A second flag, waitingForNewMatch, holds back bets,
 * reveals and prizes until a new match begins.
 */
#include "tablegames/war/CardWarScreen.h"

#include "core/connection/ConnectionWatchdog.h"
#include "core/popups/AlertPopupScript.h"
#include "core/profile/Settings.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "rules/CardEngineTeenPatti.h"
#include "tablegames/war/board/SlotScript.h"
#include "tablegames/war/board/WarBaseScript.h"
#include "threecard/shared/TableTopic.h"

namespace varnock {
namespace {

using namespace WarConstant;
using namespace WarConstant::IN_GAME_COMMANDS;

constexpr int kFirstChipDepth = 5;
constexpr int kMillisecondsPerSecond = 1000;
// A countdown ends this many seconds before the server moves on.
constexpr int kCountdownMargin = 2;
constexpr Seconds kUnfoldTime = 0.7;
constexpr Seconds kCloseUpTime = 2;

}  // namespace

void CardWarScreen::Awake() { kWarRoom.GoHomeIfNoClient(); }

void CardWarScreen::Start() {
  kWarRoom.Join();
  // This draws localId, so it must come before the listeners: entering the room sends that id, and
  // later replies are matched against it.
  init();
  AddServiceEvent();
  StartRoutine(CheckConectionStatus(alertPopupScript, kWarRoom));
}

void CardWarScreen::Update() {
  // Checked on each update, so the versus screen is also closed when a state past betting is the
  // first one drawn.
  if (tableState >= kBetting) baseScript->ForcefullyCloseVsScreen();
}

void CardWarScreen::init() {
  m_ConnectingScreen->SetActive(true);
  baseScript->ShowBoard(false);
  SetBettingButtonStatus(false);
  localId = DrawLocalId();
  // Seats are taken from the back, so the reversed copy hands out the first of otherSlots first.
  availableSlots.assign(otherSlots.rbegin(), otherSlots.rend());
}

void CardWarScreen::AddServiceEvent() {
  Orlo::MessageBroker::Publish(Orlo::Messages::Bet_01_a_Tap);
  kWarRoom.Listen(Bind(this, &CardWarScreen::onPlayerEnteredRoom), nullptr,
                  Bind(this, &CardWarScreen::onRoomExtensionResponse));
}

void CardWarScreen::onPlayerEnteredRoom() {
  Connector::Instance->SendCommand(READY, {{"lid", localId}});
}

void CardWarScreen::onRoomExtensionResponse(const net::Event& evt) {
  // Replies from other rooms must not hide the connecting screen or replace the table.
  if (!kWarRoom.IsSourceOf(evt)) return;
  m_ConnectingScreen->SetActive(false);

  const net::Object& reply = evt.params;
  const int action = reply.FindInt("action").value_or(0);
  // Stored before the switch, since the cases below draw from this member. A reply without a table
  // leaves the last one in place.
  if (reply.Has("table")) table = Table::parseSFSObject(reply.GetObject("table"));
  std::optional<Player> player;
  if (reply.Has("player")) player = Player::parseSFSObject(reply.GetObject("player"));

  switch (action) {
    case ON_PLAYER_FORCE_ROOM_DISCONNECTION:
      Orlo::MessageBroker::Publish(Orlo::Messages::Bet_02_b_Disconnected);
      kWarRoom.Leave();
      break;
    case ON_PLAYER_JOINED:
      // A join by someone else just seats them. The local player's own join also draws the present
      // state, and if that is kNewMatch the modal is hidden again at once.
      if (SeatPlayers(reply.FindString("betProp")) && player && player->isMe(localId)) {
        waitingForNewMatch = true;
        WaitModalShow();
        DrawState();
      }
      break;
    case ON_TABLE_STATE_CHANGED:
      if (waitingForNewMatch) WaitModalShow();
      DrawState();
      break;
    case ON_TABLE_CARD_REVEALED:
      // Returns before the card is added or tableState moves on, so a waiting client does not
      // count the reveal as seen.
      if (waitingForNewMatch) return WaitModalShow();
      revealCard(reply.FindInt("team").value_or(0), rules::ReadCard(reply.GetString("card")));
      break;
    case ON_PLAYER_PLAYED_BET:
      baseScript->ShowBoard(true);
      if (waitingForNewMatch) return WaitModalShow();
      if (player) ShowBet(reply, *player);
      break;
    case ON_PLAYER_LEFT:
      if (player) FreeSeat(*player);
      break;
    default: break;
  }
}

void CardWarScreen::DrawState() {
  switch (table.state) {
    case kNewMatch:
      waitingForNewMatch = false;
      WaitModalHide();
      initMatch();
      break;
    // The server gives milliseconds and the countdown takes whole seconds: 15400 becomes 15, and
    // the clock starts from 13 after the margin.
    case kBetting: startBetting(table.next / kMillisecondsPerSecond); break;
    case kBettingClosed: bettingClosed(); break;
    case kDealing: dealingCards(); break;
    case kAwaitingReveal: waitToRevealCards(); break;
    case kMatchEnd:
      if (!waitingForNewMatch) StartRoutine(endMatch(table));
      break;
    default: break;
  }
}

void CardWarScreen::WaitModalShow() {
  baseScript->ShowBoard(true);
  m_WaitModal->SetActive(true);
}

void CardWarScreen::WaitModalHide() { m_WaitModal->SetActive(false); }

void CardWarScreen::SetBettingButtonStatus(bool active) {
  // The flag and the buttons are changed together here, so that they agree.
  isBettingActive = active;
  baseScript->EnableChipButtons(active);
}

void CardWarScreen::initMatch() {
  for (const auto& area : {RedLeftTable, RedRightTable, BlackLeftTable, BlackRightTable}) {
    ResetCardColorPos(area);
  }
  Settings::ChipBaseDeapth = kFirstChipDepth;
  SetBettingButtonStatus(false);
  // The exchange empties the member before the first chip is destroyed, so the new match starts
  // with a list that holds none of the old chips.
  for (const Ref<GameObject>& chip : std::exchange(activeChips, {})) Destroy(chip);
  iPlayerBetAmount = 0;

  WarBaseScript& board = *baseScript;
  board.myRedPot(false, "");
  board.myBlackPot(false, "");
  board.myHandPot(false, "");
  board.redPot(false, "");
  board.blackPot(false, "");
  board.handPot(false, "");
  board.status(true, "Initiating");
  board.redResultHide();
  board.blackResultHide();
  board.redCardInit();
  board.blackCardInit();
  board.vsShow();
  // Must be reset in the same call that shows the versus screen. With an old state of kBetting or
  // later, Update would close that screen straight away.
  tableState = kNewMatch;
}

void CardWarScreen::startBetting(int n) {
  PublishTableTopic(Orlo::Messages::Bet_02_c_Connected, kWarRoom.listenerSpace,
                    {{"playercount", table.slots.size()}});
  SetBettingButtonStatus(true);
  // The side must be settled before the automatic bet goes out.
  baseScript->ForcefullyCloseVsScreen();
  baseScript->redCardFlip(kUnfoldTime);
  baseScript->blackCardFlip(kUnfoldTime);
  baseScript->startTimerInterval(n - kCountdownMargin);
  baseScript->status(true, "Betting...");
  baseScript->betNow();
  tableState = kBetting;
}

void CardWarScreen::bettingClosed() {
  // The unfolding of the cards was missed, so they are flipped with no animation time. A client
  // that saw betting start has already flipped them.
  if (tableState < kBetting) {
    baseScript->redCardFlip(0);
    baseScript->blackCardFlip(0);
  }
  SetBettingButtonStatus(false);
  baseScript->status(true, "Waiting...");
  baseScript->betClosed();
  tableState = kBettingClosed;
}

void CardWarScreen::dealingCards() {
  if (tableState < kBettingClosed) {
    baseScript->redCardFlip(0);
    baseScript->blackCardFlip(0);
  }
  baseScript->status(true, "Waiting...");
  SetBettingButtonStatus(false);
  baseScript->timerHide();
  baseScript->red2CardShow(table.redCards);
  baseScript->black2CardShow(table.blackCards);
  tableState = kDealing;
}

void CardWarScreen::waitToRevealCards() {
  // The two dealt cards are drawn here if the dealing state was skipped, for example on joining
  // while the table awaits the reveal.
  if (tableState < kDealing) {
    baseScript->red2CardShow(table.redCards);
    baseScript->black2CardShow(table.blackCards);
  }
  SetBettingButtonStatus(false);
  baseScript->status(true, "Waiting for reveal...");
  baseScript->startTimerInterval(table.next / kMillisecondsPerSecond - kCountdownMargin);
  tableState = kAwaitingReveal;
}

void CardWarScreen::revealCard(int team, const Card& card) {
  SetBettingButtonStatus(false);
  baseScript->status(true, "Results");
  // Read before tableState changes below. A client that missed the earlier states needs the first
  // two cards drawn before the third is shown.
  const bool missedDeal = tableState < kAwaitingReveal;
  if (team == kRedTeam) {
    table.redCards.push_back(card);
    if (missedDeal) baseScript->red2CardShow(table.redCards);
    baseScript->red3rdCardShow(table.redCards);
    StartRoutine(NameHand(team, table.redCards));
  } else if (team == kBlackTeam) {
    table.blackCards.push_back(card);
    if (missedDeal) baseScript->black2CardShow(table.blackCards);
    baseScript->black3rdCardShow(table.blackCards);
    StartRoutine(NameHand(team, table.blackCards));
  }
  // Tells endMatch that the cards are already on the board, so it does not draw them again.
  tableState = kMatchEnd;
}

Routine CardWarScreen::NameHand(int team, std::vector<Card> cards) {
  co_await Wait(kCloseUpTime);
  // The hand must have exactly the number of cards in WarBaseScript::Hand: extra cards are cut
  // from the end, and a short list is filled with default ones. The vector is the routine's own
  // copy, so the table keeps its cards.
  cards.resize(std::tuple_size_v<WarBaseScript::Hand>);
  const std::string hand = Util::GetHandRankWithPercentage(cards);
  if (team == kRedTeam) {
    baseScript->redResultShow(hand);
  } else {
    baseScript->blackResultShow(hand);
  }
}

}  // namespace varnock
