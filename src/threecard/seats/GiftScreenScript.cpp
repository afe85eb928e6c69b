/*
 * Runs the gift panel: Start fills the grid, ShowPlayerGift names the receiver and keeps a
 * callback, and a tap on a gift passes its index to that callback and hides the panel.
 */
#include "threecard/seats/GiftScreenScript.h"

#include "core/catalog/Catalogs.h"
#include "core/popups/PictureGrid.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

constexpr int kGiftSize = 90;

}  // namespace

void GiftScreenScript::Start() {
  OnClick(m_CloseButton, Bind(this, &GiftScreenScript::CloseButtonOnTap));
  DisplayItems();
}

void GiftScreenScript::DisplayItems() {
  listItems = FillPictureGrid(m_Grid, prfb_GiftItem, GiftManager::AllVisibleGifts(), kGiftSize,
                              Bind(this, &GiftScreenScript::GiftOnTap));
}

void GiftScreenScript::ShowPlayerGift(int iPlayerId, Callback callback) {
  _CallBack = std::move(callback);
  if (const auto receiver = NetworkHandling::Instance->table.getMyPlayer(iPlayerId)) {
    lbl_PlayerName->text = receiver->name;
  }
}

void GiftScreenScript::GiftOnTap(Ref<GameObject> go) {
  const std::optional<int> index = IndexInName(go->name);
  if (!index) return;
  // The stored callback is emptied before it runs, so one choice is reported at most once.
  if (const Callback callback = std::exchange(_CallBack, {})) callback(*index);
  SetActive(false);
}

}  // namespace varnock
