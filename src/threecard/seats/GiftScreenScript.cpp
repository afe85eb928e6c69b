#include "threecard/seats/GiftScreenScript.h"

#include "core/catalog/Catalogs.h"
#include "engine/Collider.h"
#include "engine/widgets/Button.h"
#include "foundation/util/SpriteSize.h"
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
  for (const GiftItem& gift : GiftManager::AllVisibleGifts()) {
    const Ref<GameObject> cell = Instantiate(prfb_GiftItem, m_Grid);
    cell->name = gift.Id();
    cell->Get<Sprite>()->spriteName = gift.ImageName();
    Util::SetObjectBySize(kGiftSize, cell);
    cell->Get<BoxCollider>()->size = m_Grid->cell;
    OnClick(cell, Bind(this, &GiftScreenScript::GiftOnTap));
    listItems.push_back(cell);
  }
  m_Grid->Reposition();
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
  if (const Callback callback = std::exchange(_CallBack, {})) callback(*index);
  SetActive(false);
}

}  // namespace varnock
