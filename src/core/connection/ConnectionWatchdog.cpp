/*
 * Polls the connection from an endless coroutine and hands a loss to the alert popup, whose button
 * leaves the room. Nothing is remembered between checks, so a loss that outlasts a closed alert is
 * raised again.
 */
#include "core/connection/ConnectionWatchdog.h"

#include "core/popups/AlertPopupScript.h"
#include "platform/Platform.h"

namespace varnock {
namespace {

constexpr Seconds kCheckEvery = 3;

bool IsConnectionLost(const WatchdogOptions& options) {
  const Connector& connector = *Connector::Instance;
  // Comes first, so with this option a missing client also hides an unreachable internet.
  if (!connector.sfs && options.ignoresMissingClient) return false;
  return !connector.IsConnected() || !platform::Get().device->IsInternetReachable();
}

void RaiseConnectionLost(AlertPopupScript& alert, GameRoom room, const char* buttonText) {
  alert.SetActive(true);
  alert.SetMessage("Connection Lost", buttonText, [room](bool) { room.Leave(); });
}

}  // namespace

Routine CheckConectionStatus(Ref<AlertPopupScript> alert, GameRoom room, WatchdogOptions options) {
  while (true) {
    co_await Wait(kCheckEvery);
    if (!alert->IsShown() && IsConnectionLost(options))
      RaiseConnectionLost(*alert, room, options.buttonText);
  }
}

}  // namespace varnock
