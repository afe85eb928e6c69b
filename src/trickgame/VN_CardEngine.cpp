/*
 * Prepares the deck and the dealer cards. For a game the deck is shuffled; for the tutorial it is
 * stacked so that dealing it gives each seat its scripted hand.
 */
#include "trickgame/VN_CardEngine.h"

#include <array>

#include "core/profile/PlayerProfile.h"
#include "foundation/util/Lists.h"
#include "rules/TrickRules.h"

namespace varnock {
namespace {

// Character n of types and element n of values make one card: the first hand starts with H and 2.
struct TutorialHand {
  std::string_view types;
  std::array<int, rules::kTricksPerRound> values;
};

// Each in the order it is played.
constexpr std::array<TutorialHand, rules::kTrickSeats> kTutorialHands = {{
    {"HHCCSHSSSSSDD", {2, 13, 14, 6, 3, 5, 14, 9, 8, 6, 4, 10, 8}},
    {"HHCCCHDDDHSSS", {7, 9, 3, 8, 4, 11, 6, 11, 13, 12, 10, 2, 11}},
    {"HHCCCSCDDDDCD", {14, 8, 2, 12, 13, 13, 7, 12, 4, 5, 7, 9, 9}},
    {"HHCCCHSDDHSSD", {4, 6, 5, 10, 11, 10, 12, 14, 3, 3, 5, 7, 2}},
}};
constexpr int kTutorialDealer = 1;

std::vector<Card> StackTutorialDeck() {
  std::vector<Card> deck;
  for (int position = 0; position < rules::kTricksPerRound; ++position) {
    for (int step = 1; step <= rules::kTrickSeats; ++step) {
      // Must match the deal, which begins after the dealer: with dealer 1 the seats run 2, 3, 0,
      // 1, so the first card is seat 2's.
      const int seat = (kTutorialDealer + step) % rules::kTrickSeats;
      const TutorialHand& hand = kTutorialHands.at(seat);
      deck.push_back(rules::MakeCard(hand.types.substr(position, 1), hand.values.at(position)));
      TutorialScriptOf(seat).push_back(deck.back());
    }
  }
  return deck;
}

}  // namespace

void VN_CardEngine::InitCards() {
  listCards = PlayerProfile::isTutorialMode ? StackTutorialDeck() : Util::Shuffle(rules::Deck());
  GeneratingDealerCards();
}

void VN_CardEngine::GeneratingDealerCards() {
  listDealerCards = rules::DealerDraw([](int count) { return Random::Range(0, count); });
  if (PlayerProfile::isTutorialMode) {
    // Moves the spade to the tutorial's dealer, so the draw picks the seat the stacked deck
    // assumes.
    std::swap(listDealerCards.at(SeatOfSpade()), listDealerCards.at(kTutorialDealer));
  }
}

int VN_CardEngine::SeatOfSpade() const {
  return rules::OfSuit(listDealerCards, rules::kSpades).at(0);
}

std::vector<Card>& TutorialScriptOf(int seat) {
  using namespace PlayerProfile;
  return *std::array{&listOfCardP0, &listOfCardP1, &listOfCardP2, &listOfCardP3}.at(seat);
}

}  // namespace varnock
