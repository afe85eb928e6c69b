#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/Reports.h"

// What the table tells analytics and the message broker.
namespace varnock {

bool IsRoundAgainstComputer();
// The game under way, from the profile's session state. None in a mode that is not reported.
std::optional<RoundReport> CurrentRoundReport();

// RoundTopic(2, "End") is "//Round2_End". Empty for a round that no game has.
std::string RoundTopic(int round, std::string_view moment);

// "3", "3.2" or "-4".
std::string PointsText(float points);

}  // namespace varnock
