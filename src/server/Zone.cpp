/*
 * Routes each message of a signed-in user by its "op": joining and leaving change the room kept in
 * roomOf_, which holds at most one per account, and the rest becomes chat or a request. Profile
 * updates and room-code look-ups are answered here whatever room the user is in, while other
 * commands go to the room that the user is in and has named. Chat, emojis and look-ups are paid
 * for from allowances before they are carried out. The rooms are owned by rooms_; roomOf_ and
 * trickRoom_ merely point at them.
 */
#include "server/Zone.h"

#include "net/Wire.h"
#include "server/Text.h"
#include "server/ThreeCardTable.h"
#include "server/clash/ClashTable.h"
#include "server/trick/TrickRoom.h"
#include "server/war/WarTable.h"

namespace varnock::server {
namespace {

constexpr std::string_view kCommandRequest = "client_cmd";
constexpr int kNoSuchRoom = 1;

constexpr int kBonusChips = 1000;
// A second short of the client's minute, which need not keep step with ours.
constexpr Seconds kBonusInterval = 59;

constexpr int kNoTableMode = -1;
constexpr int kPrivateTableMode = 1;

constexpr Rate kTyping{.burst = 5, .every = 1};
// Guessing a code among the 9,000 that are free or taken takes hours at this pace.
constexpr Rate kLookingUp{.burst = 5, .every = 2};
// As slow for all the accounts behind one address, but for the burst of a few players there.
constexpr Rate kLookingUpFromAnAddress{.burst = 4 * kLookingUp.burst, .every = kLookingUp.every};

}  // namespace

Zone::Zone(Services& services)
    : services_(services),
      typing_(kTyping),
      lookUps_(kLookingUp),
      addressLookUps_(kLookingUpFromAnAddress) {
  // The plain pointer is taken before the move, which empties the unique_ptr. It stays good as
  // rooms_ grows, since the vector moves its pointers and not the rooms.
  auto trickRoom = std::make_unique<TrickRoom>(services);
  trickRoom_ = trickRoom.get();
  AddRoom(std::move(trickRoom));
  AddRoom(PublicRoom<ThreeCardTable>(services, kThreeCardRoom));
  AddRoom(PublicRoom<WarTable>(services, kWarRoom, WarTable::kLeastChips));
  AddRoom(PublicRoom<ClashTable>(services, kClashRoom, ClashTable::kLeastChips));
}

std::size_t Zone::TableCount() const {
  std::size_t count = 0;
  for (const auto& room : rooms_) count += room->TableCount();
  return count;
}

std::size_t Zone::AllowanceCount() const {
  return typing_.Size() + lookUps_.Size() + addressLookUps_.Size();
}

void Zone::Handle(AccountId id, const net::Object& message, Seconds now) {
  const std::string& op = message.GetString("op");
  if (op == "request") return Request(id, message, now);
  if (op == "join") return Join(id, message.GetString("room"));
  if (op == "leave") return Leave(id, message.GetString("room"));
  // The room and the op are tested before Spend, so an unknown op, or a message from someone in no
  // room, costs no allowance.
  if (Room* room = RoomOf(id); room && op == "message" && typing_.Spend(id, now)) {
    room->Chat(id, message.GetString("message"), message.FindInt("to"));
  }
}

void Zone::Join(AccountId id, const std::string& name) {
  for (const auto& room : rooms_) {
    // Exit comes after the match, so a name that fits no room leaves the user where they are and
    // gets the error below. Joining the present room again goes through Exit too.
    if (room->Name() != name) continue;
    // The room before is left without a word: the new game would take an exit for its own.
    Exit(id, Departure::Left);
    roomOf_[id] = room.get();
    services_.users.Send(id, net::Encode(net::Object{{"event", "roomJoin"}, {"room", name}}));
    // Set on each join, so moving from the trick room straight to another room ends the hold. It
    // comes after "roomJoin", which thus precedes any reply that was held.
    return services_.users.HoldHomeReplies(id, name == kTrickRoom);
  }
  services_.users.Send(id, net::Encode(net::Object{{"event", "roomJoinError"},
                                                   {"errorCode", kNoSuchRoom},
                                                   {"errorMessage", "No such room"}}));
}

void Zone::Leave(AccountId id, const std::string& name) {
  const Room* room = RoomOf(id);
  // Leaving a room that the user is not in gets no answer and changes nothing.
  if (!room || room->Name() != name) return;
  Exit(id, Departure::Left);
  services_.users.Send(
      id, net::Encode(net::Object{{"event", "userExit"}, {"room", name}, {"user", id}}));
  services_.users.HoldHomeReplies(id, false);
}

void Zone::Exit(AccountId id, Departure departure) {
  // The entry is taken out before the room is told, so whatever the room does in Leave, this user
  // already counts as being in no room, and a second Exit finds nothing to do.
  if (const auto entry = roomOf_.extract(id)) entry.mapped()->Leave(id, departure);
}

void Zone::Request(AccountId id, const net::Object& request, Seconds now) {
  if (request.GetString("name") != kCommandRequest) return;
  const net::Object& params = request.GetObject("params");
  const int cmd = params.GetInt("cmd");
  const net::Object data = params.Has("data") ? params.GetObject("data") : net::Object();
  // These two need no room, so they come before the check that would drop them for users outside
  // one.
  if (cmd == command::kUpdateProfile) return UpdateProfile(id, data, now);
  if (cmd == command::kFindPin) return FindPin(id, data.GetInt("pin"), now);

  Room* room = RoomOf(id);
  // A missing "room" compares unequal to any name, so such a request is dropped like one for
  // another room.
  if (!room || request.FindString("room") != room->Name()) return;
  if (cmd == command::kReady) return Ready(id, *room, data);
  // The same number sent in another room is no emoji, and reaches that room without costing an
  // allowance.
  const bool isEmoji = cmd == trick::kAnimate && room == trickRoom_;
  if ((cmd == command::kChat || isEmoji) && !typing_.Spend(id, now)) return;
  if (cmd == command::kChat) return room->Chat(id, data.GetString("message"), std::nullopt);
  room->Command(id, cmd, data);
}

void Zone::Ready(AccountId id, Room& room, const net::Object& data) {
  // The room goes first: should it throw, the other rooms have not yet forgotten the user, who
  // keeps any seat held there.
  room.Ready(id, data);
  for (const auto& other : rooms_) {
    if (other.get() != &room) other->Forget(id);
  }
}

void Zone::UpdateProfile(AccountId id, const net::Object& data, Seconds now) {
  const std::string name = CleanName(data.FindString("name").value_or(""));
  const std::optional<int> avatar = data.FindInt("avatar");
  // The client's figure is just a signal. "pot" of 5000 asks for nothing, and the amount booked is
  // the constant.
  const bool asksForBonus = data.FindInt("pot") == kBonusChips;

  const bool hasAvatar = avatar && IsAvatar(*avatar);
  // What is missing or unusable keeps its stored value: an empty name with a valid avatar changes
  // the avatar alone, and with neither nothing is stored.
  if (hasAvatar || !name.empty()) {
    const Account account = services_.accounts.Get(id);
    services_.accounts.SetProfile(id, name.empty() ? account.name : name,
                                  hasAvatar ? *avatar : account.avatar);
  }
  if (asksForBonus) PayBonus(id, now);
  // Sent even if nothing changed, and after the bonus, so that the reply includes it.
  services_.users.SendProfile(id);
}

void Zone::PayBonus(AccountId id, Seconds now) {
  const auto last = lastBonus_.find(id);
  // Paid at 100, the next bonus is refused at 158 and paid at 159. A refusal leaves the time as it
  // was, so asking early does not prolong the wait. The first request finds no entry and is paid
  // at once.
  if (last != lastBonus_.end() && now - last->second < kBonusInterval) return;
  services_.accounts.Book({{id, kBonusChips}});
  lastBonus_[id] = now;
}

// A look-up past the pace is answered as one that found nothing, which the client can show. The
// account pays first, so that one who guesses on a single account spends only their own.
void Zone::FindPin(AccountId id, int pin, Seconds now) {
  net::Object reply{{"action", action::kPinData}, {"mode", kNoTableMode}};
  // Address throws for an account that is not signed in, so the id must belong to one that is.
  const bool mayLook =
      lookUps_.Spend(id, now) && addressLookUps_.Spend(services_.users.Address(id), now);
  if (const auto key = mayLook ? trickRoom_->KeyOfPin(pin) : std::nullopt) {
    reply.PutAll({{"mode", kPrivateTableMode}, {"room", kTrickRoom}, {"tableId", *key}});
  }
  services_.users.SendToHome(id, std::move(reply));
}

Room* Zone::RoomOf(AccountId id) const {
  const auto found = roomOf_.find(id);
  return found == roomOf_.end() ? nullptr : found->second;
}

}  // namespace varnock::server
