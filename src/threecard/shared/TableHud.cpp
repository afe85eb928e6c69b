/*
 * Wires the corner buttons to the exit question and the store, and lets the back key do what fits
 * the state of the screen.
 */
#include "threecard/shared/TableHud.h"

#include "core/popups/AlertPopupScript.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/widgets/Button.h"
#include "home/store/StoreScript.h"

namespace varnock {
namespace {

constexpr float kBelowNotch = -70;

}  // namespace

void TableHud::Start() {
  ResizeTopBottomElement();
  OnClick(m_BackButton, Bind(this, &TableHud::BackButtonTap));
  OnClick(m_StoreButton, Bind(this, &TableHud::StoreButtonOnTap));
}

void TableHud::ResizeTopBottomElement() {
  // Assigns a fixed offset instead of adding to it, so running from both Awake and Start moves the
  // corners once.
  if (Screen::IsNotched()) _TopLeft->offset.y = _TopRight->offset.y = kBelowNotch;
}

void TableHud::Update() {
  if (!Input::BackKeyWentDown()) return;
  // The order matters: an open store takes the key first, and an open alert is closed before a new
  // question can be asked.
  if (storeScript->IsShown()) {
    storeScript->SetActive(false);
  } else if (!m_BackButton->IsShown()) {
    room_.Leave();
  } else if (alertPopupScript->IsShown()) {
    alertPopupScript->CloseOnClrTap();
  } else {
    BackButtonTap();
  }
}

void TableHud::BackButtonTap() {
  if (alertPopupScript->IsShown()) return;
  alertPopupScript->SetActive(true);
  alertPopupScript->SetMessage(
      "Game is still in progress.\nExit anyway?", "", {}, "Yes",
      [room = room_](bool confirmed) {
        if (confirmed) room.Leave();
      },
      "No");
}

void TableHud::StoreButtonOnTap() {
  storeScript->SetActive(true);
  storeScript->ShowChipShope();
}

}  // namespace varnock
