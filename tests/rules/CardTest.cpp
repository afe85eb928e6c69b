#include "rules/Card.h"

#include <gtest/gtest.h>

#include <set>

#include "support/Cards.h"

namespace varnock::rules {
namespace {

using namespace test;

TEST(Deck, HoldsEveryCardOnce) {
  std::set<std::string> names;
  for (const Card& card : Deck()) names.insert(NameOf(card));
  EXPECT_EQ(Deck().size(), 52u);
  EXPECT_EQ(names.size(), 52u);
}

TEST(CardText, IsCompactJsonInAFixedOrder) {
  EXPECT_EQ(CardText(CardOf("SA")), R"({"path":".png","type":"S","value":14})");
  EXPECT_EQ(CardListText({}), "[]");
  EXPECT_EQ(ReadCardList(CardListText(Deck())), Deck());
}

TEST(CardText, APathCannotBreakOut) {
  const Card card{R"(x\","value":14,"y":")", "H", 2};
  EXPECT_EQ(ReadCard(CardText(card)), card);
}

TEST(CardText, ReadsEveryFormAServerMaySend) {
  const std::string one = R"({"value":"12", "type":"D", "path":".png"})";
  EXPECT_EQ(ReadCardOrList(one), Cards("DQ"));
  EXPECT_EQ(ReadCardOrList("[" + one + "]"), Cards("DQ"));
  EXPECT_EQ(ReadCardList(R"(["{\"path\":\".png\",\"type\":\"C\",\"value\":3}"])"), Cards("C3"));
}

TEST(CardText, RefusesWhatIsNotACard) {
  const std::string texts[] = {"",
                               "7",
                               "[7]",
                               R"({"path":"","type":"S"})",
                               R"({"path":"","type":["S"],"value":2})",
                               R"({"path":"","type":"S","value":"K"})",
                               R"({"path":"","type":"S","value":2.5})",
                               R"({"path":"","type":"S","value":99999999999})",
                               std::string(30000, '[') + std::string(30000, ']')};
  for (const std::string& text : texts) {
    EXPECT_THROW(ReadCardOrList(text), BadCardText) << text.substr(0, 60);
  }
  EXPECT_THROW(ReadCard("[]"), BadCardText);
  EXPECT_THROW(ReadCardList(CardText(CardOf("S2"))), BadCardText);
}

}  // namespace
}  // namespace varnock::rules
