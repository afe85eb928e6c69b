#pragma once

#include "engine/GameObject.h"

namespace varnock {

// Creates the service objects that do not exist yet, so any scene may be the first.
class GameInitializer : public Component {
 public:
  Template m_SFS_Connector;
  Template m_GameManager;
  Template m_AdmobAdManager;

 private:
  void Awake() override;
};

}  // namespace varnock
