#include "core/connection/SignIn.h"

#include "core/connection/Connector.h"
#include "core/profile/PlayerProfile.h"
#include "core/startup/GameConfig.h"

namespace varnock {

void SendLogin() {
  std::optional<std::string> token = PlayerProfile::token();
  std::optional<std::string> username;
  if (token->empty()) {
    token.reset();
    username = PlayerProfile::PlayerName();
  }
  Connector::Instance->login(true, token,
                             {{"appId", GameConfig::AppId()},
                              {"appVer", GameConfig::BundleVersion},
                              {"pin", ""},
                              {"platform", GameConfig::Platform},
                              {"apiKey", GameConfig::ApiKey()},
                              {"username", username}});
}

}  // namespace varnock
