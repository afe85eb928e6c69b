/*
 * Ties a game server to the engine's frames: each update advances it to the engine's time, and
 * each late update schedules an empty call at its next deadline.
 */
#include "app/BuiltInServer.h"

#include <algorithm>

#include "core/startup/GameConfig.h"
#include "engine/Errors.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

constexpr char kDeadlineCall[] = "Deadline";

}  // namespace

// The epoch is the UTC time at which engine time was 0: at UTC 1000 with `Time::Now()` at 5, it is
// 995.
BuiltInServer::BuiltInServer()
    : server({.dataFolder = platform::Get().folders.data / "server",
              .appId = GameConfig::AppId(),
              .apiKey = GameConfig::ApiKey(),
              .seed = Random::Generator()(),
              .epoch = static_cast<std::int64_t>(platform::Get().clock->UtcSeconds() - Time::Now()),
              .log = [](const std::string& line) { Errors::Report("server", line); }}) {}

void BuiltInServer::Update() { server.Advance(Time::Now()); }

// The call does nothing, but the frame loop never sleeps past a delayed call.
void BuiltInServer::LateUpdate() {
  // Drops the previous frame's call, so at most one is pending.
  CancelInvoke(kDeadlineCall);
  if (const auto deadline = server.NextDeadline())
    Invoke(kDeadlineCall, std::max(0.0, *deadline - Time::Now()), [] {});
}

}  // namespace varnock
