#pragma once

#include "core/connection/GameRoom.h"
#include "engine/Routine.h"

namespace varnock {

class AlertPopupScript;

struct WatchdogOptions {
  const char* buttonText = "Reconnect";
  // For the home screen, which offers its own way back once it has dropped the client.
  bool ignoresMissingClient = false;
};

// Every 3 s, for as long as the scene lasts, raises "Connection Lost" when the server or the
// internet is gone. Its button leaves `room`. A check that finds an alert open is skipped.
// `StartRoutine(CheckConectionStatus(alertPopupScript, kWarRoom))`
Routine CheckConectionStatus(Ref<AlertPopupScript> alert, GameRoom room,
                             WatchdogOptions options = {});

}  // namespace varnock
