/*
 * Plays one client of the server, remembering just enough to say plausible things. NextMessage
 * takes the next planned message, or makes up a random one when the plan is empty. Listen passes
 * telling replies to Note, which updates the token, hand, pin and plan that later messages draw
 * on. NextMessage must come before the first Send, since it does the dialling.
 */
#include "fuzz/Stranger.h"

#include "fuzz/Mutate.h"
#include "net/Wire.h"
#include "server/Codes.h"

namespace varnock::fuzz {
namespace {

namespace command = server::command;

constexpr int kBidOrPlace = 601, kPlayCard = 602, kStartNow = 804, kEmoji = 805;
constexpr int kEmojiType = 1001;

// Searches the raw text at any depth, so a key must be spelt exactly as it is encoded, spacing
// included.
bool Mentions(const std::string& line, std::string_view key) {
  return line.find(key) != std::string::npos;
}

}  // namespace

// Drops whatever was planned before. The room is set first because Command writes it into the
// ready message.
void Stranger::GoTo(std::string_view room, net::Object wish) {
  room_ = room;
  planned_ = {{{"op", "join"}, {"room", room}}, Command(command::kReady, wish.Put("lid", lid_))};
}

void Stranger::Host() {
  const net::Object config{{"waitingTimeout", 120000}, {"rounds", 1 + dice_.Below(2)}};
  GoTo(server::kTrickRoom, {{"config", net::Encode(config)}});
  awaitsPin_ = true;
}

// The leave message replaces the plan and the search for the pin follows it. A reply with a
// tableId then makes Note plan the join.
void Stranger::JoinByPin(int wantedPin) {
  Leave();
  planned_.push_back(Command(command::kFindPin, {{"pin", wantedPin}}));
}

void Stranger::Leave() { planned_.assign(1, {{"op", "leave"}, {"room", room_}}); }

void Stranger::Cut() {
  if (link_) link_->Close();
}

net::Object Stranger::NextMessage() {
  // Signing in goes ahead of the plan, which is kept for the next calls. With nothing planned, the
  // stranger heads back to its last room.
  if (!link_ || link_->GetState() != net::Link::State::Open) {
    link_ = dialer_("", 0);
    if (planned_.empty() && !room_.empty()) GoTo(room_);
    net::Object params{{"utoken", token_}, {"username", OddText(dice_)}};
    return {{"op", "login"}, {"zone", server::kZone}, {"params", params.PutAll(keys_)}};
  }
  if (planned_.empty()) return AnyMessage();
  net::Object message = std::move(planned_.front());
  planned_.pop_front();
  return message;
}

net::Object Stranger::Command(int cmd, net::Object data) const {
  return {{"op", "request"},
          {"name", "client_cmd"},
          {"room", room_},
          {"params", net::Object{{"cmd", cmd}, {"data", std::move(data)}}}};
}

// Cases 0 to 7 leave 16 of the 24 draws to AnyMove, so two in three messages are moves.
net::Object Stranger::AnyMessage() {
  switch (dice_.Below(24)) {
    case 0: return Command(command::kChat, {{"message", OddText(dice_)}});
    case 1: return {{"op", "message"}, {"message", OddText(dice_)}, {"to", dice_.Below(9)}};
    case 2: return Command(kEmoji, {{"type", kEmojiType}, {"animationIndex", dice_.Below(20)}});
    case 3: return Command(command::kUpdateProfile, {{"name", OddText(dice_)}, {"avatar", 3}});
    case 4: return Command(command::kUpdateProfile, {{"pot", 1000}});
    case 5: return Command(command::kReady, {{"lid", lid_}});
    case 6: return Command(kStartNow, {});
    case 7: return {{"op", dice_.Pick({"ping", "subscribe"})}, {"group", "games"}};
    default: return AnyMove();
  }
}

net::Object Stranger::AnyMove() {
  if (room_ == server::kWarRoom) {
    return Command(kBidOrPlace, {{"betValue", dice_.Pick({20, 100, 500})},
                                 {"betProp", dice_.Pick({"red", "black"})}});
  }
  // The hand changes only when a new list arrives, so a card already played can be picked again.
  const std::string card = rules::CardText(dice_.Pick(hand_.empty() ? rules::Deck() : hand_));
  if (room_ == server::kClashRoom)
    return Command(kBidOrPlace, {{"index", dice_.Below(6)}, {"card", card}});
  if (dice_.OneIn(5)) return Command(kBidOrPlace, {{"callValue", 1 + dice_.Below(8)}});
  return Command(kPlayCard, {{"card", card}});
}

void Stranger::Listen() {
  while (const auto line = link_ ? link_->Receive() : std::nullopt) {
    // Decoding every reply would take most of a run's time.
    const bool matters = Mentions(*line, "\"cards\":") || Mentions(*line, "\"tableId\":") ||
                         Mentions(*line, "\"action\":1801") ||
                         (awaitsPin_ && Mentions(*line, "\"private\":true"));
    if (matters) Note(net::Decode(*line).GetObject("params"));
  }
}

void Stranger::Note(const net::Object& reply) {
  if (const auto* profile = reply.FindObject("profile")) token_ = profile->GetString("token");
  if (const auto tableId = reply.FindString("tableId"))
    GoTo(server::kTrickRoom, {{"tid", *tableId}});
  // The flag is cleared only once a table has come, and later tables then leave the pin alone.
  if (const auto* table = reply.FindObject("table"); table && std::exchange(awaitsPin_, false))
    pin = table->FindInt("pin").value_or(0);
  for (const net::Object* holder : {&reply, reply.FindObject("player")}) {
    const net::Value* cards = holder ? holder->Find("cards") : nullptr;
    if (cards && cards->IsString()) hand_ = rules::ReadCardList(cards->AsString());
  }
}

}  // namespace varnock::fuzz
