#pragma once

#include "analytics/attribution/AdjustManager.h"
#include "engine/widgets/Widget.h"

namespace varnock {

// A developer's screen that starts the Adjust manager and shows the attribution it reports.
class TestAdjust : public Component {
 public:
  void InitButtonTap();

  Ref<GameObject> InitButton;
  Ref<Label> StatusText;

 private:
  void Start() override { InitButton->SetActive(true); }
  void ShowAttribution(const JsonObject& attribution);

  const AdjustManager::Listeners listeners_{
      AdjustManager::ValuesCallbacks::Make(Bind(this, &TestAdjust::ShowAttribution))};
};

}  // namespace varnock
