#include "core/connection/SignIn.h"

#include <fmt/format.h>

#include <string>

#include "core/connection/Connector.h"
#include "core/profile/PlayerProfile.h"
#include "core/startup/GameConfig.h"
#include "engine/Errors.h"
#include "net/Wire.h"

namespace varnock {

void SendLogin() {
  std::optional<std::string> token = PlayerProfile::token();
  std::optional<std::string> username;
  std::optional<std::string> name;
  std::optional<std::string> avatar;
  if (token->empty()) {
    token.reset();
    username = PlayerProfile::PlayerName();
  } else {
    // A server that has lost the token, or never issued it, makes a new account with these.
    name = PlayerProfile::PlayerName();
    avatar = std::to_string(PlayerProfile::AvatarIndex());
  }
  if (token && token->size() > net::kLongestToken) {
    // The server would close the connection on every login that held it.
    Errors::Report("sign-in", fmt::format("the saved token is {} bytes long, which no server "
                                          "issues: signing in as a new guest",
                                          token->size()));
    token.reset();
  }
  Connector::Instance->login(true, token,
                             {{"appId", GameConfig::AppId()},
                              {"appVer", GameConfig::BundleVersion},
                              {"pin", ""},
                              {"platform", GameConfig::Platform},
                              {"apiKey", GameConfig::ApiKey()},
                              {"username", username},
                              {"name", name},
                              {"avatar", avatar}});
}

}  // namespace varnock
