/*
 * Builds the tutorial's message panel and the popup that asks before leaving the lesson. The
 * message script sits on the layer and not on the panel, so hiding the panel leaves the script's
 * own object active. The exit popup's root and buttons are handed to the game manager, and no taps
 * are wired here.
 */
#include "foundation/navigation/BackKey.h"
#include "trickgame/scene/TrickParts.h"
#include "trickgame/screens/TutorialMsgPopupScript.h"

namespace varnock {
namespace {

// Between the top seat and the trick, so it never covers a card or the bid screen.
constexpr Vec2 kMessageAt{0, 354}, kMessageSize{664, 184};

void BuildMessages(ui::Parent root) {
  const Ref<GameObject> layer = ui::Layer(root, "Tutorial", kTutorialDepth);
  const Ref<TutorialMsgPopupScript> tutorial = layer->Add<TutorialMsgPopupScript>();
  const Ref<GameObject> panel = ui::Hidden(ui::Node(layer, "m_TutorialPopup", kMessageAt));
  tutorial->m_TutorialPopup = panel;

  ui::Picture(panel, "Shadow", "PopupShadow", {0, -8}, kMessageSize + Vec2(70, 70));
  ui::Picture(panel, "Paper", "LessonPaper", {}, kMessageSize);
  ui::Picture(panel, "Coach", "Coach", {-256, 0});
  tutorial->lbl_TutorialMsg = ui::Text(panel, "lbl_TutorialMsg", "", {62, 8}, {496, 136},
                                       {.color = theme::kInk, .align = TextAlign::Left});
  // The panel reaches 92 below its centre, so a button 72 high centred at -102 straddles the lower
  // edge, from -66 down to -138.
  tutorial->m_NextButton =
      ui::Button(panel, "m_NextButton", "Next", {226, -102}, ui::ButtonLook::Gold, {170, 72});
}

void BuildExitPrompt(ui::Parent root, Ref<VN_InGameManager> game) {
  const ui::PopupParts popup =
      ui::Popup(root, "m_ExitTutorialPopup", {.title = "Tutorial", .size = {600, 360}});
  ui::Text(popup.box, "Question", "Do you want to exit the tutorial?", {0, 36}, {520, 120},
           {.size = 32});
  game->m_ExitTutorialPopup = popup.root;
  game->m_ExitTutorialNoButton =
      ui::Button(popup.box, "m_ExitTutorialNoButton", "No", {-135, -100}, ui::ButtonLook::Navy);
  game->m_ExitTutorialYesButton =
      ui::Button(popup.box, "m_ExitTutorialYesButton", "Yes", {135, -100});
  // The back key is tied to No, so pressing it keeps the player in the tutorial.
  popup.root->Add<Pellwick::BackKeyButtonHandler>()->closeButton = game->m_ExitTutorialNoButton;
}

}  // namespace

void BuildTutorial(ui::Parent root, Ref<VN_InGameManager> game) {
  BuildMessages(root);
  BuildExitPrompt(root, game);
}

}  // namespace varnock
