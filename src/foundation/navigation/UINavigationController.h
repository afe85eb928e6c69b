#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace varnock {

class UINavigationController;

// On a panel of the stack, to be told when it is pushed.
class UIPanelController : public Component {
 public:
  Ref<UINavigationController> navigationController;
  Ref<Panel> panel;

  virtual void OnPanelPushed(const std::any& /*panelConfigurationPayload*/) {}
  void PopPanel();

 protected:
  virtual void OnAwake() {}

 private:
  void Awake() final;
};

// A stack of full-screen panels, made from templates by name, of which the top one is shown.
class UINavigationController : public Component {
 public:
  using Panels = std::vector<Ref<GameObject>>;

  // Those that make no Panel are dropped.
  std::vector<Template> panelPrefabs;
  std::string rootPanelName;
  // The panels' parent: this object, unless it is changed later.
  Ref<GameObject> uiRoot;

  Ref<GameObject> rootPanel() const { return panels_.empty() ? nullptr : panels_.front(); }
  Ref<GameObject> topPanel() const { return panels_.empty() ? nullptr : panels_.back(); }

  void PushPanel(const std::string& panelName, const std::any& panelConfigurationPayload = {});
  // The root panel is never popped. What was popped is destroyed at the end of the frame.
  Ref<GameObject> PopPanel();
  Panels PopToPanel(const std::string& panelName);
  Panels PopToRootPanel();

  void InitializePanelController(Ref<UIPanelController> panelController,
                                 const std::any& panelConfigurationPayload);
  void AssertPanelName(const std::string& panelName) const;
  void AssertRootPanel() const;

 private:
  void Awake() override;
  Panels PopWhile(const std::function<bool()>& shouldPop);

  std::map<std::string, Template> panelPrefabMap_;
  Panels panels_;
};

}  // namespace varnock
