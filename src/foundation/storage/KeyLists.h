#pragma once

#include <array>
#include <string_view>

// The keys that the stores themselves treat specially.
namespace varnock::LocalStorageKeys {

// Their values go into the integrity hash, in this order.
inline constexpr std::array<std::string_view, 3> IMPORTANT_KEYS = {"diamond", "coins",
                                                                   "player_name"};
// Left behind when old data is imported.
inline constexpr std::array<std::string_view, 3> MIGRATION_KEYS_TO_IGNORE = {
    "facebook_user_id", "facebook_access_token", "gcm_token"};

}  // namespace varnock::LocalStorageKeys
