/*
 * Records the latest opened screen or popup in the session profile and logs it to analytics. Each
 * opening overwrites the one before, and closing has no counterpart here: after the settings popup
 * closes, ui_type stays "Popup" until something else is reported.
 */
#include "core/profile/ScreenReport.h"

#include "analytics/EventParameterMapping.h"
#include "analytics/GameAnalyticsEventTracker.h"
#include "core/profile/PlayerProfile.h"

namespace varnock {
namespace {

void ReportOpened(const std::string& type, const std::string& name) {
  PlayerProfile::ui_type = type;
  PlayerProfile::ui_name = name;
  GameAnalyticsEventTracker::LogUIOpen(EventParameterMapping::APP_NAME, type, name);
}

}  // namespace

void ReportScreenOpened(const std::string& name) { ReportOpened("Screen", name); }

void ReportPopupOpened(const std::string& name) { ReportOpened("Popup", name); }

}  // namespace varnock
