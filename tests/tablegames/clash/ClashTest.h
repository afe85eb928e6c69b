/*
 * Lets tests play the Clash scene by pressing and moving on what it shows, and read its rows of
 * cards back as short texts. The scripted fixture adds the server's side: its helpers send
 * numbered actions to the room and then run the game for a while, so that the scene can act on
 * them. Enter comes first, since it opens the scene and learns the local player's id, which the
 * later messages need. BeginTurn goes from there through pairing and the start of the match to a
 * dealt hand.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/connection/GameRoom.h"
#include "foundation/broker/MessageBroker.h"
#include "support/Cards.h"
#include "support/GameTest.h"
#include "tablegames/clash/ClashWarScreen.h"

namespace varnock::test {

// The Clash scene, read and played as a person would.
class ClashTest : public GameTest {
 protected:
  static Ref<ClashWarScreen> Controller() { return FindComponent<ClashWarScreen>(); }
  static ClashBaseScript& Board() { return *Controller()->baseView; }

  static std::string HandCard(int k) { return fmt::format("PlayerCard_{}", k); }
  static Vec2 SlotAt(int slot) { return Find(fmt::format("B_{}", slot))->WorldPosition(); }

  // The faces in a row of places, as "H5 - (SA)": an empty place is a dash, a ghost is in brackets.
  static std::string Row(const std::string& prefix, int count) {
    std::string row;
    for (int i = 0; i < count; ++i) {
      const Ref<GameObject> place = Find(fmt::format("{}_{}", prefix, i));
      row += (i > 0 ? " " : "") + (place ? Face(place->GetInChildren<CardScript>()) : "-");
    }
    return row;
  }
  static std::string Mine() { return Row("B", 6); }
  static std::string Theirs() { return Row("T", 6); }
  static std::string Centre() { return Row("C", 3); }
  static std::string Hand() { return Row("PlayerCard", 4); }

  // Leaves the card pressed over the slot, so a test can look at the scene before it lets go.
  void Hold(int k, int slot) {
    Press(ReachOf(HandCard(k)));
    MoveTo(SlotAt(slot));
  }
  void Drop(int k, int slot) {
    Hold(k, slot);
    Release();
  }

  // Counts from now on.
  const int& CountOf(const std::string& topic) {
    Orlo::MessageBroker::Subscribe(
        topic, [this, topic](const std::string&, const JsonObject*) { ++published_[topic]; });
    // A live count: a std::map keeps this reference valid as other topics are added.
    return published_[topic];
  }

 private:
  static std::string Face(Ref<CardScript> view) {
    const Ref<GameObject> object = view;
    // A card scaled to no width, as in the middle of a flip, reads as an empty place.
    if (!object->IsShown() || object->scale.x == 0) return "-";
    // Checked before the name is read, so a test learns nothing of a card that lies face down.
    if (view->spr_Base->spriteName != "CARD_BASE") return "back";
    return object->Alpha() < 1 ? "(" + NameOf(view->Card) + ")" : NameOf(view->Card);
  }

  std::map<std::string, int> published_;
};

// With the test as the server. Asha is the local player, and Ravi her opponent.
class ScriptedClashTest : public ClashTest {
 protected:
  static constexpr int kRavi = 77;

  struct Column {
    int winner;
    int mine, theirs;
  };

  void Enter(Options options = {}) {
    LaunchScripted(std::move(options));
    SignIn();
    LeaveOutHomeScreen();
    Rejoin();
  }
  void Rejoin() {
    Open(kClashScene);
    Step(2);
    // Read anew each time the scene opens, as Player and ResultsText tell the two sides apart by
    // it.
    me = Controller()->localId;
  }

  // Any id but the local player's gets Ravi's name.
  net::Object Player(int lid, int pot = 50000) const {
    return {{"lid", lid}, {"name", lid == me ? "Asha" : "Ravi"}, {"avatarIndex", 3}, {"pot", pot}};
  }
  void Tell(int action, net::Object params = {}) {
    Reply(kClashRoom.name, params.Put("action", action));
  }
  void TellOf(int action, int lid) { Tell(action, {{"player", Player(lid)}}); }

  void Pair() {
    TellOf(800, me);
    TellOf(800, kRavi);
    Run(1);
  }
  void StartMatch() {
    Tell(802, {{"table", net::Object{{"cards", rules::CardListText(Cards("H5 SK D9"))}}}});
    Run(2.5);
  }
  void Deal() {
    Tell(803, {{"player", Player(me).Put("cards", rules::CardListText(Cards("HA C2 D3 S4")))}});
    Run(1);
  }
  void Placed(int lid, int index, const std::string& card) {
    Tell(804, {{"player", Player(lid)}, {"index", index}, {"card", rules::CardText(CardOf(card))}});
    Run(0.6);
  }
  void BeginTurn() {
    Enter();
    Pair();
    StartMatch();
    Deal();
  }

  // Gives the columns as one encoded text, keyed "0" to "2", with the details keyed by player id.
  // A first column of {77, 10, 20} becomes "0" with winner 77, the value 10 under the local id and
  // "20" under "77". One value goes as a number and the other as text, so both forms reach the
  // client.
  std::string ResultsText(const std::array<Column, 3>& columns) const {
    net::Object results;
    for (size_t c = 0; c < columns.size(); ++c) {
      const net::Object details{
          {std::to_string(me), net::Object{{"hand", "Mine"}, {"value", columns[c].mine}}},
          {std::to_string(kRavi),
           net::Object{{"hand", "Theirs"}, {"value", std::to_string(columns[c].theirs)}}}};
      results.Put(std::to_string(c),
                  net::Object{{"winner", columns[c].winner}, {"details", details}});
    }
    return net::Encode(results);
  }
  void EndMatch(const std::array<Column, 3>& columns) {
    Tell(805, {{"results", ResultsText(columns)}});
  }

  int me = 0;
};

}  // namespace varnock::test
