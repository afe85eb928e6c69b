/*
 * Builds the welcome prompt, the free-gift popup with its claim panel, and the share button. Each
 * public function creates the objects, adds the script that runs them, fills in its references and
 * returns it. What happens on a tap is left to those scripts.
 */
#include "home/scene/SmallPopups.h"

#include "home/scene/Pieces.h"
#include "trickgame/scene/Prompts.h"

namespace varnock {
namespace {

Ref<Sprite> BuildGiftCard(Ref<GameObject> box, std::string name, float x) {
  const Ref<Sprite> card =
      ui::Picture(box, std::move(name), "Cardback", {x, -10}, theme::kCardSize * 1.6f);
  // The eye badge is a child of the card, so it moves and hides with it. The card as a whole is
  // the button.
  const Ref<Sprite> badge = ui::Picture(card, "SeeBg", "RoundButton", {}, Vec2(80, 80));
  ui::Picture(badge, "Icon", "IconEye", {}, Vec2(44, 44));
  ui::MakeButton(card);
  return card;
}

void BuildClaimPanel(Ref<GameObject> parent, FreeGiftScript& gift) {
  const ui::PopupParts panel =
      ui::Popup(parent, "m_PopupScreen", {.title = "Well Done!", .size = {520, 420}});
  ui::Picture(panel.box, "Rays", "Rays", {0, 40}, Vec2(260, 260))->color = theme::kGold;
  ui::Picture(panel.box, "Gift", "IconGift", {0, 40}, Vec2(130, 130))->color = theme::kGold;
  // Replaces the name the box got from ui::Popup, so that the object is called the same as the
  // field that refers to it.
  panel.box->name = "m_PopupScreenBg";
  gift.m_PopupScreen = panel.root;
  gift.m_PopupScreenBg = panel.box;
  gift.m_ClaimButton = ui::Button(panel.box, "m_ClaimButton", "Claim", {0, -135});
}

}  // namespace

Ref<WelComeTutorialScript> BuildWelcomePrompt(Ref<GameObject> parent) {
  // The prompt has a depth of its own, kPromptDepth, where the other popups here keep the default.
  const ui::PopupParts popup =
      ui::Popup(parent, "m_WelComeTutorialScript",
                {.title = "Welcome!", .size = {600, 600}, .depth = kPromptDepth});
  ui::Picture(popup.box, "Emblem", "Emblem", {0, 120}, Vec2(315, 240));
  ui::Text(popup.box, "Question", "New to Varnock?", {0, -36}, {520, 54},
           {.size = 40, .color = theme::kGold, .weight = FontWeight::Black});
  ui::Text(popup.box, "Message",
           "Would you like to learn to bid and win hands in a short tutorial?", {0, -112},
           {480, 84});

  const auto prompt = popup.root->Add<WelComeTutorialScript>();
  prompt->m_NoButton =
      ui::Button(popup.box, "m_NoButton", "No", {-135, -220}, ui::ButtonLook::Navy);
  prompt->m_YesButton = ui::Button(popup.box, "m_YesButton", "Yes", {135, -220});
  // Going back counts as "No", as the prompt has no corner close button.
  CloseOnBackKey(popup.root, prompt->m_NoButton);
  return prompt;
}

Ref<FreeGiftScript> BuildFreeGiftPopup(Ref<GameObject> parent) {
  const ui::PopupParts popup =
      ui::Popup(parent, "freeGiftScript",
                {.title = "Free Gift", .size = {620, 480}, .closeButton = "m_ClosedButton"});
  const auto gift = popup.root->Add<FreeGiftScript>();
  ui::Text(popup.box, "Message", "Turn over all three cards", {0, 148}, {520, 44}, {.size = 30});
  gift->m_Card1Button = BuildGiftCard(popup.box, "m_Card1Button", -184);
  gift->m_Card2Button = BuildGiftCard(popup.box, "m_Card2Button", 0);
  gift->m_Card3Button = BuildGiftCard(popup.box, "m_Card3Button", 184);
  gift->CardCount = ui::Text(popup.box, "CardCount", "", {0, -175}, {200, 54},
                             {.size = 40, .color = theme::kGold, .weight = FontWeight::Black});
  gift->m_ClosedButton = popup.close;
  // The panel goes under the popup's root rather than its box, so it can be shown while the box is
  // hidden, yet it disappears together with the whole popup.
  BuildClaimPanel(popup.root, *gift);
  CloseOnBackKey(popup.root, popup.close);
  return gift;
}

Ref<ShareScript> BuildShareButton(Ref<GameObject> parent, Vec2 at) {
  const Ref<GameObject> button = ui::IconButton(parent, "m_ShareButton", "IconShare", at);
  // The script sits on the button it refers to, so switching the button's object off affects the
  // script too.
  const Ref<ShareScript> share = button->Add<ShareScript>();
  share->m_ShareButton = button;
  return share;
}

}  // namespace varnock
