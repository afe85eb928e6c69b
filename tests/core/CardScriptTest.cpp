/*
 * Drives one card on a table through its faces, its dimming and its drags, using a simulated
 * pointer. The fixture puts an ace of spades at a known place and depth, with a callback that
 * counts plays. Drag tests press and move through one helper, then compare position, depth and
 * play count with those starting values, so the start constants and the checks have to change
 * together.
 */
#include "ViewsTest.h"
#include "core/scene/TableWidgets.h"
#include "support/Cards.h"

namespace varnock::test {
namespace {

class CardScriptTest : public ViewsTest {
 protected:
  static constexpr Vec2 kHome{40, -200};
  static constexpr int kDepth = 110;

  void SetUp() override {
    ViewsTest::SetUp();
    card = Instantiate(CardTemplate("S : 14"), root)->Get<CardScript>();
    card->gameObject()->position = kHome;
    card->SetCard(CardOf("SA"));
    card->UpdateDepth(kDepth);
    card->_Camera = root->Add<Camera>();
    card->_CallBack = [this](Ref<GameObject>) { ++plays; };
    Step();
  }

  // Grips the card off its middle, and holds on.
  void Pull(Vec2 by) {
    // The grip is (10, -20) off the middle, so a card that jumped to the pointer instead of
    // keeping its offset would miss the expected kHome + by.
    const Vec2 grip = kHome + Vec2(10, -20);
    Press(grip);
    MoveTo(grip + by);
    Step();
  }

  void ExpectAtRest() {
    EXPECT_EQ(card->gameObject()->position, kHome);
    EXPECT_EQ(card->gameObject()->scale, Vec2(1, 1));
    EXPECT_EQ(card->spr_Base->depth, kDepth);
  }

  Ref<CardScript> card;
  int plays = 0;
};

TEST_F(CardScriptTest, EveryFaceHasItsPicturesAndSurvivesBeingTurnedOver) {
  for (const Card& each : rules::Deck()) {
    card->SetCard(each);
    Step();
  }
  const struct {
    const char *card, *value, *suit;
    Color color;
  } cases[] = {{"SA", "14", "A-S", kBlack}, {"HQ", "12", "Q-H", kRed}, {"C10", "10", "C", kBlack}};
  for (const auto& c : cases) {
    // SetEmpty gives the card a face but shows its back. SetCard without an argument must then
    // reveal that same face, so the card has to remember it while turned over.
    card->SetEmpty(CardOf(c.card));
    EXPECT_EQ(card->spr_Base->spriteName, "_0053_BACK");
    EXPECT_FALSE(Shows("spr_Value") || Shows("spr_Type"));
    card->SetCard();
    EXPECT_EQ(SpriteOf("spr_Value"), c.value);
    EXPECT_EQ(SpriteOf("spr_Type"), c.suit);
    EXPECT_EQ(card->spr_Value->color, c.color);
  }
}

TEST_F(CardScriptTest, DimmingKeepsABlackValueBlackAndARedOneRed) {
  card->SetDisableColor();
  EXPECT_EQ(card->spr_Base->color, (Color{0.5, 0.5, 0.5, 1}));
  EXPECT_EQ(card->spr_Value->color, kBlack);
  card->SetCard(CardOf("D5"));
  card->SetDisableColor();
  // Dimming halves each channel of the value's own colour: red (1, 0, 0) becomes (0.5, 0, 0),
  // while black has nothing to halve and stays black.
  EXPECT_EQ(card->spr_Value->color, (Color{0.5, 0, 0, 1}));
  card->SetEnableColor();
  EXPECT_EQ(card->spr_Type->color, kWhite);
  EXPECT_EQ(card->spr_Value->color, kRed);
}

TEST_F(CardScriptTest, ADragEndsOutsideItsBandAndOnlyHeightPlaysTheCard) {
  enum Outcome { Held, SnapsBack, Played };
  const struct {
    Vec2 by;
    Outcome outcome;
  } cases[] = {{{0, 90}, Held},       {{0, 91}, Played},      {{110, 0}, Held},
               {{111, 0}, SnapsBack}, {{-111, 0}, SnapsBack}, {{0, -50}, Held},
               {{0, -51}, SnapsBack}, {{150, 95}, Played}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.by.x << ", " << c.by.y);
    plays = 0;
    // A played card stays where it was let go, so each case has to put it back first.
    card->gameObject()->position = kHome;
    Pull(c.by);
    EXPECT_EQ(plays, c.outcome == Played);
    EXPECT_EQ(card->gameObject()->position, c.outcome == SnapsBack ? kHome : kHome + c.by);
    // A held card is lifted by 200, from 110 to 310, and drops back as soon as the drag ends, even
    // with the pointer still down.
    EXPECT_EQ(card->spr_Base->depth, c.outcome == Held ? kDepth + 200 : kDepth);
    Release();
    // Counting again after the release shows that a card played in mid-drag is not played a second
    // time.
    EXPECT_EQ(plays, c.outcome == Played);
    if (c.outcome != Played) ExpectAtRest();
  }
}

TEST_F(CardScriptTest, ACardThatIsOutOfPlayCannotBeDragged) {
  Pull({0, 60});
  card->ForceToFinishDrag();
  // The pointer is still down and now far above the play limit, but the drag is over, so the card
  // must neither follow nor be played.
  MoveTo({0, 300});
  Release();
  ExpectAtRest();

  card->Get<BoxCollider>()->Enabled(false);
  Pull({0, 120});
  Release();
  card->Get<BoxCollider>()->Enabled(true);
  // The collider is back on, so the missing camera alone has to stop this drag.
  card->_Camera = {};
  Pull({0, 120});
  Release();
  ExpectAtRest();
  EXPECT_EQ(plays, 0);
}

}  // namespace
}  // namespace varnock::test
