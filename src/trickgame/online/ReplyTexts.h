#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "net/Object.h"
#include "trickgame/VN_InGameManager.h"

// Replies carry their cards and results as texts that hold JSON.
namespace varnock::ReplyTexts {

// None without that key. A text that is no JSON array has no rounds, and whatever is not a number
// in a round is skipped.
std::optional<RoundResults> GetResults(const net::Object& reply, std::string_view resultsKey);
// None without that key. The text holds a list of cards, or a single one.
std::optional<std::vector<Card>> GetCards(const net::Object& reply, std::string_view cardKey);
// The dealer draw comes as an array with a text for each card.
std::optional<std::vector<Card>> GetDrawnCards(const net::Object& reply);
// Each seat's bid and tricks so far, in the server's order; empty when the text does not hold a
// list of them.
std::vector<Constant::CallBet> GetCallBets(const net::Object& reply);

}  // namespace varnock::ReplyTexts
