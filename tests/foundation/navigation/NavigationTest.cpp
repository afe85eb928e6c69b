/*
 * Presses the back key on open popups and drives a stack of panels, checking what closes and what
 * stays visible. In the popup tests a scene gets its own key manager through Enter, popups come
 * from Open, and the log shows which one each press closed. The panel tests build a controller
 * with page templates through StackRootedAt, then push and pop by name. Both keep an order of
 * opening, but the stack always keeps its root.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "foundation/navigation/BackKey.h"
#include "foundation/navigation/UINavigationController.h"
#include "support/EngineTest.h"

namespace varnock {
namespace {

class BackKeyTest : public test::EngineTest {
 protected:
  BackKeyTest() {
    // Replaces the real prompt, so an offer to quit shows up in the log.
    AndroidBackKeyManager::showQuitPrompt = [this] { log += "quit?"; };
  }

  // The manager belongs to the scene, so entering another scene brings a new one.
  void Enter(const std::string& scene) {
    engine->AddScene(scene, [](Ref<GameObject> root) { root->Add<AndroidBackKeyManager>(); });
    LoadScene(scene);
    Step();
  }

  Ref<GameObject> Open(const std::string& name) {
    return Instantiate({name, [this](Ref<GameObject> popup) {
                          const auto close = GameObject::Create("Close", popup);
                          popup->Add<Pellwick::BackKeyButtonHandler>()->closeButton = close;
                          // Closing logs the name and hides the popup, which is what takes it out
                          // of the order for the next press.
                          OnClick(close, [this, popup](Ref<GameObject>) {
                            log += popup->name;
                            popup->SetActive(false);
                          });
                        }});
  }

  std::string log;
};

TEST_F(BackKeyTest, ClosesTheLatestShownPopupAndThenOffersToQuit) {
  Enter("VN_MainScene");
  const auto a = Open("A");
  Open("B");
  Destroy(Open("C"));
  Open("D")->SetActive(false);
  // Hiding and showing A again makes it the latest shown, ahead of B. C is destroyed and D is
  // hidden, so the presses give A, B and then the offer to quit.
  a->SetActive(false);
  a->SetActive(true);
  Step();
  for (int press = 0; press < 3; ++press) Back();
  EXPECT_EQ(log, "ABquit?");
}

TEST_F(BackKeyTest, ANewSceneStartsAfreshAndOnlyTheHomeOffersToQuit) {
  Enter("VN_MainScene");
  // The popup outlives its scene, but the new scene's manager does not know it, so the press
  // neither closes it nor, away from the home scene, offers to quit.
  KeepAcrossScenes(Open("A"));
  Enter("VN_InGameScene");
  Back();
  EXPECT_EQ(log, "");
}

TEST_F(BackKeyTest, WithoutACloseButtonThePopupsOwnFirstActionRuns) {
  Enter("VN_InGameScene");
  const auto popup = GameObject::Create("Popup");
  // Only the first of the two actions may run; running the whole list would log "second" as well.
  popup->Add<PushButton>()->onClick = {[this] { log += "first"; }, [this] { log += "second"; }};
  popup->Add<Pellwick::BackKeyButtonHandler>();
  Back();
  EXPECT_EQ(log, "first");
}

class PanelStackTest : public test::EngineTest {
 protected:
  struct Page : UIPanelController {
    // Keeps what was passed to PushPanel, so a test can see that it arrived.
    void OnPanelPushed(const std::any& given) override { payload = given; }
    std::any payload;
  };

  static void BuildPage(Ref<GameObject> page) {
    page->Add<Panel>();
    page->Add<Page>();
  }

  static Ref<UINavigationController> StackRootedAt(const std::string& name) {
    const auto build = [&name](Ref<GameObject> root) {
      const auto stack = root->Add<UINavigationController>();
      // "Bare" builds an object without a Panel, which the controller cannot use.
      stack->panelPrefabs = {
          {"Home", BuildPage}, {"Shop", BuildPage}, {"Item", BuildPage}, {"Bare", [](auto) {}}};
      stack->rootPanelName = name;
    };
    return Instantiate({"Root", build})->Get<UINavigationController>();
  }
};

TEST_F(PanelStackTest, ShowsOnlyTheTopPanelAndNeverPopsTheRoot) {
  const auto stack = StackRootedAt("Home");
  // The stack is now Home, Shop and three times Item; the same name may be pushed repeatedly.
  for (const char* name : {"Shop", "Item", "Item", "Item"}) stack->PushPanel(name, 7);
  EXPECT_FALSE(Shows("Shop"));
  EXPECT_EQ(std::any_cast<int>(stack->topPanel()->Get<Page>()->payload), 7);

  stack->topPanel()->Get<Page>()->PopPanel();
  // One Item was popped through its own page, so two are left above Shop.
  EXPECT_EQ(stack->PopToPanel("Shop").size(), 2u);
  EXPECT_TRUE(Shows("Shop"));
  EXPECT_EQ(stack->PopToRootPanel().size(), 1u);
  // Only the root is left, and popping it gives an empty result and changes nothing.
  EXPECT_FALSE(stack->PopPanel());
  // After a frame the popped panels are gone from the root's children, leaving only Home.
  Step();
  EXPECT_TRUE(Shows("Home"));
  EXPECT_EQ(stack->uiRoot->Children().size(), 1u);
}

TEST_F(PanelStackTest, ATemplateWithoutAPanelCannotBeTheRoot) {
  const auto stack = StackRootedAt("Bare");
  // Building the stack only reports the error; the exception comes at the first use.
  ExpectError("Unable to find panel: 'Bare'");
  EXPECT_THAT([&] { stack->PopPanel(); },
              testing::ThrowsMessage<std::logic_error>("No root panel found."));
}

}  // namespace
}  // namespace varnock
