/*
 * Drives the real game scene at an online table and compares the screen with the server's replies.
 * Entering a table resets the bookkeeping, opens the scene and learns the local player's lid from
 * the 600 command. From then on the play methods all go through one frame function, which steps
 * the game, reads the new server lines, checks each reply and taps for the player. The hand,
 * trick, bids and counts are gathered from the replies alone, by place on the screen, so they are
 * a second opinion on what the game shows.
 */
#include "trickgame/online/OnlineTable.h"

#include <fmt/core.h>

#include "core/profile/Settings.h"
#include "core/widgets/CardScript.h"
#include "engine/Time.h"
#include "platform/Platform.h"
#include "rules/TrickRules.h"
#include "support/Cards.h"
#include "trickgame/online/ReplyTexts.h"

namespace varnock::test {
namespace {

using rules::kTrickSeats;

constexpr Seconds kLongestRound = 400;
constexpr int kFramesPerGlance = 15;

// Keeps the rig's clock in step with the game's.
class RigClock : public Component {
 public:
  explicit RigClock(ServerRig& rig) : rig_(rig) {}

 private:
  void Update() override { rig_.Wait(Time::Delta()); }

  ServerRig& rig_;
};

const net::Array& SeatsIn(const net::Object& reply) {
  return reply.GetObject("table").GetArray("players");
}

// Gives the first seat whose field has this value, or nothing, as for the lid of somebody who only
// watches.
std::optional<int> SeatWith(const net::Object& reply, std::string_view key, int value) {
  for (int seat = 0; seat < std::ssize(SeatsIn(reply)); ++seat) {
    if (SeatsIn(reply)[seat].AsObject().GetInt(key) == value) return seat;
  }
  return std::nullopt;
}

std::vector<Ref<CardScript>> CardsIn(std::string_view object) {
  return Driver::Find(object)->GetAllInChildren<CardScript>();
}

}  // namespace

void OnlineTable::LaunchAtRig() {
  Launch();
  platform::Get().settings.Set("appId", ServerRig::kAppId);
  platform::Get().settings.Set("apiKey", ServerRig::kApiKey);
  // The dialer must be in place before the sign-in, or the game would connect without reaching the
  // rig.
  Connector::route.dialer =
      server.Dialer([this](auto link) { rig.server.Accept(std::move(link)); });
  // The clock has to outlive the change from one scene to the next, since the rig's time moves
  // only by its updates here.
  KeepAcrossScenes(GameObject::Create("RigClock")->Add<RigClock>(rig));
  SignInForTable();
}

void OnlineTable::SignInForTable() {
  LeaveOutHomeScreen();
  SignIn();
}

void OnlineTable::PlayOnline() { Enter("play_online", false, false); }
void OnlineTable::Host() { Enter("vs_friends", true, false); }

void OnlineTable::JoinFriend(const std::string& tableId) {
  // Set before the scene opens, along with the flags in Enter.
  Settings::autoJoinData = {.mode = 1, .room = "Varnock", .tableId = tableId};
  Enter("vs_friends", false, true);
}

void OnlineTable::Enter(const char* roundType, bool isHost, bool isInvited) {
  PlayerProfile::round_type = roundType;
  PlayerProfile::isLiveMode = true;
  Settings::isPrivate = isHost;
  Settings::isAutoJoinMode = isInvited;
  Settings::ReasonString.reset();
  // Lines of an earlier table are skipped, so they can't be taken for replies at this one.
  linesRead_ = server.sent.size();
  wasDealt_ = countsKnown_ = false;
  uncheckedResults_.reset();

  // Earlier 600 commands stay in the log, so the wait is for one more than before, not for the
  // first. The newest one then carries this table's lid.
  const size_t readyBefore = server.Commands(600).size();
  Open(kTrickGameScene);
  Until([&] { return server.Commands(600).size() > readyBefore; });
  lid_ = server.Commands(600).back().GetInt("lid");
}

// Gives up after 400 seconds of game time. If one frame handles several replies, those behind the
// returned one have been checked and consumed, and a later call won't find them.
net::Object OnlineTable::PlayTo(int action) {
  for (const Seconds end = Time::Now() + kLongestRound; Time::Now() < end;) {
    for (const net::Object& reply : PlayFrame()) {
      if (reply.GetInt("action") == action) return reply;
    }
  }
  throw DriverError(fmt::format("reply {} never came", action));
}

void OnlineTable::PlayFor(Seconds length) {
  for (const Seconds end = Time::Now() + length; Time::Now() < end;) PlayFrame();
}

void OnlineTable::PlayToGameOver() {
  do {
    PlayTo(809);
    // The board needs a moment to appear, and only its button tells whether another round follows.
    // A failed expectation also ends the loop, so that a broken game doesn't run on.
    PlayFor(2);
  } while (!Shows("m_NewGameButton") && !HasFailure());
}

std::vector<net::Object> OnlineTable::PlayFrame() {
  // Counted before the step: a line sent during this frame may not have reached the game yet, so
  // it is left for the next frame's check.
  const size_t linesSent = server.sent.size();
  Step();
  std::vector<net::Object> replies;
  while (linesRead_ < linesSent) {
    const net::Object line = net::Decode(server.sent[linesRead_++]);
    // Other lines are consumed too, but they are not table replies.
    if (line.Has("params") && line.Has("room")) replies.push_back(line.GetObject("params"));
  }
  // Once the game has gone to another scene, there are no table widgets left to compare.
  if (CurrentScene() != kTrickGameScene) return replies;

  for (const net::Object& reply : replies) Check(reply);
  // Results arrive before the board can show them, so they are kept until it waits. They are
  // cleared as they are taken, and so compared once.
  if (uncheckedResults_ && IsBoardWaiting()) {
    CheckBoard(*std::exchange(uncheckedResults_, std::nullopt));
  }
  // The player acts on every 15th frame at most.
  if (taps && Time::Frame() % kFramesPerGlance == 0) {
    if (IsBidding()) BidTheHint();
    if (IsMyTurn()) PlayACard();
  }
  return replies;
}

void OnlineTable::Check(const net::Object& reply) {
  const int action = reply.GetInt("action");
  // A reply without a player gets place 0, which the branches for such replies don't use.
  const int place = reply.Has("player") ? PlaceOf(reply, reply.GetObject("player")) : 0;
  // Only the local player's own 800 matters here. It tells the bids and tricks so far, which is
  // how the counts are known without having seen the deal.
  if (action == 800 && reply.GetObject("player").GetInt("lid") == lid_) {
    const std::vector<Constant::CallBet> bids = ReplyTexts::GetCallBets(reply);
    for (int seat = 0; seat < std::ssize(bids); ++seat) {
      const int at = PlaceOf(reply, SeatsIn(reply).at(seat).AsObject());
      bids_[at] = bids[seat].bet;
      tricksWon_[at] = bids[seat].current;
    }
    countsKnown_ = !bids.empty();
  }
  if (action == 805) {
    hand_ = rules::ReadCardList(reply.GetString("cards"));
    // An empty card list means that others were dealt to and the local player only watches.
    wasDealt_ = !hand_.empty();
    countsKnown_ = true;
    trick_.clear();
    tricksWon_.clear();
  }
  if (action == 804) bids_[place] = reply.GetInt("callValue");
  if (action == 807) {
    const Card card = rules::ReadCardOrList(reply.GetString("card")).at(0);
    trick_[place] = NameOf(card);
    // Does nothing for a card of another player, as it isn't in the hand.
    std::erase(hand_, card);
  }
  if (action == 808) {
    CheckSeats(reply);
    // The trick itself is not cleared here: the next cards overwrite it place by place, and a deal
    // empties it.
    ++tricksWon_[place];
    // Somebody who missed the deal must see empty slots and no hand until the next one.
    for (int at = 0; at < kTrickSeats; ++at) EXPECT_EQ(CardAt(at), wasDealt_ ? trick_[at] : "");
    EXPECT_THAT(FannedCards(),
                testing::UnorderedElementsAreArray(wasDealt_ ? hand_ : std::vector<Card>()));
  }
  if (action == 809) {
    uncheckedResults_ = reply;
    for (int at = 0; countsKnown_ && at < kTrickSeats; ++at) {
      // Won over bid: three tricks on a bid of four reads "3/4".
      EXPECT_EQ(TextOf(AtSeat(at, "Tricks/lbl_Hand")),
                fmt::format("{}/{}", tricksWon_[at], bids_[at]));
    }
  }
}

void OnlineTable::CheckSeats(const net::Object& reply) const {
  for (const net::Value& seat : SeatsIn(reply)) {
    const net::Object& player = seat.AsObject();
    const int place = PlaceOf(reply, player);
    EXPECT_EQ(Shows(AtSeat(place, "m_iConDealer")), player.GetBool("isDealer"));
    // A computer player's name replaces the leaver's only with its first move.
    if (!player.GetBool("isBot")) {
      EXPECT_EQ(TextOf(AtSeat(place, "lbl_Name")), player.GetString("username"));
    }
  }
}

void OnlineTable::CheckBoard(const net::Object& reply) const {
  const RoundResults results = ReplyTexts::GetResults(reply, "results").value();
  for (int seat = 0; seat < kTrickSeats; ++seat) {
    const int place = PlaceOf(reply, SeatsIn(reply).at(seat).AsObject());
    // Every round so far is compared, not just the last. The list counts from 0 and the labels
    // from 1, so results[0] belongs to lbl_Round_1_Point.
    for (size_t round = 0; round < results.size(); ++round) {
      const std::string cell = fmt::format("Cln_Player_{}/lbl_Round_{}_Point", place, round + 1);
      EXPECT_FLOAT_EQ(std::stof(TextOf(cell)), results[round].at(seat)) << cell;
    }
  }
}

// Turns pass downward through the server's seats, and clockwise around the screen.
int OnlineTable::PlaceOf(const net::Object& reply, const net::Object& player) const {
  // A spectator has no seat, and so sees the table from the server's seat 0. For a player at seat
  // 1, seat 0 is at (1 - 0 + 4) % 4 = 1, left, and seat 2 at (1 - 2 + 4) % 4 = 3, right. Adding
  // the seat count keeps the remainder from being negative.
  const int ownSeat = SeatWith(reply, "lid", lid_).value_or(0);
  const int seat = SeatWith(reply, "id", player.GetInt("id")).value_or(0);
  return (ownSeat - seat + kTrickSeats) % kTrickSeats;
}

void OnlineTable::ExitThroughMenu() {
  OpenMenu();
  Tap("m_ExitLobbyButton");
  Tap("m_PositiveButton");
}

void OnlineTable::ExpectHome(const std::optional<std::string>& reason) {
  Step(4);
  EXPECT_EQ(CurrentScene(), kTrickHomeScene);
  // Enter clears the reason, so a text found here was set since the last table was opened.
  EXPECT_EQ(Settings::ReasonString, reason);
}

std::string OnlineTable::AtSeat(int place, const std::string& name) {
  return fmt::format("Seat{}/{}", place, name);
}

std::string OnlineTable::CardAt(int place) {
  std::vector<Card> cards;
  // All cards in the slot are named, so one left over from an earlier trick would show up in the
  // comparison.
  for (const Ref<CardScript>& card : CardsIn(fmt::format("Center_player_Card_{}", place))) {
    cards.push_back(card->Card);
  }
  return NamesOf(cards);
}

std::vector<Card> OnlineTable::FannedCards() {
  std::vector<Card> cards;
  for (const Ref<CardScript>& card : CardsIn("m_CardDeck")) cards.push_back(card->Card);
  return cards;
}

}  // namespace varnock::test
