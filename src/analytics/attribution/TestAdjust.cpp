/*
 * A tap hides the button and hands this screen's listeners to AdjustManager; an attribution that
 * reaches ShowAttribution replaces the status text.
 */
#include "analytics/attribution/TestAdjust.h"

#include <fmt/core.h>

namespace varnock {

void TestAdjust::InitButtonTap() {
  InitButton->SetActive(false);
  StatusText->text = "Initializing adjust";
  AdjustManager::Init(listeners_);
}

void TestAdjust::ShowAttribution(const JsonObject& attribution) {
  // An empty attribution leaves the former status text standing.
  if (attribution.empty()) return;
  StatusText->text.clear();
  for (const auto& [key, value] : attribution) {
    StatusText->text += fmt::format("Key = {}, Value = {}\n", key, value.ToString());
  }
}

}  // namespace varnock
