#include "trickgame/Reports.h"

#include <fmt/core.h>

#include "core/profile/PlayerProfile.h"
#include "rules/TrickScore.h"

namespace varnock {

bool IsRoundAgainstComputer() { return PlayerProfile::round_type == "vs_computer"; }

std::optional<RoundReport> CurrentRoundReport() {
  using namespace PlayerProfile;
  const bool isOnline = round_type == "play_online" || round_type == "vs_friends";
  if (!isOnline && !IsRoundAgainstComputer()) return std::nullopt;
  // The three computer players of an offline game count as one.
  return RoundReport{.roundId = round_Id,
                     .roundMode = round_type,
                     .roundStartType = round_start_type,
                     .round_adult_players = isOnline ? iTotalPlr - iTotalBot : 1,
                     .round_bot_players = isOnline ? iTotalBot : 1,
                     .level_first_play = isTutorialMode};
}

std::string RoundTopic(int round, std::string_view moment) {
  if (round < 1 || round > rules::kRoundsPerGame) return "";
  return fmt::format("//Round{}_{}", round, moment);
}

// Adding zero turns the "-0" of a rounded total into "0".
std::string PointsText(float points) { return fmt::format("{:g}", points + 0.f); }

}  // namespace varnock
