/*
 * Writes the rules page as headed paragraphs with card and score examples between them. BuildRules
 * calls one RulesWriter in reading order, because each block takes the next free place below the
 * last. Legal cards, winners and points come from the rules functions, so those follow a change in
 * the rules, while most texts and captions are fixed and must be changed by hand.
 */
#include "core/scene/RulesPage.h"

#include <fmt/core.h>

#include "core/scene/TableWidgets.h"
#include "engine/ui/Builders.h"
#include "rules/TrickRules.h"
#include "rules/TrickScore.h"

namespace varnock {
namespace {

using namespace rules;

constexpr float kGap = 14;
constexpr float kExampleHeight = 214;
constexpr float kCardRow = 18, kCaptionRow = -80;
constexpr float kOverlapped = 50, kSideBySide = 112;

// Stacks the page's blocks from the top. The examples ask the rules themselves what to show.
class RulesWriter {
 public:
  explicit RulesWriter(Ref<GameObject> page) : page_(page) {}

  void Section(std::string heading, std::string text) {
    // Comes on top of the gap Reserve leaves, so a new section stands 28 below the previous block,
    // not 14.
    y_ -= kGap;
    Paragraph(std::move(heading), {.size = 32, .color = theme::kGold, .weight = FontWeight::Black});
    Paragraph(std::move(text), {.size = 26, .weight = FontWeight::Regular});
  }

  void Ranking(const std::vector<Card>& cards) {
    const Ref<GameObject> box = Example(kExampleHeight);
    Lay(box, cards, 0, 64);
    Caption(box, "Ace is highest, two is lowest", 0, kRulesWidth);
  }

  void Choice(const Card& led, const std::vector<Card>& hand, std::string caption) {
    constexpr float kLedX = -205, kHandX = 80;
    const Ref<GameObject> box = Example(kExampleHeight);
    Lay(box, {led}, kLedX, 0);
    Caption(box, "Led", kLedX, 140);
    const auto cards = Lay(box, hand, kHandX, kOverlapped);
    for (const Ref<CardScript>& card : cards) {
      // Legality depends on the whole hand, so all of it is passed along with the single led card.
      // With a heart led, a hand holding hearts keeps only those bright.
      if (!IsLegal(hand, {led}, card->Card)) card->SetDisableColor();
    }
    Caption(box, std::move(caption), kHandX, 400);
  }

  void Trick(const std::vector<Card>& trick, std::string caption) {
    const Ref<GameObject> box = Example(kExampleHeight);
    // TrickWinner gives a place in the trick, and Lay returns its views in the same order, so one
    // index fits both. For the eight and king of diamonds, ace of clubs and ten of diamonds it is
    // 1, the king.
    const Ref<GameObject> winner = Lay(box, trick, 0, kSideBySide).at(TrickWinner(trick));
    const Ref<Sprite> badge = ui::Picture(winner, "Winner", "Disc", {38, 58}, Vec2(46, 46));
    badge->depth += 2;
    badge->color = theme::kGold;
    ui::Picture(badge, "Crown", "IconCrown", {}, Vec2(30, 30))->color = theme::kBrown;
    Caption(box, std::move(caption), 0, kRulesWidth);
  }

  void Score(int bid, int won) {
    const Ref<GameObject> row = Example(60);
    const float points = RoundPoints(bid, won);
    ui::Text(row, "Round", fmt::format("Bid {}, won {}", bid, won), {-90, 0}, {340, 44},
             {.size = 26, .align = TextAlign::Left});
    // The format writes the sign for gains too and drops needless zeros, as in +4, +4.2 and -4.
    // Zero points would take the warning colour.
    ui::Text(row, "Points", fmt::format("{:+g} points", points), {160, 0}, {200, 44},
             {.color = points > 0 ? theme::kGreen : theme::kWarning,
              .weight = FontWeight::Black,
              .align = TextAlign::Right});
  }

 private:
  // The middle of the next block.
  Vec2 Reserve(float height) {
    // y_ is the upper edge of the free space and falls as blocks are added. From -14, a block 100
    // high gets its middle at -64, and the next one starts at -128.
    const Vec2 middle{0, y_ - height / 2};
    y_ -= height + kGap;
    return middle;
  }

