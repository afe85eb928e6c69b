#pragma once

#include <optional>
#include <string>

#include "engine/GameObject.h"

namespace varnock::Kestrune::Core {

// What a manager of any attribution service knows of this installation. It outlives scenes.
class AttributionManager : public Component {
 public:
  static constexpr char GAME_CODE[] = "kest";

  bool IsInitialized = false;
  std::optional<std::string> InstallType;
  std::optional<std::string> InstallSource;
  std::optional<std::string> InstallCampaign;
  // None until the device has answered.
  std::optional<std::string> AdvertisingId;

 private:
  void Awake() override;
};

}  // namespace varnock::Kestrune::Core
