#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

namespace CardEngineTeenPatti {

// The playing card of every game.
struct Card {
  std::string path;  // Chosen by whoever made the card and sent back unchanged; never drawn from.
  std::string type;  // The suit letter.
  int value = 0;     // 2 to 10, then jack, queen, king and ace.

  bool operator==(const Card&) const = default;
};

}  // namespace CardEngineTeenPatti

using CardEngineTeenPatti::Card;

namespace rules {

inline constexpr std::string_view kClubs = "C";
inline constexpr std::string_view kDiamonds = "D";
inline constexpr std::string_view kHearts = "H";
inline constexpr std::string_view kSpades = "S";
inline constexpr std::array kSuits = {kClubs, kDiamonds, kHearts, kSpades};

inline constexpr int kLowestValue = 2;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;

Card MakeCard(std::string_view type, int value);

// The 52 cards, suit by suit in the order of kSuits, each from 2 to ace.
std::vector<Card> Deck();

bool IsRed(const Card& card);

// Same suit and value, whatever the paths.
bool SameCard(const Card& a, const Card& b);

// The position of the first card with that suit and value, or -1.
int IndexOf(const std::vector<Card>& cards, const Card& card);

struct BadCardText : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// {"path":".png","type":"S","value":14}, and a JSON array of those.
std::string CardText(const Card& card);
std::string CardListText(const std::vector<Card>& cards);

// These throw BadCardText. A value may be a number or a string of digits.
Card ReadCard(std::string_view text);
// An element of the array is a card object, or a string that holds one card's text.
std::vector<Card> ReadCardList(std::string_view text);
// Takes either form; one card gives a list of one.
std::vector<Card> ReadCardOrList(std::string_view text);

}  // namespace rules
}  // namespace varnock
