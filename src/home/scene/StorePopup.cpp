/*
 * Builds the store popup, whose frame takes its height from the screen while its width stays
 * fixed, and the "Not Enough" popup inside it. StretchFrame has to run first: it sets _Bg_2, which
 * BuildPages follows, and returns the node at the frame's top edge that BuildHeader fills. Chips
 * and diamonds each get a tab, a notice, a list and a scroll bar, and the two pages lie on top of
 * each other in one panel.
 */
#include "home/scene/StorePopup.h"

#include "home/scene/Pieces.h"

namespace varnock {
namespace {

// The height is just the starting value; the anchors on the frame replace it.
constexpr Vec2 kSize{640, 760};
constexpr float kScreenMargin = 260;
// Must cover the balances and tabs: the tabs are centred 186 below the top edge and 72 high, so
// they end at 222 and leave 14 units above the page.
constexpr float kHeaderHeight = 236;
constexpr float kPageMargin = 30;

Ref<EdgeAnchors> Follow(Ref<GameObject> object, Ref<Widget> target) {
  const Ref<EdgeAnchors> anchors = object->Add<EdgeAnchors>();
  anchors->target = target;
  return anchors;
}

// The frame is as high as the screen allows, so all that hangs on its top edge goes in the result.
Ref<GameObject> StretchFrame(const ui::PopupParts& popup, StoreScript& store) {
  const Ref<Widget> frame = popup.box->Child("Frame")->Get<Widget>();
  frame->gameObject()->name = "_Bg_2";
  store._Bg_2 = frame->gameObject()->Add<EdgeAnchors>();
  // Each pair is a share of the height and an offset. With 1600 units available, the frame runs
  // from 260 to 1340 and is 1080 high.
  store._Bg_2->bottom = {0, kScreenMargin};
  store._Bg_2->top = {1, -kScreenMargin};
  Follow(popup.box->Child("Shadow"), frame)->Cover(40);

  // A strip without height on the frame's top edge, so the y values in BuildHeader are distances
  // from that edge. It starts at 380, the edge of the 760-high box, so the ribbon and close button
  // keep their distance when moved under it in place.
  const Ref<Widget> top = ui::Area(popup.box, "Top", {0, kSize.y / 2}, {kSize.x, 0});
  Follow(top, frame)->top = {1, 0};
  popup.box->Child("Ribbon")->SetParentInPlace(top);
  popup.close->SetParentInPlace(top);
  return top;
}

// Both tabs start with the deselected picture; marking the current one is left to the script.
Ref<GameObject> BuildTab(Ref<GameObject> parent, std::string name, std::string caption, Vec2 at) {
  const Ref<Sprite> tab =
      ui::Picture(parent, std::move(name), "StorePanelDeselected", at, Vec2(284, 72));
  ui::Text(tab, "Label", std::move(caption), {}, {250, 50},
           {.size = 30, .color = kWhite, .weight = FontWeight::Black});
  return ui::MakeButton(tab);
}

void BuildHeader(Ref<GameObject> top, StoreScript& store) {
  const BalanceParts chips = BuildBalance(top, "lbl_ChipsCount", kChipPicture, {-144, -98}, 250);
  const BalanceParts gold = BuildBalance(top, "lbl_GoldCount", kDiamondPicture, {152, -98}, 250);
  store.m_GoldIcon = chips.icon;
  store.lbl_ChipsCount = chips.amount;
  store.m_DiamondIcon = gold.icon;
  store.lbl_GoldCount = gold.amount;
  store.m_ChipButton = BuildTab(top, "m_ChipButton", "Chips", {-148, -186});
  store.m_GoldButton = BuildTab(top, "m_GoldButton", "Diamonds", {148, -186});
}

// A little heap of what the page is about, and why there is no more to see.
Ref<GameObject> BuildNotice(Ref<GameObject> page, std::string name, const char* picture,
                            std::string line) {
  const Ref<GameObject> notice = ui::Hidden(ui::Node(page, std::move(name)));
  ui::Picture(notice, "Rays", "Rays", {0, 55}, Vec2(370, 370))->color = Color::Hex(0xf5c451, 0.4f);
  ui::Picture(notice, "Left", picture, {-92, 30}, Vec2(124, 124))->gameObject()->angle = 18;
  ui::Picture(notice, "Right", picture, {92, 30}, Vec2(124, 124))->gameObject()->angle = -18;
  ui::Picture(notice, "Middle", picture, {0, 60}, Vec2(176, 176));
  ui::Text(notice, "Line", std::move(line), {0, -150}, {520, 80}, {.size = 30});
  return notice;
}

void BuildPages(Ref<GameObject> box, StoreScript& store) {
  // The page starts at 580 x 494, which is also what the anchors below give for a frame 760 high:
  // 760 - 236 - 30 = 494.
  const Vec2 size{kSize.x - 2 * kPageMargin, kSize.y - kHeaderHeight - kPageMargin};
  const Ref<Sprite> page = ui::Picture(box, "Page", "Inset", {}, size);
  const Ref<EdgeAnchors> anchors = Follow(page, store._Bg_2->Get<Widget>());
  anchors->bottom = {0, kPageMargin};
  anchors->top = {1, -kHeaderHeight};

  store.m_ChipNotice = BuildNotice(page, "m_ChipNotice", kChipPicture, "No chips are for sale.");
  store.m_GoldNotice =
      BuildNotice(page, "m_GoldNotice", kDiamondPicture, "No diamonds are for sale.");
  store.m_Chip_ScrollView_l3 =
      ui::ScrollList(page, "m_Chip_ScrollView_l3", {}, size, "m_ChipVerticaleBar_l4");
  // The bar is a child of the page, not of the list, and is found by name, so this string has to
  // match the one passed to ScrollList.
  store.m_ChipVerticaleBar_l4 = page->gameObject()->Child("m_ChipVerticaleBar_l4");
  store.m_Gold_ScrollView_l3 =
      ui::ScrollList(page, "m_Gold_ScrollView_l3", {}, size, "m_GoldVerticaleBar_l4");
  store.m_GoldVerticaleBar_l4 = page->gameObject()->Child("m_GoldVerticaleBar_l4");
}

Template Token(std::string name, const char* picture) {
  // The lambda keeps the pointer, not the text, so `picture` must outlive the template. The
  // constants from Pieces.h do.
  return {std::move(name),
          [picture](Ref<GameObject> token) { ui::AddPicture(token, picture, Vec2(128, 128)); }};
}

Ref<InsufficientChipsScript> BuildInsufficientChips(Ref<GameObject> parent) {
  const ui::PopupParts popup =
      ui::Popup(parent, "insufficientChipsScript", {.title = "Not Enough", .size = {560, 340}});
  ui::Text(popup.box, "lbl_Msg", "You cannot afford this.", {0, 35}, {480, 100}, {.size = 32});
  const auto script = popup.root->Add<InsufficientChipsScript>();
  script->m_NegativeButton =
      ui::Button(popup.box, "m_NegativeButton", "Close", {-128, -90}, ui::ButtonLook::Navy);
  script->m_PositiveButton = ui::Button(popup.box, "m_PositiveButton", "Get More", {128, -90});
  CloseOnBackKey(popup.root, script->m_NegativeButton);
  return script;
}

}  // namespace

Ref<StoreScript> BuildStorePopup(Ref<GameObject> parent, std::string name) {
  const ui::PopupParts popup = ui::Popup(
      parent, std::move(name), {.title = "Store", .size = kSize, .closeButton = "m_CloseButton"});
  const Ref<StoreScript> store = popup.root->Add<StoreScript>();
  // The argument is evaluated before BuildHeader's body runs, so the frame is ready for both this
  // call and BuildPages.
  BuildHeader(StretchFrame(popup, *store), *store);
  BuildPages(popup.box, *store);
  store->m_CloseButton = popup.close;
  store->prb_Gold = Token("prb_Gold", kChipPicture);
  store->prb_Diamond = Token("prb_Diamond", kDiamondPicture);
  // Built under the store's own root, so it cannot be seen while the store is hidden.
  store->insufficientChipsScript = BuildInsufficientChips(popup.root);
  CloseOnBackKey(popup.root, popup.close);
  return store;
}

}  // namespace varnock
