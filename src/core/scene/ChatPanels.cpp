/*
 * Builds the chat and emoji panels and hands their parts to the scripts that run them. Both start
 * from a hidden root and share BuildSheet, which makes the closing dimmer and the background at
 * the bottom of the screen. BuildLineList makes the chat's two lists, which differ in name and
 * columns. List lines and emoji buttons are given as templates, from which the items are made
 * later.
 */
#include "core/scene/ChatPanels.h"

#include "engine/ui/Builders.h"
#include "foundation/navigation/BackKey.h"

namespace varnock {
namespace {

// Below the popups' depth, so that a popup lies over an open panel.
constexpr int kPanelDepth = theme::kPopupDepth - 10;
constexpr float kSheetWidth = 720, kListWidth = 648;
// The sheet's lower corners stay below the screen.
constexpr float kOverhang = 40;
constexpr float kHeaderFromTop = 60;
constexpr size_t kLongestMessage = 200;

struct Sheet {
  Ref<GameObject> close;
  Ref<Sprite> background;
  // The middle of the background's upper edge.
  Ref<GameObject> top;
};

// The close button is all of the screen around the sheet; the cross on the sheet stands in for it.
Sheet BuildSheet(Ref<GameObject> parent, float height, Vec2 pivot) {
  Sheet sheet;
  sheet.close = ui::Hidden(ui::Dimmer(parent, theme::kDim.WithAlpha(0.35f)));
  sheet.close->name = "m_CloseButton";
  sheet.close->Add<Pellwick::BackKeyButtonHandler>();

  sheet.background = ui::Picture(ui::Pinned(parent, "Bottom", Side::Bottom, {0, -kOverhang}),
                                 "spr_StoreBG", "PopupPanel", {}, Vec2(kSheetWidth, height));
  // Set before Top is placed, since the rectangle read there depends on the pivot.
  sheet.background->pivot = pivot;
  // Catches taps on the sheet, which would otherwise reach the close button behind it.
  sheet.background->gameObject()->Add<BoxCollider>();
  sheet.top = ui::Node(sheet.background, "Top", sheet.background->LocalRect().At(Side::Top));
  OnClick(
      ui::IconButton(sheet.top, "Cross", "IconClose", {292, -kHeaderFromTop}, 68, "RoundButtonRed"),
      [close = sheet.close](Ref<GameObject>) { SendClick(close); });
  return sheet;
}

struct LineList {
  Template line;
  Ref<ScrollView> view;
  Ref<TableLayout> table;
  Ref<GameObject> bar;
};

LineList BuildLineList(Ref<GameObject> top, const std::string& kind, int columns) {
  constexpr Vec2 kPadding{5, 5};
  const Vec2 size{kListWidth / columns - 2 * kPadding.x, 70};
  const std::string barName = "m_" + kind + "VerticaleBar";

  LineList list;
  // The size is captured by value because the template is run after this function has returned.
  list.line = {"Line", [size](Ref<GameObject> line) {
                 ui::AddPicture(line, "Tile", size);
                 ui::MakeButton(line)->Add<ChatItemScript>()->lbl_Lext =
                     ui::Text(line, "lbl_Lext", "", {}, size - Vec2(24, 8), {.size = 25});
               }};
  // The view reaches from 112 to 472 below the sheet's upper edge. That fits between the tabs,
  // which end at 95, and the chat's input field, which starts at 492.
  list.view =
      ui::ScrollList(top, "m_" + kind + "ScrollView", {0, -292}, {kListWidth, 360}, barName);
  // ScrollList was given this name for its bar, so the two must stay the same for the lookup to
  // work.
  list.bar = top->Child(barName);
  list.table = ui::Node(list.view->content, "m_" + kind + "Table")->Add<TableLayout>();
  list.table->columns = columns;
  list.table->padding = kPadding;
  return list;
}

Ref<GameObject> BuildTab(Ref<GameObject> top, std::string name, std::string caption, float x) {
  return ui::Button(top, std::move(name), std::move(caption), {x, -kHeaderFromTop},
                    ui::ButtonLook::Blue, {270, 70});
}

}  // namespace

Ref<ChatScreenScript> BuildChatScreen(Ref<GameObject> parent) {
  constexpr float kInputRow = -528;
  const Ref<GameObject> root = ui::Hidden(ui::Layer(parent, "chatScreenScript", kPanelDepth));
  const Ref<ChatScreenScript> chat = root->Add<ChatScreenScript>();
  // The pivot at the bottom makes the sheet stand on its anchor, 40 below the screen's edge.
  // Adding the overhang to the height leaves 600 in view.
  const Sheet sheet = BuildSheet(root, 600 + kOverhang, Side::Bottom);
  chat->spr_StoreBG = sheet.background;
  chat->m_CloseButton = sheet.close;
  chat->m_DefaulChatButton = BuildTab(sheet.top, "m_DefaulChatButton", "Quick Chat", -184);
  chat->m_HistoryChatButton = BuildTab(sheet.top, "m_HistoryChatButton", "List", 96);

  const LineList first = BuildLineList(sheet.top, "Default", 2);
  chat->prfb_DefaultChatItem = first.line;
  chat->m_DefaultScrollView = first.view;
  chat->m_DefaultTable = first.table;
  chat->m_DefaultVerticaleBar = first.bar;

  // This list takes the same place on the sheet as the first, so the two are not meant to be seen
  // together.
  const LineList second = BuildLineList(sheet.top, "History", 1);
  chat->prfb_HistoriChatItem = second.line;
  chat->m_HistoryScrollView = second.view;
  chat->m_HistoryTable = second.table;
  chat->m_HistoryVerticaleBar = second.bar;

  chat->m_ChatInput = ui::Input(sheet.top, "m_ChatInput", "", {-80, kInputRow}, {478, 72},
                                {.color = theme::kInk, .align = TextAlign::Left});
  chat->m_ChatInput->characterLimit = kLongestMessage;
  chat->m_SendButton = ui::Button(sheet.top, "m_SendButton", "Send", {245, kInputRow},
                                  ui::ButtonLook::Gold, {148, 76});
  return chat;
}

Ref<EmojiScreenScript> BuildEmojiScreen(Ref<GameObject> parent) {
  constexpr int kColumns = 4;
  constexpr Vec2 kCell{kListWidth / kColumns, 122};
  // Four rows show at once: 4 * 122 = 488 high. A cell is 648 / 4 = 162 wide, so the columns fill
  // the list exactly.
  constexpr Vec2 kList{kListWidth, 4 * kCell.y};
  const Ref<GameObject> root = ui::Hidden(ui::Layer(parent, "emojiScreenScript", kPanelDepth));
  const Ref<EmojiScreenScript> emojis = root->Add<EmojiScreenScript>();
  emojis->m_EmojiScreenContainer = ui::Node(root, "m_EmojiScreenContainer");
  // With the pivot at the top, the sheet hangs down from its anchor instead of standing on it, so
  // it is built below the screen's lower edge.
  const Sheet sheet = BuildSheet(emojis->m_EmojiScreenContainer, 620 + kOverhang, Side::Top);
  emojis->spr_StoreBG = sheet.background;
  emojis->m_CloseButton = sheet.close;
  ui::Text(sheet.top, "Title", "Send an emoji", {0, -kHeaderFromTop}, {440, 56},
           {.size = theme::kHeadingText, .color = theme::kGold, .weight = FontWeight::Black});

  emojis->m_ScrollView = ui::Node(sheet.top, "m_ScrollView", EmojiScreenScript::kScrollAreaAt);
  const Ref<ScrollView> list =
      ui::ScrollList(emojis->m_ScrollView, "m_Panel", {0, -kList.y / 2}, kList);
  emojis->m_Grid = ui::Grid(list->content, "m_Grid", {}, kCell, kColumns);
  emojis->prfb_EmojiItem = {"Emoji", [](Ref<GameObject> button) {
                              ui::AddPicture(button, "");
                              ui::MakeButton(button);
                            }};
  return emojis;
}

}  // namespace varnock
