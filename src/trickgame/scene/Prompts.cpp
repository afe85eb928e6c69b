/*
 * Builds two prompts, one that asks before quitting and one that asks for a rating. The quit
 * prompt is a template, a name paired with the function that furnishes the object, while the
 * rating prompt is built at once under its parent. Both tie the back key to the button that
 * declines.
 */
#include "trickgame/scene/Prompts.h"

#include "core/scene/RatingStars.h"
#include "engine/ui/Builders.h"
#include "foundation/navigation/BackKey.h"
#include "trickgame/screens/VN_QuitScreenScript.h"

namespace varnock {
namespace {

void BuildQuitPrompt(Ref<GameObject> object) {
  const ui::PopupParts popup =
      ui::Popup(object, "Prompt", {.title = "Quit", .size = {600, 350}, .depth = kPromptDepth});
  // The inner popup is switched on for good, so that showing or hiding the object alone decides
  // whether the prompt is seen.
  popup.root->SetActive(true);
  ui::Text(popup.box, "Message", "Do you want to quit Varnock?", {0, 35}, {520, 110}, {.size = 32});

  const auto prompt = object->Add<VN_QuitScreenScript>();
  prompt->m_NoButton = ui::Button(popup.box, "m_NoButton", "No", {-135, -95}, ui::ButtonLook::Navy);
  prompt->m_YesButton = ui::Button(popup.box, "m_YesButton", "Yes", {135, -95});
  object->Add<Pellwick::BackKeyButtonHandler>()->closeButton = prompt->m_NoButton;
}

}  // namespace

Template QuitPromptTemplate() { return {"m_ExitScreen", BuildQuitPrompt}; }

Ref<VN_RateUsPopup> BuildRateUsPopup(Ref<GameObject> parent, std::string name) {
  // The script sits on an outer node with the popup inside it, so the container can be hidden
  // while the script's own object stays active.
  const auto prompt = ui::Node(parent, std::move(name))->Add<VN_RateUsPopup>();
  const ui::PopupParts popup = ui::Popup(prompt, "m_RateUsScreenContainer",
                                         {.title = "Enjoying Varnock?",
                                          .size = {600, 480},
                                          .closeButton = "m_ClosedButton",
                                          .depth = kPromptDepth});
  BuildRatingStars(popup.box, {0, 105});
  ui::Text(popup.box, "Message", "Your rating helps other players\nfind the table.", {0, -30},
           {520, 100}, {.size = 30});

  prompt->m_RateUsScreenContainer = popup.root;
  prompt->m_RateUsButton = ui::Button(popup.box, "m_RateUsButton", "Rate Us", {0, -155},
                                      ui::ButtonLook::Gold, {300, 84});
  // This is the button that ui::Popup made because the options name one; the back key below shares
  // it.
  prompt->m_ClosedButton = popup.close;
  popup.root->Add<Pellwick::BackKeyButtonHandler>()->closeButton = popup.close;
  return prompt;
}

}  // namespace varnock
