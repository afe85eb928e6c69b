#pragma once

#include <string_view>

// The names and numbers that all games share. Each game's own stand beside its table.
namespace varnock::server {

inline constexpr std::string_view kZone = "Varnock";
inline constexpr std::string_view kTrickRoom = "Varnock";
inline constexpr std::string_view kThreeCardRoom = "Brasslune150";
inline constexpr std::string_view kWarRoom = "CardWar";
inline constexpr std::string_view kClashRoom = "ClashCards";

// The "cmd" of a response.
inline constexpr std::string_view kReadyAck = "700";
inline constexpr std::string_view kGameReply = "701";

namespace command {
inline constexpr int kReady = 600;
inline constexpr int kChat = 1001;
inline constexpr int kUpdateProfile = 1600;
inline constexpr int kFindPin = 1601;
}  // namespace command

namespace action {
inline constexpr int kDismissed = 799;
inline constexpr int kPlayerJoined = 800;
inline constexpr int kPlayerLeft = 801;
inline constexpr int kSignedIn = 1801;
inline constexpr int kProfile = 1803;
inline constexpr int kPinData = 1805;
}  // namespace action

// Why a player is sent away from a table, or not let in.
enum class Reason { NoFunds = 402, TableFull = 403, NotAvailable = 404, TableClosed = 405 };

}  // namespace varnock::server
