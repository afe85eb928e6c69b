#pragma once

#include <functional>

#include "engine/widgets/Layout.h"
#include "home/store/InsufficientChipsScript.h"

namespace varnock {

// The store popup of the home screen and the table games: a page for chips and one for diamonds,
// which its names call gold. Neither has anything for sale.
class StoreScript : public Component {
 public:
  enum class StoreIndex { NONE = -1, GOLD = 1, CHIP = 2 };

  Ref<EdgeAnchors> _Bg_2;
  Ref<InsufficientChipsScript> insufficientChipsScript;
  Ref<GameObject> m_GoldIcon, m_DiamondIcon;
  Template prb_Gold, prb_Diamond;
  Ref<GameObject> m_Chip_ScrollView_l3, m_Gold_ScrollView_l3;
  Ref<GameObject> m_ChipVerticaleBar_l4, m_GoldVerticaleBar_l4;
  // What each page shows in place of items.
  Ref<GameObject> m_ChipNotice, m_GoldNotice;
  Ref<Label> lbl_GoldCount, lbl_ChipsCount;
  Ref<GameObject> m_ChipButton, m_GoldButton;
  Ref<GameObject> m_CloseButton;
  // The owner's refresh, kept for a change of the balances.
  std::function<void(bool)> _CallBAck;
  // Where flying tokens start.
  Ref<GameObject> goFrom;
  StoreIndex isStoreIndex = StoreIndex::NONE;

  // Show the popup first.
  void ShowChipShope() { ShowPage(StoreIndex::CHIP); }
  void ShowGoldShope() { ShowPage(StoreIndex::GOLD); }
  void CloseButtonOnTap() { SetActive(false); }

  void UpdateChipsAndGolds();
  void GoldBuyCallback(bool bStatus);
  // Ten tokens fly from `goFrom` to a balance's icon.
  Routine GoldAnimation() { return FlyTokens(prb_Gold, m_GoldIcon, 0.7f, 0.2f); }
  Routine DiamonddAnimation() { return FlyTokens(prb_Diamond, m_DiamondIcon, 0.9f, 0.4f); }

 private:
  void Awake() override { ResetFrame(); }
  void OnEnable() override;
  void Start() override;

  void ChipButtonOnTap();
  void GoldButtonOnTap();
  void ShowPage(StoreIndex page);
  void ShowLists(bool chips, bool gold);
  void ResetFrame();
  void ResizeTopBottomElement();
  Routine FlyTokens(Template token, Ref<GameObject> icon, float fromScale, float toScale);
};

}  // namespace varnock
