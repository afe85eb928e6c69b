#pragma once

#include <string_view>

#include "engine/Errors.h"
#include "foundation/models/BaseModel.h"

namespace varnock::Orlo::Analytics {

// A switch that is not a boolean is reported and counts as off: a slip in a document must not end
// the screen that happened to log an event.
inline bool ReadFlag(const Core::BaseModel& record, std::string_view key) {
  bool isOn = false;
  Errors::Catch("analytics document", [&] { isOn = record.GetBool(key); });
  return isOn;
}

}  // namespace varnock::Orlo::Analytics
