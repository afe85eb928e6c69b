/*
 * Starts the table and provides the helpers that its seating, round and ending code share. Awake
 * indexes the seat objects by name; Start joins the room, draws the local id, empties the slots
 * and then registers the listeners. Once the room is entered, the player is announced with that
 * id. Chat and gestures find their seat by turning a player's table position into a display seat.
 */
#include "threecard/table/NetworkHandling.h"

#include "core/connection/ConnectionWatchdog.h"
#include "core/profile/Settings.h"
#include "foundation/broker/MessageBroker.h"
#include "foundation/broker/Messages.h"
#include "threecard/dealer/DealerEntity.h"
#include "threecard/seats/PlayerEntity.h"
#include "threecard/seats/PlayerOpponentEntity.h"

namespace varnock {

void NetworkHandling::Awake() {
  Settings::arrChat.clear();
  kThreeCardRoom.GoHomeIfNoClient();
  Instance = this;
  // SeatAt looks seats up by SeatName, so the scene's objects must carry exactly those names; a
  // missing one makes at() throw.
  for (const Ref<GameObject>& seat : arrayPlayerObjects) arrayPlayer[seat->name] = seat;
}

void NetworkHandling::Start() {
  kThreeCardRoom.Join();
  // Drawn before the listeners are registered, because onPlayerEnteredRoom sends it and isMe
  // compares against it.
  localId = DrawLocalId();
  // -1 stands for a local player without a seat; placePlayer turns the slots when he gets one.
  Constant::myPos = -1;
  SlotReInit();
  AddServiceEvent();
  StartRoutine(CheckConectionStatus(alertPopupScript, kThreeCardRoom));
}

void NetworkHandling::AddServiceEvent() {
  Orlo::MessageBroker::Publish(Orlo::Messages::TP_01_a_Tap);
  kThreeCardRoom.Listen(Bind(this, &NetworkHandling::onPlayerEnteredRoom),
                        Bind(this, &NetworkHandling::onRoomLeft), /*onResponse=*/nullptr);
  Connector::Instance->AddOnMessageListener(Bind(this, &NetworkHandling::onMessage));
}

void NetworkHandling::onPlayerEnteredRoom() {
  Connector::Instance->SendCommand(TP_READY, {{"lid", localId}});
  dealer->ShowTableInfoPopup();
}

void NetworkHandling::onRoomLeft() { kThreeCardRoom.StopListening(); }

void NetworkHandling::onMessage(const Constant::ChatMessage& chatMessage) {
  // A message from someone who is not in `table` has no seat to appear at and is dropped.
  if (const Player* sender = table.getMyPlayer(chatMessage.uid))
    chatAnimation(*sender, chatMessage.message);
}

void NetworkHandling::chatAnimation(const Player& plr, const std::string& message) {
  SeatOf(plr)->showChatMessage(message);
}

void NetworkHandling::tipAnimation(const Player& plr) {
  if (!plr.isMe(localId)) SeatOf(plr)->TipChipAnimation(plr.name);
}

void NetworkHandling::emojiAnimation(const Player& plr, int animationIndex) {
  if (!plr.isMe(localId)) SeatOf(plr)->EmojiAnimation(animationIndex);
}

void NetworkHandling::giftAnimation(const Player& plrFrom, const Player& plrTo,
                                    int animationIndex) {
  if (plrFrom.isMe(localId)) return;
  StartRoutine(SeatOf(plrFrom)->ShowGiftAnimation(SeatOf(plrTo), animationIndex));
}

RoutineHandle NetworkHandling::setTimeout(Seconds daley, Callback callback) {
  return StartRoutine(CallSetTimeout(daley, std::move(callback)));
}

// The callback is taken by value so that it lives in the routine across the wait. An empty one is
// skipped.
Routine NetworkHandling::CallSetTimeout(Seconds daley, Callback callback) {
  co_await Wait(daley);
  if (callback) callback(true);
}

Ref<SeatView> NetworkHandling::SeatAt(int displaySeat) const {
  return arrayPlayer.at(SeatName(displaySeat))->Get<SeatView>();
}

Ref<SeatView> NetworkHandling::SeatOf(const Player& plr) const {
  return SeatAt(DisplaySeat(table.getPlayerPosition(plr)));
}

Ref<PlayerEntity> NetworkHandling::LocalSeat() const { return SeatAt(0)->Get<PlayerEntity>(); }

Ref<PlayerOpponentEntity> NetworkHandling::OpponentAt(int displaySeat) const {
  return SeatAt(displaySeat)->Get<PlayerOpponentEntity>();
}

}  // namespace varnock
