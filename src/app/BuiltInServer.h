#pragma once

#include "engine/GameObject.h"
#include "server/Server.h"

namespace varnock {

// The game server inside the game's own process, on the engine's clock and chance.
class BuiltInServer : public Component {
 public:
  // Throws one line when the accounts cannot be opened.
  BuiltInServer();

  server::Server server;

 private:
  void Awake() override { KeepAcrossScenes(this); }
  void Update() override;
  void LateUpdate() override;
};

}  // namespace varnock
