/*
 * Converts between cards and short names, so that tests can write hands as text and failures print
 * them the same way. CardOf and NameOf undo each other, both counting the court letters from
 * rules::kJack. PrintTo sits in the card's own namespace because GoogleTest finds it by
 * argument-dependent lookup.
 */
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Card.h"

// Cards in short: the suit letter, then 2 to 10, J, Q, K or A.
namespace varnock::test {

// The order is that of the values from kJack to kAce, since a letter's index is its distance from
// the jack.
inline constexpr std::string_view kCourtLetters = "JQKA";

// "HQ" finds Q at index 1 and gives kJack + 1; in "H10" the 1 is no court letter, so the value is
// read as 10. A name of one character throws.
inline Card CardOf(const std::string& name) {
  const auto court = kCourtLetters.find(name.at(1));
  const int value = court == std::string_view::npos ? std::stoi(name.substr(1))
                                                    : rules::kJack + static_cast<int>(court);
  return rules::MakeCard(name.substr(0, 1), value);
}

// Cards("H5 HA D10 C2")
inline std::vector<Card> Cards(const std::string& names) {
  std::vector<Card> cards;
  std::istringstream words(names);
  for (std::string name; words >> name;) cards.push_back(CardOf(name));
  return cards;
}

inline std::string NameOf(const Card& card) {
  if (card.value < rules::kJack || card.value > rules::kAce) {
    return card.type + std::to_string(card.value);
  }
  return card.type + kCourtLetters[static_cast<std::size_t>(card.value - rules::kJack)];
}

inline std::string NamesOf(const std::vector<Card>& cards) {
  std::string names;
  for (const Card& card : cards) names += (names.empty() ? "" : " ") + NameOf(card);
  return names;
}

}  // namespace varnock::test

namespace varnock::CardEngineTeenPatti {

inline void PrintTo(const Card& card, std::ostream* out) { *out << test::NameOf(card); }

}  // namespace varnock::CardEngineTeenPatti
