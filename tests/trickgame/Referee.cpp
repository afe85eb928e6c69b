/*
 * Follows the table from the screen alone and works out legality, winners and points for itself.
 * Each frame it looks for a new card in the four centre slots, builds tricks from them, and scores
 * the round after thirteen. The score board is then compared with those points on request. It has
 * to be seated before a round's first card, because bids are read at that moment, and cleared
 * between games so that totals start from zero.
 */
#include "trickgame/Referee.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

#include "core/profile/PlayerProfile.h"
#include "drive/Driver.h"
#include "support/Cards.h"

namespace varnock::test {
namespace {

constexpr int kSeats = 4;
constexpr size_t kTricksInRound = 13;

// Offline the turn goes 0, 1, 2, 3. Live mode adds 3 instead, which runs the other way round: 0,
// 3, 2, 1.
int NextSeat(int seat) { return (seat + (PlayerProfile::isLiveMode ? 3 : 1)) % kSeats; }

// The hand must still contain the card in question. A seat holding the led suit has to follow it,
// one without it has to play a spade, and one with neither may play anything. There is no duty to
// beat the trick.
bool MayPlay(const Card& card, const std::vector<Card>& hand, const Referee::PlayedTrick& trick) {
  if (trick.empty()) return true;
  for (const std::string& suit : {trick.front().card.type, std::string("S")}) {
    if (std::ranges::count(hand, suit, &Card::type) > 0) return card.type == suit;
  }
  return true;
}

int WinnerOf(const Referee::PlayedTrick& trick) {
  return std::ranges::max(trick, {},
                          [&](const Referee::Play& play) {
                            // The bonuses rank suits before values, as long as values stay below
                            // 100. In H5 HJ SK H10 the king of spades passes 200 while the jack of
                            // hearts, best of the led suit, stays under it. An off-suit card gets
                            // no bonus and cannot win.
                            const Card& card = play.card;
                            return card.value + (card.type == "S"                  ? 200
                                                 : card.type == trick[0].card.type ? 100
                                                                                   : 0);
                          })
      .seat;
}

std::string Figure(int tenths) {
  // The sign is written separately because -5 / 10 is 0 in integers and would lose it: -5 gives
  // "-0.5", 85 gives "8.5" and 30 gives "3".
  const std::string whole = fmt::format("{}{}", tenths < 0 ? "-" : "", std::abs(tenths) / 10);
  return tenths % 10 == 0 ? whole : fmt::format("{}.{}", whole, std::abs(tenths) % 10);
}

void ExpectFigure(Ref<GameObject> cell, int tenths) {
  EXPECT_EQ(cell->Get<Label>()->text, Figure(tenths)) << cell->Path();
  EXPECT_EQ(cell->Get<Label>()->color, tenths < 0 ? kRed : kWhite) << cell->Path();
}

const std::string& TricksText(Ref<GameObject> seat) {
  return seat->Child("Tricks/lbl_Hand")->Get<Label>()->text;
}

}  // namespace

Ref<Referee> Referee::Seat() {
  const Ref<Referee> referee = GameObject::Create("Referee")->Add<Referee>();
  for (int seat = 0; seat < kSeats; ++seat) {
    referee->seats_[seat] = Driver::Find(fmt::format("Seat{}", seat));
    referee->slots_[seat] = Driver::Find(fmt::format("Center_player_Card_{}", seat));
  }
  referee->fan_ = Driver::Find("m_CardDeck");
  return referee;
}

void Referee::NewGame() {
  tricks.clear();
  rounds.clear();
}

void Referee::LateUpdate() {
  for (int seat = 0; seat < kSeats; ++seat) {
    const Ref<GameObject> card = slots_[seat]->Child("MyChaal");
    // A played card stays in its slot for many frames. Remembering the last one seen keeps it from
    // being noted twice.
    if (!card || card == lying_[seat]) continue;
    lying_[seat] = card;
    Note({seat, card->Get<CardScript>()->Card});
  }
  // Runs after the slots are read, so that the hand is judged against the trick as it now lies.
  if (checksLegality) CheckTouchableCards();
}

void Referee::CheckTouchableCards() const {
  std::vector<Card> hand, touchable, legal;
  for (const Ref<GameObject>& card : fan_->Children()) {
    hand.push_back(card->Get<CardScript>()->Card);
    if (card->Get<BoxCollider>()->Enabled()) touchable.push_back(hand.back());
  }
  if (touchable.empty()) return;
  std::ranges::copy_if(hand, std::back_inserter(legal),
                       [&](const Card& card) { return MayPlay(card, hand, trick_); });
  // Both lists keep the order of the fan, so equality also catches a legal card that cannot be
  // touched.
  EXPECT_EQ(touchable, legal);
  EXPECT_TRUE(trick_.empty() || NextSeat(trick_.back().seat) == 0) << "touchable out of turn";
}

void Referee::Note(Play play) {
  if (!trick_.empty()) {
    EXPECT_EQ(play.seat, NextSeat(trick_.back().seat));
  } else if (tricks.size() % kTricksInRound != 0) {
    EXPECT_EQ(play.seat, WinnerOf(tricks.back())) << "the last trick's winner leads";
  } else {
    // A round's first card. The bids are final by now and stand after the slash, as in "0/3".
    taken_ = {};
    for (int seat = 0; seat < kSeats; ++seat) {
      const std::string& text = TricksText(seats_[seat]);
      bids_[seat] = std::stoi(text.substr(text.find('/') + 1));
      EXPECT_GE(bids_[seat], 1);
      EXPECT_EQ(seats_[seat]->Child("m_iConDealer")->IsShown(), NextSeat(seat) == play.seat)
          << "the seat after the dealer leads";
    }
  }

  trick_.push_back(std::move(play));
  if (trick_.size() < kSeats) return;
  // The labels are compared before this trick is credited, since they still show the earlier ones
  // when the fourth card lands.
  CheckTrickCounts();
  ++taken_[WinnerOf(trick_)];
  tricks.push_back(std::exchange(trick_, {}));
  if (tricks.size() % kTricksInRound == 0) EndRound();
}

void Referee::CheckTrickCounts() const {
  for (int seat = 0; seat < kSeats; ++seat) {
    EXPECT_EQ(TricksText(seats_[seat]), fmt::format("{}/{}", taken_[seat], bids_[seat]));
  }
}

// Walking the round backward gives each seat back the hand that it played from.
void Referee::EndRound() {
  std::array<std::vector<Card>, kSeats> hands;
  std::set<std::string> distinct;
  for (auto trick = tricks.rbegin(); trick != tricks.rbegin() + kTricksInRound; ++trick) {
    for (const Play& play : *trick) {
      // The card goes back into the hand before the check, because MayPlay() expects to find it
      // there.
      hands[play.seat].push_back(play.card);
      distinct.insert(NameOf(play.card));
      EXPECT_TRUE(!checksLegality || MayPlay(play.card, hands[play.seat], *trick))
          << NameOf(play.card) << " from " << NamesOf(hands[play.seat]);
    }
  }
  EXPECT_EQ(distinct.size(), 52U);

  Tenths& points = rounds.emplace_back();
  for (int seat = 0; seat < kSeats; ++seat) {
    const int extra = taken_[seat] - bids_[seat];
    // Points are in tenths: bid 3 with 4 taken gives 31, bid 8 with 13 gives 85, and bid 4 with 3
    // taken gives -40.
    points[seat] = extra < 0 ? -10 * bids_[seat] : 10 * bids_[seat] + extra;
  }
}

int Referee::TricksWonBy(int seat) const {
  return static_cast<int>(std::ranges::count(tricks, seat, WinnerOf));
}

Referee::Tenths Referee::Totals() const {
  Tenths totals{};
  for (const Tenths& points : rounds) {
    for (int seat = 0; seat < kSeats; ++seat) totals[seat] += points[seat];
  }
  return totals;
}

void Referee::CheckBoard() const {
  const Tenths totals = Totals();
  for (int seat = 0; seat < kSeats; ++seat) {
    const Ref<GameObject> column = Driver::Find(fmt::format("Cln_Player_{}", seat));
    EXPECT_EQ(column->Child("lbl_PlayerName")->Get<Label>()->text,
              seats_[seat]->Child("lbl_Name")->Get<Label>()->text);
    for (size_t round = 0; round < rounds.size(); ++round) {
      ExpectFigure(column->Child(fmt::format("lbl_Round_{}_Point", round + 1)),
                   rounds[round][seat]);
    }
    ExpectFigure(column->Child("lbl_Total_Point"), totals[seat]);

    if (!column->Child("Rank")->IsShown()) continue;
    const int position = column->Child("Rank")->Get<Sprite>()->spriteName.back() - '0';
    // Tied seats may share out their places in either order. With totals 30, 30, 10, 10 the first
    // two may show 1 or 2, the others 3 or 4.
    EXPECT_GT(position, std::ranges::count_if(totals, [&](int t) { return t > totals[seat]; }));
    EXPECT_LE(position, std::ranges::count_if(totals, [&](int t) { return t >= totals[seat]; }));
  }
}

}  // namespace varnock::test
