#pragma once

#include <string_view>

#include "core/profile/PlayerProfile.h"
#include "foundation/broker/MessageBroker.h"

namespace varnock {

// Publishes a table game's topic, which after its own parameters names the player and the room.
inline void PublishTableTopic(std::string_view topic, const char* roomId,
                              JsonObject parameters = {}) {
  parameters.Set("playerId", PlayerProfile::PlayerId());
  parameters.Set("roomId", roomId);
  Orlo::MessageBroker::Publish(topic, parameters);
}

}  // namespace varnock
