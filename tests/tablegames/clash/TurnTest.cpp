/*
 * Covers a single turn of clash: dragging a card, sending it, and giving way when the server
 * places another. Cards are written as short names, with a dash for an empty place, so one string
 * compares a whole row. The recorded 601 commands tell what the client really sent, and the
 * scripted 804 replies play the server's decision.
 */
#include "support/FakePlatform.h"
#include "tablegames/clash/ClashTest.h"

namespace varnock::test {
namespace {

using ClashTurn = ScriptedClashTest;

TEST_F(ClashTurn, AGhostFollowsTheCardAndADropSendsIt) {
  BeginTurn();
  const int& drops = CountOf("//Clash_04_a_Card_Place");
  const int& confirmed = CountOf("//Clash_04_b_Auto_Card_Place");
  EXPECT_EQ(Centre(), "H5 SK D9");
  EXPECT_EQ(TextOf("lbl_TotalBet"), "1,000");

  Hold(0, 1);
  // Parentheses mark a ghost: the card shown in a slot while it is still held. It follows the
  // pointer and vanishes away from the slots.
  EXPECT_EQ(Mine(), "- (HA) - - - -");
  const auto held = [](int k) { return Find(HandCard(k))->Get<CardScript>(); };
  EXPECT_GT(held(0)->spr_Base->depth, held(1)->spr_Value->depth);
  MoveTo(SlotAt(4));
  EXPECT_EQ(Mine(), "- - - - (HA) -");
  MoveTo({-250, 0});
  EXPECT_EQ(Mine(), "- - - - - -");
  Release();
  EXPECT_EQ(Find(HandCard(0))->position, Vec2());
  EXPECT_TRUE(server.Commands(601).empty());

  Drop(0, 4);
  const net::Object sent{{"index", 4}, {"card", R"({"path":".png","type":"H","value":14})"}};
  EXPECT_THAT(server.Commands(601), testing::ElementsAre(sent));
  EXPECT_EQ(Hand(), "- C2 D3 S4");
  // The other three cards stay in the hand after the drop; it is the server's confirmation that
  // clears them.
  Placed(me, 4, "HA");
  EXPECT_EQ(Mine(), "- - - - HA -");
  EXPECT_EQ(Hand(), "- - - -");
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(confirmed, 1);
}

TEST_F(ClashTurn, ACardAnywhereOverTheSlotsFindsTheNearest) {
  BeginTurn();
  Hold(0, 0);
  for (const Vec2 off : {Vec2(-60, 66), Vec2(60, 66), Vec2(60, -66), Vec2(-60, -66)}) {
    MoveTo(SlotAt(1) + off);
    EXPECT_EQ(Mine(), "- (HA) - - - -");
  }
}

TEST_F(ClashTurn, ATakenSlotAndALateDropSendTheCardHome) {
  BeginTurn();
  Placed(me, 2, "S4");
  Deal();
  Drop(1, 2);
  EXPECT_EQ(Mine(), "- - S4 - - -");

  Hold(1, 0);
  // The limit for a drop lies between the two waits: at 14.65 the card goes home unsent, while at
  // 14.55, after a new deal, it is still sent.
  Until([] { return Board().CPS_Player->timer->fTimer > 14.65; });
  Release();
  EXPECT_EQ(Mine(), "- - S4 - - -");
  EXPECT_EQ(Find(HandCard(1))->position, Vec2());
  EXPECT_TRUE(server.Commands(601).empty());

  Deal();
  Hold(1, 0);
  Until([] { return Board().CPS_Player->timer->fTimer > 14.55; });
  Release();
  EXPECT_EQ(server.Commands(601).size(), 1u);
}

TEST_F(ClashTurn, TheServersOwnChoiceUndoesAHeldCardAndAnUnansweredDrop) {
  BeginTurn();
  Hold(0, 3);
  Placed(me, 5, "D3");
  Release();
  EXPECT_EQ(Mine(), "- - - - - D3");

  Deal();
  Drop(0, 0);
  // The unanswered drop had put HA in slot 0. The server's C2 in slot 1 takes it back, which
  // leaves slot 0 free for S4 in the next turn.
  Placed(me, 1, "C2");
  EXPECT_EQ(Mine(), "- C2 - - - D3");
  Deal();
  Drop(3, 0);
  EXPECT_EQ(Mine(), "S4 C2 - - - D3");
}

TEST_F(ClashTurn, TheOpponentsCardsAreMirroredAndOnlyMyOwnTimerBuzzes) {
  BeginTurn();
  const auto& device = UseFake<FakeDevice>(platform::Get().device);
  Placed(kRavi, 1, "CJ");
  Placed(kRavi, 5, "CQ");
  // Index 1 lands in slot 4 and index 5 in slot 2, by (index + 3) % 6.
  EXPECT_EQ(Theirs(), "- - CQ - CJ -");
  EXPECT_TRUE(Shows("CPS_Player/Timerbg"));
  EXPECT_FALSE(Shows("CPS_Opponent/Timerbg"));

  Placed(me, 0, "HA");
  TellOf(803, kRavi);
  EXPECT_FALSE(Shows("CPS_Player/Timerbg"));
  EXPECT_TRUE(Shows("CPS_Opponent/Timerbg"));
  Run(16);
  EXPECT_EQ(device.vibrations, 0);
  Deal();
  Run(15);
  EXPECT_EQ(device.vibrations, 2);
}

TEST_F(ClashTurn, RepliesThatMakeNoSenseChangeNothing) {
  BeginTurn();
  const std::string card = rules::CardText(CardOf("HA"));
  const net::Object ravi = Player(kRavi);
  const std::pair<int, net::Object> unreadable[] = {
      {799, {{"table", net::Object{{"players", net::Array{5}}}}}},
      {802, {{"table", net::Object{{"cards", "[1]"}}}}},
      {804, {{"player", Player(me)}, {"card", R"({"path":"","type":"H","value":"x"})"}}},
      {801, {{"player", "Ravi"}}},
      {805, {{"results", R"({"0":{"winner":-1,"details":{}}})"}}},
      {805, {{"results", "["}}}};
  for (const auto& [action, params] : unreadable) {
    Tell(action, params);
    EXPECT_EQ(TakeErrors().size(), 1u) << params;
  }

  // Unlike the replies above, these are readable but leave out fields, point outside the six slots
  // or belong to another room.
  for (const int action : {800, 801, 802, 803, 804, 900}) Tell(action, {{"card", card}});
  for (const int index : {-1, 6, INT_MAX}) {
    Tell(804, {{"player", ravi}, {"index", index}, {"card", card}});
  }
  Tell(804, {{"player", ravi}});
  Reply(kWarRoom.name, {{"action", 799}});
  const std::string nobody = R"({"winner":-1,"details":{}})";
  Tell(805, {{"results", fmt::format(R"({{"0":{0},"1":{0},"2":{0}}})", nobody)}});
  Run(2);
  EXPECT_EQ(Centre() + " | " + Hand() + " | " + Theirs(), "H5 SK D9 | HA C2 D3 S4 | - - - - - -");
  EXPECT_TRUE(Shows("m_OpponentContainer"));

  // A sound reply still works after all of these, and a hand of one card fills just the first
  // place.
  Tell(803, {{"player", Player(me).Put("cards", rules::CardListText(Cards("D7")))}});
  Run(1);
  EXPECT_EQ(Hand(), "D7 - - -");
}

}  // namespace
}  // namespace varnock::test
