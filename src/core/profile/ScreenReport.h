#pragma once

#include <string>

// A screen or popup that opens notes its name in the profile and reports it to analytics.
namespace varnock {

void ReportScreenOpened(const std::string& name);
void ReportPopupOpened(const std::string& name);

}  // namespace varnock
