/*
 * Lets a test play the server's part in War. SitDown launches and signs in, and Reopen opens the
 * scene and waits for the client's command 600 to learn its lid. After that the helpers edit table
 * and players, and Send attaches the whole table to each reply, so edits must come before the Send
 * that should carry them.
 */
#pragma once

#include "core/connection/GameRoom.h"
#include "core/widgets/CardScript.h"
#include "support/Cards.h"
#include "support/GameTest.h"
#include "support/TopicLog.h"
#include "tablegames/war/WarConstant.h"

namespace varnock::test {

// The cards on a side of the board, with "?" for a back: "HK SK ?".
inline std::string HandOnBoard(const std::string& side) {
  std::string hand;
  for (const char* place : {"0", "1", "2"}) {
    const Ref<CardScript> card = Driver::Find(side + "Card_" + place)->Get<CardScript>();
    hand += hand.empty() ? "" : " ";
    hand += card->spr_Value->IsShown() ? NameOf(card->Card) : "?";
  }
  return hand;
}

// War's scene against a server whose every reply the test writes.
class ScriptedWarTest : public GameTest, protected TopicLog {
 protected:
  void SitDown(Options options = {}) {
    LaunchScripted(std::move(options));
    SignIn();
    LeaveOutHomeScreen();
    Reopen();
  }

  // Opens the scene anew, at a table where the player is alone.
  void Reopen() {
    // Old commands must go first, or the wait below could end at once with the lid of an earlier
    // opening.
    server.received.clear();
    Open(kWarScene);
    Until([this] { return !server.Commands(600).empty(); }, 1);
    me = server.Commands(600).back().GetInt("lid");
    players = {PlayerObject(me, "Asha")};
  }

  // The remainder keeps avatarIndex within 0 to 15 for lids from 0 up: lid 17 gets 1. The bets are
  // JSON text, not a nested object.
  static net::Object PlayerObject(int lid, const std::string& name) {
    return {{"lid", lid}, {"name", name}, {"avatarIndex", lid % 16}, {"pot", 5000}, {"bets", "{}"}};
  }

  void Send(int action, net::Object params = {}) {
    table.Put("players", net::ToArray(players));
    Reply(kWarRoom.name, params.Put("action", action).Put("table", table));
  }

  // Changes only the stored table; the cards reach the scene with the next Send.
  void SetCards(const std::string& red, const std::string& black) {
    table.Put("redCards", rules::CardListText(Cards(red)));
    table.Put("blackCards", rules::CardListText(Cards(black)));
  }

  void JoinIn(int state) {
    table.Put("state", state);
    Send(800, {{"player", players.front()}});
  }

  void EnterState(int state) {
    table.Put("state", state);
    Send(801);
  }

  // Joins a new match, picks the side, and waits until betting opens.
  void StartBetting(const std::string& side = "Black") {
    JoinIn(WarConstant::kNewMatch);
    TapWhenReady(side + "PlayerSelectButton");
    // Betting must not open before the play area is up; the wait allows 8 seconds for it.
    Until([] { return Shows("CenterPlayableArea"); }, 8);
    EnterState(WarConstant::kBetting);
  }

  void Arrive(int lid, const std::string& name = "Guest") {
    players.push_back(PlayerObject(lid, name));
    Send(800, {{"player", players.back()}});
  }

  // Announces a bet without adding it to the pots in table, so a test that checks totals puts them
  // there itself.
  void Bet(std::size_t player, int amount, const std::string& prop) {
    Send(803, {{"player", players.at(player)}, {"bet", amount}, {"betProp", prop}});
  }

  void Reveal(int team, const std::string& card) {
    Send(802, {{"team", team}, {"card", rules::CardText(CardOf(card))}});
  }

  int me = 0;
  std::vector<net::Object> players;
  net::Object table{
      {"next", 12000}, {"redCards", "[]"}, {"blackCards", "[]"}, {"bets", "{}"}, {"results", "{}"}};
};

}  // namespace varnock::test