  void Paragraph(std::string text, ui::TextLook look) {
    look.align = TextAlign::Left;
    const Ref<Label> label =
        ui::Text(page_, "Text", std::move(text), {}, {kRulesWidth - kGap, 0}, look);
    // The height is known only once the text has been wrapped to the width, so the label is made
    // with height 0, measured, and only then given its place.
    label->size.y = label->PrintedSize().y + 2;
    label->gameObject()->position = Reserve(label->size.y);
  }

  Ref<GameObject> Example(float height) {
    return ui::Picture(page_, "Example", "Inset", Reserve(height), Vec2(kRulesWidth, height));
  }

  static void Caption(Ref<GameObject> box, std::string text, float x, float width) {
    ui::Text(box, "Caption", std::move(text), {x, kCaptionRow}, {width, 34},
             {.size = 24, .color = theme::kMuted});
  }

  static std::vector<Ref<CardScript>> Lay(Ref<GameObject> box, const std::vector<Card>& cards,
                                          float middle, float spacing) {
    std::vector<Ref<CardScript>> views;
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
      // Spreads the cards evenly around the middle. Four cards 112 apart stand at -168, -56, 56
      // and 168, and a single card stands right on it. Dividing by 2.f keeps the half step that an
      // even count needs.
      const Ref<CardScript> view =
          BuildCard(box, "ExampleCard", {middle + spacing * (i - (count - 1) / 2.f), kCardRow});
      // Each card lies two depths above the one to its left, so overlapped cards cover each other
      // from left to right.
      view->UpdateDepth(2 * i);
      view->SetCard(cards[i]);
      // These cards are only for looking at, so they must not take taps or drags.
      view->Get<BoxCollider>()->Enabled(false);
      views.push_back(view);
    }
    return views;
  }

  Ref<GameObject> page_;
  float y_ = 0;
};

Card Club(int value) { return MakeCard(kClubs, value); }
Card Diamond(int value) { return MakeCard(kDiamonds, value); }
Card Heart(int value) { return MakeCard(kHearts, value); }
Card Spade(int value) { return MakeCard(kSpades, value); }

}  // namespace

void BuildRules(Ref<GameObject> page) {
  RulesWriter writer(page);
  writer.Section("The deal",
                 "Four players get 13 cards each. In turn, everyone plays one card; those four "
                 "cards make a hand. Spades are always trumps.");
  writer.Ranking(
      {Spade(kAce), Spade(kKing), Spade(kQueen), Spade(kJack), Spade(10), Spade(9), Spade(2)});

  writer.Section("Make your bid",
                 "Look at your cards and say how many hands you will win, from 1 to 8. Aces, kings "
                 "and plenty of spades are worth bidding on.");

  writer.Section("Follow suit",
                 "Tap a card, or drag it upward, to play it. You must play the suit that was led. "
                 "If you have none you must play a spade, and with neither you may play any card.");
  writer.Choice(Heart(9),
                {Heart(kKing), Heart(4), Club(kJack), Diamond(7), Spade(kQueen), Spade(3)},
                "You must play a heart");
  // The same lead as before, but this hand has no heart, so the two spades are the cards that may
  // be played.
  writer.Choice(Heart(9),
                {Club(kJack), Club(5), Diamond(kAce), Diamond(7), Spade(kQueen), Spade(3)},
                "No hearts: play a spade");

  writer.Section("Win the hand",
                 "The highest spade wins. Without a spade, the highest card of the suit that was "
                 "led wins. The winner leads next.");
  writer.Trick({Diamond(8), Diamond(kKing), Club(kAce), Diamond(10)}, "The highest diamond wins");
  writer.Trick({Heart(kQueen), Heart(kAce), Spade(2), Heart(6)},
               "Even the lowest spade beats an ace");

  writer.Section("Score",
                 "Win as many hands as you bid and you score your bid, plus 0.1 for each extra "
                 "hand. Fall short and you lose your whole bid.");
  // Shows the three outcomes of a bid of 4: met exactly, beaten by two for 4.2 points, and missed
  // by one for the loss of all 4.
  for (const int won : {4, 6, 3}) writer.Score(4, won);

  // The numbers come from the rules' constants, so this text stays right when they change.
  writer.Section("Win the game",
                 fmt::format("The highest total after {} rounds wins. The game ends sooner if a "
                             "round leaves someone with {} points, or {} at an online table.",
                             kRoundsPerGame, kOfflineTarget, kOnlineTarget));
}

}  // namespace varnock
