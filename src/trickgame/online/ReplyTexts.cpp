/*
 * Reads the JSON and card texts of a server reply into rounds, cards and bids. ParseArray turns
 * bad JSON into null, which its callers take as an empty list. Wrong entries inside a good array
 * are treated differently: GetResults lets BadData out to its caller, while GetCallBets catches it
 * and returns no bids.
 */
#include "trickgame/online/ReplyTexts.h"

#include "foundation/json/JsonValue.h"
#include "foundation/util/Lists.h"

namespace varnock::ReplyTexts {
namespace {

JsonArrayPtr ParseArray(std::string_view text) {
  try {
    return JsonValue::Parse(text).AsArray();
  } catch (const JsonError&) {
    return nullptr;
  }
}

// Points close up over a skipped entry: [12, "x", 7.5] gives 12 and 7.5, so a place in the result
// need not match the place in the text.
std::vector<float> PointsIn(const JsonValue& round) {
  const JsonArrayPtr entries = round.AsArray();
  if (!entries) throw net::BadData("a round of the results is not an array");
  std::vector<float> points;
  for (const JsonValue& entry : *entries) {
    if (entry.If<std::int64_t>() || entry.If<double>()) points.push_back(entry.ToFloat());
  }
  return points;
}

}  // namespace

std::optional<RoundResults> GetResults(const net::Object& reply, std::string_view resultsKey) {
  const std::optional<std::string> text = reply.FindString(resultsKey);
  if (!text) return std::nullopt;
  const JsonArrayPtr rounds = ParseArray(*text);
  return rounds ? Util::Select(*rounds, PointsIn) : RoundResults();
}

std::optional<std::vector<Card>> GetCards(const net::Object& reply, std::string_view cardKey) {
  const std::optional<std::string> text = reply.FindString(cardKey);
  if (!text) return std::nullopt;
  return rules::ReadCardOrList(*text);
}

std::vector<Constant::CallBet> GetCallBets(const net::Object& reply) {
  const JsonArrayPtr bids = ParseArray(reply.FindString("callBets").value_or(""));
  if (!bids) return {};
  // One bad bid drops the whole list, since leaving out just that entry would set the later bids
  // against the wrong seats.
  try {
    return Util::Select(*bids, [](const JsonValue& bid) {
      const JsonObjectPtr entry = bid.AsObject();
      if (!entry) throw net::BadData("a bid is not an object");
      return Constant::CallBet{.current = entry->At("current").ToInt(),
                               .bet = entry->At("bet").ToInt()};
    });
  } catch (const std::exception&) {
    return {};
  }
}

std::optional<std::vector<Card>> GetDrawnCards(const net::Object& reply) {
  const net::Array* texts = reply.FindArray("cards");
  if (!texts) return std::nullopt;
  return Util::Select(*texts,
                      [](const net::Value& text) { return rules::ReadCard(text.AsString()); });
}

}  // namespace varnock::ReplyTexts
