/*
 * Makes and compares cards, and carries them to and from JSON text. Reading runs from Parse to
 * ToCard or ToCards, and ToCard takes its fields through TextOf and ValueOf; text that does not
 * fit ends in BadCardText. A string inside a list goes back through ReadCard, so that card's text
 * is parsed on its own.
 */
#include "rules/Card.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace varnock::rules {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Card& card) {
  return {{"path", card.path}, {"type", card.type}, {"value", card.value}};
}

std::string Write(const Json& json) {
  // Invalid UTF-8 in a path or type is written as U+FFFD; the library's default handler would
  // throw instead. The -1 keeps the text on one line.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Parse(std::string_view text) {
  // Copying a document recurses, so nothing deeper than a list of cards is ever built.
  constexpr int kDeepest = 8;
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // Throwing ends the parse at once, whereas returning false would only drop this element and
    // read on.
    if (depth > kDeepest) throw BadCardText("card text is nested too deeply");
    return true;
  };
  // With its exceptions turned off, the parser reports a syntax error as a discarded value, which
  // becomes a BadCardText below.
  Json json = Json::parse(text, limitDepth, false);
  if (json.is_discarded()) throw BadCardText("card text is not JSON");
  return json;
}

std::string TextOf(const Json& card, const std::string& key) {
  const auto field = card.find(key);
  if (field == card.end() || field->is_structured()) throw BadCardText("a card has no " + key);
  if (field->is_null()) return {};
  // A number is read through its JSON spelling, so 14 and "14" both give the text 14.
  return field->is_string() ? field->get<std::string>() : Write(*field);
}

int ValueOf(const Json& card) {
  const std::string text = TextOf(card, "value");
  const char* const end = text.data() + text.size();
  int value = 0;
  // The whole text must be one integer that fits an int: "14" passes, while "14.0", " 14" and the
  // empty text of a null value fail.
  const auto parsed = std::from_chars(text.data(), end, value);
  if (parsed.ec != std::errc() || parsed.ptr != end) {
    throw BadCardText("a card's value is not an integer");
  }
  return value;
}

Card ToCard(const Json& json) {
  if (!json.is_object()) throw BadCardText("a card is not an object");
  Card card;
  card.path = TextOf(json, "path");
  card.type = TextOf(json, "type");
  card.value = ValueOf(json);
  return card;
}

std::vector<Card> ToCards(const Json& json) {
  if (!json.is_array()) throw BadCardText("a list of cards is not an array");
  std::vector<Card> cards;
  for (const Json& item : json) {
    cards.push_back(item.is_string() ? ReadCard(item.get_ref<const std::string&>()) : ToCard(item));
  }
  return cards;
}

}  // namespace

Card MakeCard(std::string_view type, int value) { return {".png", std::string(type), value}; }

std::vector<Card> Deck() {
  std::vector<Card> deck;
  for (const std::string_view suit : kSuits) {
    for (int value = kLowestValue; value <= kAce; ++value) deck.push_back(MakeCard(suit, value));
  }
  return deck;
}

bool IsRed(const Card& card) { return card.type == kDiamonds || card.type == kHearts; }

bool SameCard(const Card& a, const Card& b) { return a.type == b.type && a.value == b.value; }

int IndexOf(const std::vector<Card>& cards, const Card& card) {
  const auto found = std::find_if(cards.begin(), cards.end(),
                                  [&](const Card& other) { return SameCard(other, card); });
  return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

std::string CardText(const Card& card) { return Write(ToJson(card)); }

std::string CardListText(const std::vector<Card>& cards) {
  Json list = Json::array();
  for (const Card& card : cards) list.push_back(ToJson(card));
  return Write(list);
}

Card ReadCard(std::string_view text) { return ToCard(Parse(text)); }

std::vector<Card> ReadCardList(std::string_view text) { return ToCards(Parse(text)); }

std::vector<Card> ReadCardOrList(std::string_view text) {
  const Json json = Parse(text);
  if (json.is_array()) return ToCards(json);
  // Anything but an array is taken as one card, so a bare number or string is refused by ToCard.
  return {ToCard(json)};
}

}  // namespace varnock::rules
