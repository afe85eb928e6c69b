/*
 * Runs a stack of panels built from named templates: pushing hides the old top and shows a new
 * panel, popping destroys panels from the top down and shows the one uncovered. Awake must come
 * first, as it fills the name table and pushes the root panel. Every way of popping goes through
 * PopWhile, which keeps the root.
 */
#include "foundation/navigation/UINavigationController.h"

#include <stdexcept>

#include "engine/Templates.h"
#include "engine/widgets/Widget.h"

namespace varnock {
namespace {

// A template shows what it holds only by being built.
bool LacksPanel(const Template& prefab) {
  if (!prefab) return true;
  const Ref<GameObject> sample = InstantiateHidden(prefab);
  Destroy(sample);
  // The sample can still be examined here because Destroy takes effect at the end of the frame.
  return !sample->Get<Panel>();
}

}  // namespace

void UIPanelController::Awake() {
  // Set before OnAwake, so that derived classes can use the panel there.
  panel = Get<Panel>();
  OnAwake();
}

// Usable from OnPanelPushed onwards: navigationController is set just before that call.
void UIPanelController::PopPanel() { navigationController->PopPanel(); }

void UINavigationController::Awake() {
  uiRoot = gameObject();
  std::erase_if(panelPrefabs, LacksPanel);
  // Of two templates with the same name the later one wins. An empty or unknown root name makes
  // the push below throw.
  for (const Template& prefab : panelPrefabs) panelPrefabMap_[prefab.name] = prefab;
  PushPanel(rootPanelName);
}

void UINavigationController::PushPanel(const std::string& panelName,
                                       const std::any& panelConfigurationPayload) {
  // Checked before anything changes, so a bad name leaves the stack as it was.
  AssertPanelName(panelName);
  const Ref<GameObject> panel = Instantiate(panelPrefabMap_.at(panelName), uiRoot);
  // PopToPanel finds panels by this name, so it must be the template's name whatever the new
  // object is called.
  panel->name = panelName;
  if (topPanel()) topPanel()->SetActive(false);
  panels_.push_back(panel);
  // Comes last, so that OnPanelPushed finds its panel on the stack and may itself push or pop.
  InitializePanelController(panel->Get<UIPanelController>(), panelConfigurationPayload);
}

Ref<GameObject> UINavigationController::PopPanel() {
  AssertRootPanel();
  const Ref<GameObject> top = topPanel();
  // True for one round only: with Root, A, B the top is B, and once B is gone A no longer matches.
  // With the root alone nothing is popped and the result is null.
  return PopWhile([&] { return topPanel() == top; }).empty() ? nullptr : top;
}

UINavigationController::Panels UINavigationController::PopToPanel(const std::string& panelName) {
  AssertPanelName(panelName);
  AssertRootPanel();
  // With Root, A, B, C and the name A, this returns C and B, in that order. A known name that is
  // not on the stack pops everything down to the root.
  return PopWhile([&] { return topPanel()->name != panelName; });
}

UINavigationController::Panels UINavigationController::PopToRootPanel() {
  return PopWhile([] { return true; });
}

UINavigationController::Panels UINavigationController::PopWhile(
    const std::function<bool()>& shouldPop) {
  Panels popped;
  while (panels_.size() > 1 && shouldPop()) {
    popped.push_back(topPanel());
    Destroy(topPanel());
    panels_.pop_back();
  }
  if (topPanel()) topPanel()->SetActive(true);
  return popped;
}

void UINavigationController::InitializePanelController(Ref<UIPanelController> panelController,
                                                       const std::any& panelConfigurationPayload) {
  if (!panelController) return;
  panelController->navigationController = this;
  panelController->OnPanelPushed(panelConfigurationPayload);
}

void UINavigationController::AssertPanelName(const std::string& panelName) const {
  if (panelName.empty() || !panelPrefabMap_.contains(panelName)) {
    throw std::invalid_argument("Unable to find panel: '" + panelName + "'");
  }
}

void UINavigationController::AssertRootPanel() const {
  if (!rootPanel()) throw std::logic_error("No root panel found.");
}

}  // namespace varnock
